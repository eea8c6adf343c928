// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of festin-contactos: its usage text, the arguments after
// the order, and the error lines and exit statuses every order shares.
#pragma once

#include <string>

const int SALIDA_BIEN = 0, SALIDA_ARCHIVO = 1, SALIDA_USO = 2;

extern const char Uso[];

enum tTipoOrden { ORDEN_IMPORTAR, ORDEN_EXPORTAR, ORDEN_PUBLICAR, ORDEN_SINCRONIZAR };

struct tOrden {
    tTipoOrden tipo = ORDEN_IMPORTAR;
    const char* archivo = nullptr;   // the vCard to read, the file to write, or the server's URL
    const char* datos = nullptr;     // --datos
    bool prueba = false;
    const char* ca = nullptr;    // --ca
    int espera = 30;             // --espera, seconds
    bool borrarAjenas = false;   // --borrar-ajenas
};

// Reads the arguments after the order; "" when they are right, else what is wrong.
std::string LeerArgumentos(int argc, char* argv[], tOrden* o);

// Print the problem (with the usage text) or the message on standard error,
// and return the exit status for it.
int ErrorDeUso(const std::string& problema);
int ErrorDeArchivo(const std::string& mensaje);

// Whether a command-line argument is a server's address rather than a file.
bool EsDireccion(const char* argumento);
// Whether s ends in fin, letter case aside (fin in lower case).
bool TerminaEn(const char* s, const char* fin);
// "1 ficha", "3 fichas".
std::string Fichas(int n);
// «s».
std::string Comillas(const char* s);

// SPDX-License-Identifier: GPL-3.0-or-later
// The network side of the orders "publicar URL" and "importar URL": the
// transport set up, the collection found (and chosen when there are
// several), the calendar made equal to the table, the address book read.
// Each failure is printed as one line naming its URL.
#pragma once

#include "contactos/dav_descubrir.h"

#include <string>

// Whether a command-line argument is a server's address rather than a file.
bool EsDireccion(const char* argumento);

// Sets up the transport; false after saying why.
bool AbrirServidor(const char* ca, int segundos);
void CerrarServidor();

// The collection of that type url leads to; false after saying why (also
// when there are several and nobody at the terminal chose one).
bool HallarColeccion(const char* url, tTipoColeccion tipo, std::string* coleccion);

// Makes the calendar hold the table's events (only says what it would send
// when prueba), printing what it did. The exit status: 0, or 1 when anything
// failed.
int PublicarTabla(const std::string& coleccion, const std::string& datos, bool prueba);

// Every card of the address book as one vCard text; false after saying why.
bool TraerTarjetas(const std::string& coleccion, std::string* texto);

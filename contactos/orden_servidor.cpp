// SPDX-License-Identifier: GPL-3.0-or-later
// Prints in the manner of the file orders: failures on standard error as
// "festin-contactos: ...", a choice among collections asked at a terminal.
#include "contactos/orden_servidor.h"

#include "contactos/dav/mensajes.h"
#include "platform/os/os.h"

#include <algorithm>
#include <cstdio>

namespace {

// The number the person typed, 1..n; 0 for anything else.
int Eleccion(int n)
{
    char linea[32];
    if (std::fgets(linea, sizeof linea, stdin) == nullptr)
        return 0;
    int r = 0;
    for (const char* p = linea; *p != '\0' && *p != '\n'; p++) {
        // Testing r before the next digit is added keeps it from growing without limit: with n =
        // 3, "45" makes r 4 and stops at the 5. A space or sign also gives 0.
        if (*p < '0' || *p > '9' || r > n)
            return 0;
        r = r * 10 + (*p - '0');
    }
    return r >= 1 && r <= n ? r : 0;
}

}   // namespace

void Decir(const std::string& mensaje)
{
    // Standard output may be buffered, so without the flush this line could appear ahead of
    // results printed earlier.
    std::fflush(stdout);
    std::fprintf(stderr, "festin-contactos: %s\n", mensaje.c_str());
}

bool AbrirServidor(const char* url, const char* ca, int segundos)
{
    std::string problema;
    if (!IniciarHttp(url, ca, segundos, &problema)) {
        Decir(problema.empty() ? "no se pudo preparar la conexión." : problema);
        return false;
    }
    return true;
}

// Publicar and Importar call this even after AbrirServidor failed, so TerminarHttp has to accept
// that state.
void CerrarServidor()
{
    TerminarHttp();
}

bool HallarColeccion(const char* url, tTipoColeccion tipo, std::string* coleccion)
{
    tDescubrimiento d = Descubrir(url, tipo);
    if (d.fallo != FALLO_NINGUNO) {
        Decir(MensajeFallo(d.fallo, d.donde.empty() ? url : d.donde, d.detalle, tipo));
        return false;
    }
    if (d.halladas.size() == 1) {
        *coleccion = d.halladas[0].url;
        return true;
    }
    // Sorting by URL keeps the numbers the same whatever order the server lists the collections
    // in. It must come before the list is printed, since the answer indexes this same vector.
    std::sort(d.halladas.begin(), d.halladas.end(),
              [](const tColeccion& a, const tColeccion& b) { return a.url < b.url; });
    int n = static_cast<int>(d.halladas.size());
    std::fflush(stdout);
    std::fprintf(stderr, "festin-contactos: en «%s» hay %d %s:\n", url, n,
                 tipo == TIPO_CALENDARIO ? "calendarios" : "libretas de direcciones");
    for (int i = 0; i < n; i++)
        std::fprintf(stderr, "  %d. %s%s%s\n", i + 1, d.halladas[i].url.c_str(),
                     d.halladas[i].nombre.empty() ? "" : "  ", d.halladas[i].nombre.c_str());
    // Without a terminal nothing is read from standard input: the list is still printed and the
    // order fails, asking for the address.
    if (OsEntradaEsTerminal()) {
        std::fprintf(stderr, "¿Cuál? (1 a %d): ", n);
        int e = Eleccion(n);
        // The list starts at 1, so answer 2 takes halladas[1]; 0 means no valid choice, and there
        // is no second question.
        if (e > 0) {
            *coleccion = d.halladas[e - 1].url;
            return true;
        }
        std::fprintf(stderr, "\n");
    }
    Decir(tipo == TIPO_CALENDARIO ? "elija uno y dé su dirección en la orden."
                                  : "elija una y dé su dirección en la orden.");
    return false;
}

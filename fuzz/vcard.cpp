// SPDX-License-Identifier: GPL-3.0-or-later
// The vCard reader on any bytes, through its public entry point alone. Cards
// come in the order of their BEGIN lines and a card's properties in the order
// of theirs, all inside the file; names of properties and parameters are in
// capitals and on one line; and a property is quoted-printable only when its
// encoding says so.
#include "contactos/vcard.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

static void Comprobar(bool bien, const char* que)
{
    if (bien)
        return;
    std::fprintf(stderr, "fuzz check failed: %s\n", que);
    std::abort();
}

// In capitals and on one line.
static bool NombreValido(const std::string& s)
{
    for (char c : s)
        if ((c >= 'a' && c <= 'z') || c == '\r' || c == '\n')
            return false;
    return true;
}

// Lines, counted so that every way of ending one counts it at least once.
static int LineasComoMucho(const std::string& t)
{
    int n = 1;
    for (char c : t)
        n += c == '\n' || c == '\r';
    return n;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n)
{
    const std::string texto(reinterpret_cast<const char*>(datos), n);
    const std::vector<tTarjeta> tarjetas = LeerTarjetas(texto);
    const int lineas = LineasComoMucho(texto);
    int anterior = 0;
    for (const tTarjeta& t : tarjetas) {
        Comprobar(t.linea > anterior && t.linea <= lineas, "cards come in the order of their lines, in the file");
        int linea = t.linea;
        for (const tPropiedad& p : t.propiedades) {
            Comprobar(p.linea >= linea && p.linea <= lineas, "a card's properties come after it, in order");
            linea = p.linea;
            Comprobar(NombreValido(p.nombre), "a property's name is in capitals, on its line");
            for (const tParametro& q : p.parametros)
                Comprobar(NombreValido(q.nombre), "a parameter's name is in capitals, on its line");
            Comprobar(!EsQuotedPrintable(p) || Parametro(p, "ENCODING") != nullptr,
                      "quoted-printable only by its encoding");
        }
        anterior = t.linea;
    }
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The vCard reader on any bytes, through its public entry point alone. Cards
// come in the order of their BEGIN lines and a card's properties in the order
// of theirs, all inside the file; names of properties and parameters are in
// capitals and on one line; a property is quoted-printable only when its
// encoding says so; and the bytes read in small pieces, as a file is read,
// give the same cards as read whole.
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

// The cards of texto handed over in pieces of 1 to 7 bytes, the sizes taken
// from the text itself.
static std::vector<tTarjeta> EnTrozos(const std::string& texto)
{
    std::vector<tTarjeta> r;
    std::size_t pos = 0;
    LeerTarjetas(
        [&](std::string* t) {
            if (pos >= texto.size())
                return false;
            std::size_t n = 1 + static_cast<unsigned char>(texto[pos]) % 7;
            *t += texto.substr(pos, n);
            pos += n;
            return true;
        },
        [&](tTarjeta& t) { r.push_back(t); });
    return r;
}

static bool Iguales(const tTarjeta& a, const tTarjeta& b)
{
    if (a.linea != b.linea || a.version != b.version || a.propiedades.size() != b.propiedades.size())
        return false;
    for (std::size_t i = 0; i < a.propiedades.size(); i++) {
        const tPropiedad &p = a.propiedades[i], &q = b.propiedades[i];
        if (p.linea != q.linea || p.nombre != q.nombre || p.valor != q.valor || p.desde != q.desde || p.hasta != q.hasta
            || p.parametros.size() != q.parametros.size())
            return false;
    }
    return true;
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
    const std::vector<tTarjeta> trozos = EnTrozos(texto);
    Comprobar(trozos.size() == tarjetas.size(), "as many cards read in pieces as whole");
    for (std::size_t i = 0; i < trozos.size(); i++)
        Comprobar(Iguales(trozos[i], tarjetas[i]), "the same cards read in pieces as whole");
    return 0;
}

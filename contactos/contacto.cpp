// SPDX-License-Identifier: GPL-3.0-or-later
// Names and birthday of one card. N is family;given;additional;prefixes;
// suffixes: the given and additional names become the register's names and
// the family names its surnames, and FN stands for the names when N gives
// none (FnSinNombre, as the export writes it, for no names at all). In 3.0
// and 4.0 a component may list several values, which are joined by a blank;
// 2.1 has no such lists.
#include "contactos/contacto.h"

#include "contactos/codificacion.h"
#include "contactos/conversion850.h"

#include <cstddef>
#include <vector>

const char FnSinNombre[] = "(sin nombre)";

namespace {

// The value of a text property as UTF-8, split at every unescaped
// `separador` (none when it is '\0') and with its escapes undone. The
// character set is read before any of that, since a byte of a multibyte
// character may look like a "\" or a ";"; a quoted-printable value is ASCII,
// its separators and escapes written as they are and the text of each part
// encoded, as phones write it. *desconocido is set to the set's name when
// iconv does not know it.
std::vector<std::string> Componentes(const tPropiedad& p, bool v21, char separador, char lista,
                                     std::string* desconocido)
{
    const std::string* juego = Parametro(p, "CHARSET");
    bool qp = EsQuotedPrintable(p);
    auto leer = [&](const std::string& bytes) {
        std::string texto;
        if (!AUtf8(bytes, juego != nullptr ? *juego : "", &texto) && desconocido->empty())
            *desconocido = *juego;
        return texto;
    };
    std::string v = qp ? p.valor : leer(p.valor);
    std::vector<std::string> partes(1);
    for (std::size_t i = 0; i < v.size(); i++) {
        char c = v[i];
        if (c == '\\' && i + 1 < v.size() && (!v21 || v[i + 1] == ';')) {
            char s = v[++i];
            partes.back() += s == 'n' || s == 'N' ? '\n' : s;
        } else if (separador != '\0' && c == separador) {
            partes.emplace_back();
        } else if (lista != '\0' && !v21 && c == lista) {
            partes.back() += ' ';
        } else {
            partes.back() += c;
        }
    }
    if (qp)
        for (std::string& parte : partes)
            parte = leer(DecodificarQP(parte));
    return partes;
}

}   // namespace

tContacto LeerContacto(const tTarjeta& t)
{
    tContacto c{t.linea, "", "", 0, nullptr, "", ""};
    std::string fechaDesconocida;   // a date is read from its ASCII digits whatever the set
    bool v21 = t.version == "2.1";
    const tPropiedad* n = nullptr;
    const tPropiedad* fn = nullptr;
    for (const tPropiedad& p : t.propiedades) {
        if (p.nombre == "N" && n == nullptr)
            n = &p;
        else if (p.nombre == "FN" && fn == nullptr)
            fn = &p;
        else if (p.nombre == "BDAY" && c.bday == nullptr)
            c.bday = &p;
    }
    if (n != nullptr) {
        std::vector<std::string> partes = Componentes(*n, v21, ';', ',', &c.juegoDesconocido);
        partes.resize(3);
        c.apellidos = partes[0];
        c.nombres = UnirConBlanco(partes[1], partes[2]);
        c.lineaNombre = n->linea;
    }
    if (c.nombres.empty() && c.apellidos.empty() && fn != nullptr) {
        c.juegoDesconocido.clear();   // nothing of N is taken
        c.nombres = Componentes(*fn, v21, '\0', '\0', &c.juegoDesconocido)[0];
        if (c.nombres == FnSinNombre)
            c.nombres.clear();
        c.lineaNombre = fn->linea;
    }
    if (c.bday != nullptr)
        c.fecha = Componentes(*c.bday, v21, '\0', '\0', &fechaDesconocida)[0];
    return c;
}

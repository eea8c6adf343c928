// Names and birthday of one card. N is family;given;additional;prefixes;
// suffixes: the given and additional names become the register's names and
// the family names its surnames, and FN stands for the names when N gives
// none (and FnSinNombre stands for no names at all). In 3.0 and 4.0 a component may list several values, which are
// joined by a blank; 2.1 has no such lists.
#include "contactos/contacto.h"

#include "contactos/codificacion.h"
#include "contactos/conversion850.h"

#include <cstddef>
#include <vector>

const char FnSinNombre[] = "(sin nombre)";

namespace {

// The value of a text property as UTF-8, split at every unescaped
// `separador` (none when it is '\0') and with its escapes undone.
std::vector<std::string> Componentes(const tPropiedad& p, bool v21, char separador, char lista)
{
    const std::string* juego = Parametro(p, "CHARSET");
    bool qp = EsQuotedPrintable(p);
    std::vector<std::string> partes(1);
    std::string* actual = &partes.back();
    auto cerrar = [&](bool nuevo) {
        std::string bytes = qp ? DecodificarQP(*actual) : *actual;
        *actual = AUtf8(bytes, juego != nullptr ? *juego : "");
        if (nuevo) {
            partes.emplace_back();
            actual = &partes.back();
        }
    };
    const std::string& v = p.valor;
    for (std::size_t i = 0; i < v.size(); i++) {
        char c = v[i];
        if (c == '\\' && i + 1 < v.size() && (!v21 || v[i + 1] == ';')) {
            char s = v[++i];
            *actual += s == 'n' || s == 'N' ? '\n' : s;
        } else if (separador != '\0' && c == separador) {
            cerrar(true);
        } else if (lista != '\0' && !v21 && c == lista) {
            *actual += ' ';
        } else {
            *actual += c;
        }
    }
    cerrar(false);
    return partes;
}

}   // namespace

tContacto LeerContacto(const tTarjeta& t)
{
    tContacto c{t.linea, "", "", 0, nullptr, ""};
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
        std::vector<std::string> partes = Componentes(*n, v21, ';', ',');
        partes.resize(3);
        c.apellidos = partes[0];
        c.nombres = UnirConBlanco(partes[1], partes[2]);
        c.lineaNombre = n->linea;
    }
    if (c.nombres.empty() && c.apellidos.empty() && fn != nullptr) {
        c.nombres = Componentes(*fn, v21, '\0', '\0')[0];
        if (c.nombres == FnSinNombre)
            c.nombres.clear();
        c.lineaNombre = fn->linea;
    }
    if (c.bday != nullptr)
        c.fecha = Componentes(*c.bday, v21, '\0', '\0')[0];
    return c;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The file's lines:
//   zevizovozi-sincronizar 1
//   url URL            the pair it belongs to, as given
//   datos FILE
//   libreta URL        the address book found
//   par HREF ETAG PROPIA DIA MES ANIO NOMBRES APELLIDOS
//   retenida HREF ETAG PROPIA DIA MES ANIO NOMBRES APELLIDOS
//   ajena HREF ETAG
// Fields are separated by one blank; in each, the bytes that are not
// printable ASCII, and "%", are written as %XX; "-" is the empty field.
#include "contactos/sincronizar_estado.h"

#include "comun/cadenas.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>

namespace {

// Writes the state of a sync as lines of text, reads it back, and derives a name from the address
// and data file it belongs to. Escapar keeps blanks and line ends out of the fields, which lets
// the reader split by line and then by blank before Desescapar restores each one. A mismatch in
// the first four lines refuses the whole text, while a bad line after them costs only its own
// entry. TextoEstadoSinc and LeerEntrada must agree on the order of fields.
const char Cabecera[] = "zevizovozi-sincronizar 1";

// A leading "-" is escaped so that it cannot pass for the empty field: "-" becomes "%2D", while
// "a-b" stays as it is.
std::string Escapar(const std::string& s)
{
    if (s.empty())
        return "-";
    std::string r;
    for (std::size_t i = 0; i < s.size(); i++) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c <= 0x20 || c >= 0x7F || c == '%' || (i == 0 && c == '-')) {
            // Room for "%", two digits and the NUL. Two digits are enough because c is unsigned:
            // byte 0xC3 gives "%C3".
            char x[4];
            std::snprintf(x, sizeof x, "%%%02X", c);
            r += x;
        } else {
            r += static_cast<char>(c);
        }
    }
    return r;
}

// Takes small letters too, though Escapar writes capitals; -1 for anything else.
int Hex(char c)
{
    return c >= '0' && c <= '9'   ? c - '0'
           : c >= 'A' && c <= 'F' ? c - 'A' + 10
           : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                  : -1;
}

// False when the field is not one Escapar writes.
bool Desescapar(const std::string& s, std::string* r)
{
    r->clear();
    if (s == "-")
        return true;
    for (std::size_t i = 0; i < s.size(); i++) {
        if (s[i] != '%') {
            r->push_back(s[i]);
            continue;
        }
        // Both digits must lie inside s: "%41" passes with i = 0 and size 3, "%4" does not.
        if (i + 2 >= s.size())
            return false;
        int a = Hex(s[i + 1]), b = Hex(s[i + 2]);
        if (a < 0 || b < 0)
            return false;
        // "%2D" gives 2 * 16 + 13 = 45, the code of "-".
        r->push_back(static_cast<char>(a * 16 + b));
        i += 2;
    }
    // An empty field is malformed, since Escapar writes "-" for an empty value.
    return !s.empty();
}

// Two blanks in a row give an empty field between them. There is always at least one item, which
// is why LeerEntrada may look at c[0] unchecked.
std::vector<std::string> Campos(const std::string& linea)
{
    std::vector<std::string> r;
    std::size_t desde = 0;
    for (;;) {
        std::size_t blanco = linea.find(' ', desde);
        // At the last field blanco is npos, and the difference is still more than what is left, so
        // substr takes the rest.
        r.push_back(linea.substr(desde, blanco - desde));
        if (blanco == std::string::npos)
            return r;
        desde = blanco + 1;
    }
}

// A whole decimal number within [min, max].
bool Numero(const std::string& s, long min, long max, long* v)
{
    // Twelve characters hold the longest value asked for, "-2147483648", which has eleven.
    if (s.empty() || s.size() > 12)
        return false;
    char* fin = nullptr;
    *v = std::strtol(s.c_str(), &fin, 10);
    // Trailing characters fail here: "12x" leaves fin at the "x". *v is set even then, so it
    // counts only when the result is true.
    return *fin == '\0' && *v >= min && *v <= max;
}

// A name field: at most 32 bytes, no NUL.
bool Nombre(const std::string& campo, char (&destino)[33])
{
    std::string s;
    if (!Desescapar(campo, &s) || s.size() > 32 || s.find('\0') != std::string::npos)
        return false;
    // Clearing all 33 bytes leaves a NUL after a name of the full 32.
    std::memset(destino, 0, sizeof destino);
    std::memcpy(destino, s.data(), s.size());
    return true;
}

// A false result may leave *e half filled; the caller then discards it.
bool LeerEntrada(const std::vector<std::string>& c, tEntradaSinc* e)
{
    if (c[0] == "ajena") {
        e->clase = ENTRADA_AJENA;
        return c.size() == 3 && Desescapar(c[1], &e->href) && !e->href.empty() && Desescapar(c[2], &e->etag);
    }
    if (c[0] != "par" && c[0] != "retenida")
        return false;
    e->clase = c[0] == "par" ? ENTRADA_PAR : ENTRADA_RETENIDA;
    long propia = 0, dia = 0, mes = 0, anio = 0;
    // The count is tested first, as the fields up to c[8] are read after it. The ranges match the
    // types cast to below, so no value is cut; whether day and month form a real date is not
    // checked.
    if (c.size() != 9 || !Desescapar(c[1], &e->href) || e->href.empty() || !Desescapar(c[2], &e->etag)
        || !Numero(c[3], 0, 1, &propia) || !Numero(c[4], -128, 127, &dia) || !Numero(c[5], -128, 127, &mes)
        || !Numero(c[6], INT32_MIN, INT32_MAX, &anio) || !Nombre(c[7], e->ficha.Nom) || !Nombre(c[8], e->ficha.Ape))
        return false;
    e->propia = propia == 1;
    e->ficha.FDia = static_cast<signed char>(dia);
    e->ficha.FMes = static_cast<signed char>(mes);
    e->ficha.FAnio = static_cast<int32_t>(anio);
    return true;
}

// The 32 is also the most that Nombre accepts when the field is read back.
std::string Campo(const char* campo)
{
    return Escapar(std::string(campo, LargoCampo(campo, 32)));
}

}   // namespace

// A 64-bit FNV-1a hash of both names. The NUL between them keeps "ab" with "c" apart from "a" with
// "bc". Should two pairs still share a name, the url and datos lines tell them apart on reading.
std::string NombreEstadoSinc(const std::string& url, const std::string& datos)
{
    uint64_t h = 14695981039346656037ull;
    std::string par = url + '\0' + datos;
    for (char c : par) {
        // Without the cast a byte from 0x80 up could be sign-extended where char is signed, giving
        // another name for the same pair.
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    char nombre[40];
    std::snprintf(nombre, sizeof nombre, "sincronizar-%016llx", static_cast<unsigned long long>(h));
    return nombre;
}

bool LeerEstadoSinc(const std::string& texto, const std::string& url, const std::string& datos, tEstadoSinc* e)
{
    *e = tEstadoSinc();
    std::vector<std::string> lineas;
    for (std::size_t desde = 0; desde < texto.size();) {
        std::size_t fin = texto.find('\n', desde);
        // A last line without its end was cut short.
        if (fin == std::string::npos)
            break;
        lineas.push_back(texto.substr(desde, fin - desde));
        desde = fin + 1;
    }
    // The names are compared in escaped form, exactly as TextoEstadoSinc writes them.
    if (lineas.size() < 4 || lineas[0] != Cabecera || lineas[1] != "url " + Escapar(url)
        || lineas[2] != "datos " + Escapar(datos))
        return false;
    std::vector<std::string> libreta = Campos(lineas[3]);
    if (libreta.size() != 2 || libreta[0] != "libreta" || !Desescapar(libreta[1], &e->libreta) || e->libreta.empty()) {
        // Desescapar may have left part of a value; a refused text must leave an empty state.
        e->libreta.clear();
        return false;
    }
    std::set<std::string> vistas;
    for (std::size_t i = 4; i < lineas.size(); i++) {
        tEntradaSinc entrada;
        // For a repeated href the first valid line wins; a line that cannot be read does not claim
        // its href.
        if (LeerEntrada(Campos(lineas[i]), &entrada) && vistas.insert(entrada.href).second)
            e->entradas.push_back(entrada);
    }
    return true;
}

std::string TextoEstadoSinc(const tEstadoSinc& e, const std::string& url, const std::string& datos)
{
    // Every line, the last included, must end in a newline, or LeerEstadoSinc takes it for one cut
    // short.
    std::string t = std::string(Cabecera) + "\nurl " + Escapar(url) + "\ndatos " + Escapar(datos) + "\nlibreta "
                    + Escapar(e.libreta) + "\n";
    for (const tEntradaSinc& x : e.entradas) {
        if (x.clase == ENTRADA_AJENA) {
            t += "ajena " + Escapar(x.href) + " " + Escapar(x.etag) + "\n";
            continue;
        }
        // These fields are the ones LeerEntrada takes as c[0] to c[8]. A change in their order or
        // number must be made in both.
        t += std::string(x.clase == ENTRADA_PAR ? "par " : "retenida ") + Escapar(x.href) + " " + Escapar(x.etag)
             + (x.propia ? " 1 " : " 0 ") + std::to_string(x.ficha.FDia) + " " + std::to_string(x.ficha.FMes) + " "
             + std::to_string(x.ficha.FAnio) + " " + Campo(x.ficha.Nom) + " " + Campo(x.ficha.Ape) + "\n";
    }
    return t;
}

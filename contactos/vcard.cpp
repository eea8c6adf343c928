// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a vCard file into cards of properties. The file is taken apart into
// physical lines, which are joined into logical ones:
// a line that starts with a blank continues the one before (in 2.1 the blank
// stays, as in the RFC 822 folding it follows; in 3.0 and 4.0 it goes), and a
// quoted-printable value that ends in "=" goes on in the next line.
#include "contactos/vcard.h"

#include "contactos/codificacion.h"

#include <cstddef>
#include <string_view>

static std::string Mayusculas(std::string s)
{
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

bool EsQuotedPrintable(const tPropiedad& p)
{
    const std::string* e = Parametro(p, "ENCODING");
    return e != nullptr && IgualSinCaso(*e, "QUOTED-PRINTABLE");
}

const std::string* Parametro(const tPropiedad& p, const char* nombre)
{
    for (const tParametro& q : p.parametros)
        if (q.nombre == nombre)
            return &q.valor;
    return nullptr;
}

namespace {

const std::size_t LargoMaximoCabecera = 4096;

// NUL bytes after a line, as a damaged copy leaves them, go with the blanks.
std::string SinBlancosAlFinal(const std::string& s)
{
    std::size_t fin = s.find_last_not_of(std::string_view(" \t\r\0", 4));
    return fin == std::string::npos ? "" : s.substr(0, fin + 1);
}

// Where the physical line that starts at `desde` ends; *siguiente is where the
// next one starts. A line ends at LF, CR LF, a lone CR (old Mac programs) or
// CR CR LF (a CRLF file whose line ends were converted once more), each one
// line end, so that line numbers are those an editor shows.
std::size_t FinDeLinea(const std::string& t, std::size_t desde, std::size_t* siguiente)
{
    std::size_t fin = t.find_first_of("\r\n", desde);
    if (fin == std::string::npos)
        *siguiente = fin = t.size();
    else if (t[fin] == '\n')
        *siguiente = fin + 1;
    else if (t.compare(fin, 2, "\r\n") == 0)
        *siguiente = fin + 2;
    else if (t.compare(fin, 3, "\r\r\n") == 0)
        *siguiente = fin + 3;
    else
        *siguiente = fin + 1;
    return fin;
}

// The physical lines of a text that comes in pieces from a source: at most
// the line being read and one piece are held, and what was read is dropped.
struct tLineas {
    const tFuente& fuente;
    std::string texto;
    std::size_t pos = 0;
    bool agotada = false;
    int numero = 0;         // of the last line taken
    std::size_t base = 0;   // bytes of the text dropped before texto[0]

    // More of the text; false when the source has no more.
    bool Traer()
    {
        if (agotada)
            return false;
        if (pos > 0 && pos >= texto.size() / 2) {
            texto.erase(0, pos);
            base += pos;
            pos = 0;
        }
        std::size_t antes = texto.size();
        while (texto.size() == antes && !agotada)
            agotada = !fuente(&texto);
        return texto.size() > antes;
    }
    // The end of the physical line that starts at pos, its line end read
    // whole (a CR may be followed by LF or CR LF in the next piece).
    std::size_t FinActual(std::size_t* siguiente)
    {
        std::size_t desde = pos;
        for (;;) {
            std::size_t fin = texto.find_first_of("\r\n", desde);
            if (fin != std::string::npos && (texto[fin] == '\n' || fin + 2 < texto.size() || agotada))
                return FinDeLinea(texto, pos, siguiente);
            desde = fin != std::string::npos ? fin : texto.size();
            std::size_t corrido = pos;
            if (!Traer())
                return FinDeLinea(texto, pos, siguiente);
            desde -= corrido - pos;
        }
    }
    bool Fin() { return pos >= texto.size() && !Traer(); }
    // The next physical line without its line end.
    std::string Tomar()
    {
        std::size_t siguiente = 0;
        std::size_t fin = FinActual(&siguiente);
        std::string r = texto.substr(pos, fin - pos);
        pos = siguiente;
        numero++;
        return r;
    }
    char Siguiente() { return Fin() ? '\0' : texto[pos]; }
    // Whether the next physical line is "END:VCARD", which a dangling soft
    // line break must not swallow.
    bool SigueFin()
    {
        std::size_t siguiente = 0;
        std::size_t fin = FinActual(&siguiente);
        return IgualSinCaso(SinBlancosAlFinal(texto.substr(pos, fin - pos)), "END:VCARD");
    }
};

// Splits "grupo.NOMBRE;P=v;BARE:valor" into a property. False when the line
// has no ":" outside quotes.
bool PartirLinea(const std::string& l, int linea, tPropiedad* p)
{
    std::size_t i = 0, n = l.size();
    while (i < n && l[i] != ';' && l[i] != ':')
        i++;
    if (i == n)
        return false;
    std::string nombre = l.substr(0, i);
    // NUL bytes before a line, as a damaged file or a copy over a broken
    // link leaves them, hide no card.
    nombre.erase(0, nombre.find_first_not_of('\0'));
    std::size_t punto = nombre.rfind('.');
    if (punto != std::string::npos)
        nombre.erase(0, punto + 1);
    p->linea = linea;
    p->nombre = Mayusculas(nombre);
    p->parametros.clear();
    while (i < n && l[i] == ';') {
        std::size_t desde = ++i;
        bool comillas = false;
        std::string valor;
        while (i < n && (comillas || (l[i] != ';' && l[i] != ':'))) {
            if (l[i] == '"')
                comillas = !comillas;
            else
                valor += l[i];
            i++;
        }
        std::string crudo = l.substr(desde, i - desde);
        std::size_t igual = crudo.find('=');
        tParametro q;
        if (igual != std::string::npos) {
            q.nombre = Mayusculas(crudo.substr(0, igual));
            q.valor = valor.substr(valor.find('=') + 1);
        } else {
            q.valor = valor;
            q.nombre = IgualSinCaso(valor, "QUOTED-PRINTABLE") || IgualSinCaso(valor, "BASE64")
                               || IgualSinCaso(valor, "8BIT") || IgualSinCaso(valor, "7BIT")
                           ? "ENCODING"
                           : "TYPE";
        }
        if (!q.nombre.empty())
            p->parametros.push_back(q);
    }
    if (i == n)
        return false;
    p->valor = l.substr(i + 1);
    return true;
}

}   // namespace

void LeerTarjetas(const tFuente& fuente, const std::function<void(tTarjeta&)>& tomar)
{
    tLineas lineas{fuente, "", 0, false, 0, 0};
    lineas.Traer();
    while (lineas.texto.size() < 3 && lineas.Traer()) { }
    if (lineas.texto.compare(0, 3, "\xEF\xBB\xBF") == 0)
        lineas.pos = 3;
    tTarjeta tarjeta{0, "", {}};
    bool abierta = false;
    int profundidad = 0;       // cards inside a card (a 2.1 AGENT) are passed over
    bool trasAgente = false;   // the card's last property was an AGENT without a value
    bool v21 = false;
    while (!lineas.Fin()) {
        std::size_t desde = lineas.base + lineas.pos;
        std::string l = lineas.Tomar();
        int inicio = lineas.numero;
        tPropiedad p;
        bool partida = PartirLinea(l, inicio, &p);
        bool qp = partida && EsQuotedPrintable(p);
        for (;;) {
            char c = lineas.Siguiente();
            if (c == ' ' || c == '\t') {
                std::string resto = lineas.Tomar();
                l += v21 ? resto : resto.substr(1);
            } else if (qp && !l.empty() && l.back() == '=' && !lineas.Fin() && !lineas.SigueFin()) {
                l.pop_back();
                l += lineas.Tomar();
            } else {
                break;
            }
            // A name and parameters folded before their ":"; no real one
            // is longer than this, and looking further would cost a scan
            // of the whole line at every fold.
            if (!partida && l.size() < LargoMaximoCabecera) {
                partida = PartirLinea(l, inicio, &p);
                qp = partida && EsQuotedPrintable(p);
            }
        }
        partida = PartirLinea(l, inicio, &p);
        if (!partida)
            continue;
        p.desde = desde;
        p.hasta = lineas.base + lineas.pos;
        bool deTarjeta = IgualSinCaso(SinBlancosAlFinal(p.valor), "VCARD");
        if (p.nombre == "BEGIN" && deTarjeta) {
            // Only an AGENT opens a card inside a card; any other BEGIN
            // starts the next card, also when the last one lost its END.
            if (profundidad >= 2 || (profundidad == 1 && trasAgente)) {
                profundidad++;
            } else {
                if (abierta)
                    tomar(tarjeta);
                profundidad = 1;
                tarjeta = tTarjeta{inicio, "", {}};
                abierta = true;
                v21 = false;
            }
            trasAgente = false;
        } else if (p.nombre == "END" && deTarjeta) {
            if (profundidad > 0)
                profundidad--;
        } else if (profundidad == 1) {
            if (p.nombre == "VERSION") {
                tarjeta.version = p.valor;
                v21 = p.valor == "2.1";
            }
            trasAgente = p.nombre == "AGENT" && SinBlancosAlFinal(p.valor).empty();
            tarjeta.propiedades.push_back(p);
        }
    }
    if (abierta)
        tomar(tarjeta);
}

tFuente FuenteDeTexto(const std::string& texto)
{
    return [&texto, dado = false](std::string* t) mutable {
        if (dado)
            return false;
        *t += texto;
        return dado = true;
    };
}

std::vector<tTarjeta> LeerTarjetas(const std::string& archivo)
{
    std::vector<tTarjeta> tarjetas;
    LeerTarjetas(FuenteDeTexto(archivo), [&tarjetas](tTarjeta& t) { tarjetas.push_back(std::move(t)); });
    return tarjetas;
}

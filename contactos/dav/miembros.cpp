// SPDX-License-Identifier: GPL-3.0-or-later
// A path is judged as the server will take it: decoded first, so that
// "%2e%2e" is "..", and "%2f" a slash that ends a segment; then its dot
// segments removed. The URL sent is built from what was judged, not from
// the server's spelling.
#include "contactos/dav/miembros.h"

#include "contactos/dav/http.h"
#include "contactos/dav/origen.h"
#include "contactos/dav/url.h"

namespace {

int Cifra(char c)
{
    return c >= '0' && c <= '9'   ? c - '0'
           : c >= 'a' && c <= 'f' ? c - 'a' + 10
           : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                  : -1;
}

// The path decoded; false when a "%" starts no escape or a control
// character comes out.
bool Decodificar(const std::string& s, std::string* r)
{
    r->clear();
    for (std::size_t i = 0; i < s.size(); i++) {
        char c = s[i];
        if (c == '%') {
            int a = i + 2 < s.size() ? Cifra(s[i + 1]) : -1, b = a >= 0 ? Cifra(s[i + 2]) : -1;
            if (b < 0)
                return false;
            c = static_cast<char>(a * 16 + b);
            i += 2;
        }
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return false;
        *r += c;
    }
    return true;
}

// RFC 3986 §5.2.4, remove_dot_segments.
std::string SinPuntos(std::string entrada)
{
    std::string salida;
    auto QuitarUltimo = [&salida] {
        std::size_t barra = salida.rfind('/');
        salida.erase(barra == std::string::npos ? 0 : barra);
    };
    while (!entrada.empty()) {
        if (entrada.compare(0, 3, "../") == 0)
            entrada.erase(0, 3);
        else if (entrada.compare(0, 2, "./") == 0)
            entrada.erase(0, 2);
        else if (entrada.compare(0, 3, "/./") == 0)
            entrada.erase(0, 2);
        else if (entrada == "/.")
            entrada = "/";
        else if (entrada.compare(0, 4, "/../") == 0) {
            entrada.erase(0, 3);
            QuitarUltimo();
        } else if (entrada == "/..") {
            entrada = "/";
            QuitarUltimo();
        } else if (entrada == "." || entrada == "..")
            entrada.clear();
        else {
            std::size_t fin = entrada.find('/', entrada[0] == '/' ? 1 : 0);
            salida += entrada.substr(0, fin);
            entrada.erase(0, fin);
        }
    }
    return salida;
}

// The path of an absolute URL as judged; false when it has a query or a
// fragment, or cannot be decoded.
bool Ruta(const std::string& url, std::string* ruta)
{
    tPartesUrl p;
    std::string decodificada;
    if (!PartirUrl(url, &p) || p.consulta || p.fragmento || !Decodificar(p.ruta, &decodificada))
        return false;
    *ruta = SinPuntos(decodificada);
    return true;
}

}   // namespace

bool MiembroDe(const std::string& coleccion, const std::string& href, std::string* url)
{
    std::string absoluto = Resolver(coleccion, href), propia, ruta;
    if (absoluto.empty() || !MismoOrigen(coleccion, absoluto) || coleccion.empty() || coleccion.back() != '/'
        || !Ruta(coleccion, &propia) || !Ruta(absoluto, &ruta) || propia.empty() || propia.back() != '/'
        || ruta.size() <= propia.size() || ruta.compare(0, propia.size(), propia) != 0)
        return false;
    std::string segmento = ruta.substr(propia.size());
    if (segmento.find('/') != std::string::npos)
        return false;
    *url = coleccion + Escapar(segmento);
    return true;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// PROPFIND and multiget rather than one addressbook-query: its filter is
// where servers differ most, and a multiget of named cards is what every
// CardDAV server must answer. A multiget's answer gives only cards that
// were asked for, each once.
#include "contactos/dav/libreta.h"

#include "contactos/dav/miembros.h"
#include "contactos/dav/pedidos.h"

#include <algorithm>
#include <map>

namespace {

const char Miembros[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                        "<d:propfind xmlns:d=\"DAV:\"><d:prop><d:resourcetype/><d:getetag/></d:prop></d:propfind>\n";

// Cards asked for in one multiget by SiguienteTanda; a larger figure means fewer requests but a
// longer answer, which must still fit the transport's limit.
const std::size_t PorTanda = 100;

// Works one character at a time, so the "&" of an entity just written is not escaped again: "a&b"
// gives "a&amp;b". Quotes are left as they are, which is enough for element text but not for an
// attribute.
std::string EscaparXml(const std::string& s)
{
    std::string r;
    for (char c : s)
        r += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : std::string(1, c);
    return r;
}

// The path of an absolute URL, still encoded: what a multiget names.
std::string Camino(const std::string& url)
{
    std::size_t autoridad = url.find("//");
    std::size_t barra = autoridad == std::string::npos ? std::string::npos : url.find('/', autoridad + 2);
    return barra == std::string::npos ? "/" : url.substr(barra);
}

// The constant false lets SiguienteTanda record the failure and return in one step.
bool Fallar(tLibreta* l, const tRespuesta& r)
{
    l->fallo = r.fallo;
    l->detalle = r.detalle;
    return false;
}

}   // namespace

tLibreta AbrirLibreta(const std::string& coleccion)
{
    tLibreta l;
    tRespuesta r = Propfind(coleccion, 1, Miembros, &l.coleccion);
    // Taken from the address that answered, after any redirect. A Depth 1 listing also names the
    // collection itself, and this path keeps that entry out of l.fuera.
    std::string ruta = RutaDe(l.coleccion);
    auto tomar = [&l, &ruta](tRecurso& rec) {
        std::string url;
        // A nested collection is a member too, but holds no card to fetch, so it goes in neither
        // list.
        if (MiembroDe(l.coleccion, rec.href, &url)) {
            if (!rec.coleccion)
                l.miembros.push_back(url);
        } else if (RutaDe(Resolver(l.coleccion, rec.href)) != ruta) {
            l.fuera.push_back(rec.href);
        }
    };
    // Resources are handed over while the answer is read, so after a failure l.miembros may hold
    // part of the list; fallo has to be looked at first.
    if (LeerRecursos(&r, tomar) != FALLO_NINGUNO) {
        Fallar(&l, r);
        return l;
    }
    // std::unique drops only neighbours that are equal, hence the sort before it.
    std::sort(l.miembros.begin(), l.miembros.end());
    l.miembros.erase(std::unique(l.miembros.begin(), l.miembros.end()), l.miembros.end());
    return l;
}

tFallo TraerTarjetasDav(const std::string& coleccion, const std::vector<std::string>& urls,
                        const std::function<void(const std::string& url, tRecurso& tarjeta)>& tomar, tRespuesta* r)
{
    std::string cuerpo = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                         "<r:addressbook-multiget xmlns:d=\"DAV:\" xmlns:r=\"urn:ietf:params:xml:ns:carddav\">"
                         "<d:prop><d:getetag/><r:address-data/></d:prop>";
    std::map<std::string, bool> pedidos;   // by URL, whether it came
    for (const std::string& url : urls) {
        cuerpo += "<d:href>" + EscaparXml(Camino(url)) + "</d:href>";
        pedidos[url] = false;
    }
    cuerpo += "</r:addressbook-multiget>\n";
    *r = Reportar(coleccion, cuerpo);
    return LeerRecursos(r, [&](tRecurso& t) {
        std::string url;
        auto p = MiembroDe(coleccion, t.href, &url) ? pedidos.find(url) : pedidos.end();
        // The flag drops a second answer for the same URL, and the test for empty data lets tomar
        // count on at least one character.
        if (p != pedidos.end() && !p->second && t.estado >= 200 && t.estado <= 299 && !t.datos.empty()) {
            p->second = true;
            tomar(url, t);
        }
    });
}

bool SiguienteTanda(tLibreta* l, std::vector<std::string>* tarjetas)
{
    tarjetas->clear();
    if (l->fallo != FALLO_NINGUNO || l->siguiente >= l->miembros.size())
        return false;
    // With 250 members the batches are 0 to 99, 100 to 199 and 200 to 249; the fourth call returns
    // false.
    std::size_t fin = std::min(l->siguiente + PorTanda, l->miembros.size());
    std::vector<std::string> urls(l->miembros.begin() + static_cast<long>(l->siguiente),
                                  l->miembros.begin() + static_cast<long>(fin));
    l->siguiente = fin;
    std::map<std::string, std::string> leidas;   // by URL, in their order
    tRespuesta r;
    auto tomar = [&leidas](const std::string& url, tRecurso& t) {
        std::string& tarjeta = leidas[url];
        tarjeta = std::move(t.datos);
        if (tarjeta.back() != '\n')
            tarjeta += "\r\n";
    };
    if (TraerTarjetasDav(l->coleccion, urls, tomar, &r) != FALLO_NINGUNO)
        return Fallar(l, r);
    for (auto& [url, tarjeta] : leidas)
        tarjetas->push_back(std::move(tarjeta));
    // True even when no card of the batch came, so a caller must go by the result and not by an
    // empty *tarjetas.
    return true;
}

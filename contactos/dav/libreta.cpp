// SPDX-License-Identifier: GPL-3.0-or-later
// PROPFIND and multiget rather than one addressbook-query: its filter is
// where servers differ most, and a multiget of named cards is what every
// CardDAV server must answer.
#include "contactos/dav/libreta.h"

#include "contactos/dav/pedidos.h"

#include <algorithm>

namespace {

const char Miembros[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                        "<d:propfind xmlns:d=\"DAV:\"><d:prop><d:resourcetype/><d:getetag/></d:prop></d:propfind>\n";

const std::size_t PorTanda = 100;

std::string EscaparXml(const std::string& s)
{
    std::string r;
    for (char c : s)
        r += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : std::string(1, c);
    return r;
}

// One multiget; false, with the failure in *l, when it went wrong.
bool Tanda(const std::string& coleccion, const std::vector<std::string>& hrefs, std::size_t desde,
           std::vector<tRecurso>* tarjetas, tLibreta* l)
{
    std::string cuerpo = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                         "<r:addressbook-multiget xmlns:d=\"DAV:\" xmlns:r=\"urn:ietf:params:xml:ns:carddav\">"
                         "<d:prop><d:getetag/><r:address-data/></d:prop>";
    for (std::size_t i = desde; i < hrefs.size() && i < desde + PorTanda; i++)
        cuerpo += "<d:href>" + EscaparXml(hrefs[i]) + "</d:href>";
    cuerpo += "</r:addressbook-multiget>\n";
    tRespuesta r = Reportar(coleccion, cuerpo);
    std::vector<tRecurso> leidos;
    if (LeerRecursos(&r, &leidos) != FALLO_NINGUNO) {
        l->fallo = r.fallo;
        l->detalle = r.detalle;
        return false;
    }
    for (tRecurso& t : leidos)
        if (t.estado >= 200 && t.estado <= 299 && !t.datos.empty())
            tarjetas->push_back(std::move(t));
    return true;
}

}   // namespace

tLibreta LeerLibreta(const std::string& coleccion)
{
    tLibreta l;
    std::string final;
    tRespuesta r = Propfind(coleccion, 1, Miembros, &final);
    std::vector<tRecurso> recursos;
    if (LeerRecursos(&r, &recursos) != FALLO_NINGUNO) {
        l.fallo = r.fallo;
        l.detalle = r.detalle;
        return l;
    }
    std::vector<std::string> hrefs;
    std::string ruta = RutaDe(final);
    for (const tRecurso& rec : recursos)
        if (!rec.coleccion && RutaDe(Resolver(final, rec.href)) != ruta)
            hrefs.push_back(rec.href);
    std::vector<tRecurso> tarjetas;
    for (std::size_t desde = 0; desde < hrefs.size(); desde += PorTanda)
        if (!Tanda(final, hrefs, desde, &tarjetas, &l))
            return l;
    std::sort(tarjetas.begin(), tarjetas.end(), [](const tRecurso& a, const tRecurso& b) { return a.href < b.href; });
    for (const tRecurso& t : tarjetas) {
        if (l.texto.size() + t.datos.size() > LargoMaximoRespuesta) {
            l.fallo = FALLO_DEMASIADO;
            return l;
        }
        l.texto += t.datos;
        if (l.texto.back() != '\n')
            l.texto += "\r\n";
        l.tarjetas++;
    }
    return l;
}

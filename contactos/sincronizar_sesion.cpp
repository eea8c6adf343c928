// SPDX-License-Identifier: GPL-3.0-or-later
// The CardDAV requests of a sync: one PROPFIND of Depth 1 lists the cards
// and their ETags, and says in the same answer whether the collection is
// an address book; addressbook-multiget reads a hundred cards at a time;
// PUT and DELETE are conditional. Only direct members of the collection
// are listed, read or written.
#include "contactos/sincronizar_sesion.h"

#include "contactos/dav/libreta.h"
#include "contactos/dav/miembros.h"
#include "contactos/dav/pedidos.h"

#include <algorithm>

namespace {

const char Listado[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                       "<d:propfind xmlns:d=\"DAV:\"><d:prop><d:resourcetype/><d:getetag/></d:prop></d:propfind>\n";

const std::size_t PorTanda = 100;

tListado Listar(const std::string& coleccion)
{
    tListado l;
    std::string final;
    tRespuesta r = Propfind(coleccion, 1, Listado, &final);
    bool libreta = false;
    std::string ruta = RutaDe(coleccion);
    LeerRecursos(&r, [&](tRecurso& rec) {
        std::string url;
        if (MiembroDe(coleccion, rec.href, &url)) {
            if (!rec.coleccion && rec.estado >= 200 && rec.estado <= 299)
                l.miembros.push_back({url, rec.etag});
        } else if (RutaDe(Resolver(coleccion, rec.href)) == ruta) {
            libreta = libreta || rec.libreta;
        }
    });
    // An address book that moved is looked for again from the URL given.
    if (r.fallo != FALLO_NINGUNO || final != coleccion) {
        l.fallo = r.fallo != FALLO_NINGUNO ? r.fallo : FALLO_NO_COLECCION;
        l.detalle = r.detalle;
        l.miembros.clear();
        return l;
    }
    if (!libreta) {
        l.fallo = FALLO_NO_COLECCION;
        l.miembros.clear();
    }
    return l;
}

tFallo Traer(const std::string& coleccion, const std::vector<std::string>& hrefs,
             const std::function<void(const tTarjetaTraida&)>& tomar, std::string* detalle)
{
    for (std::size_t desde = 0; desde < hrefs.size(); desde += PorTanda) {
        std::vector<std::string> tanda(hrefs.begin() + static_cast<long>(desde),
                                       hrefs.begin() + static_cast<long>(std::min(desde + PorTanda, hrefs.size())));
        tRespuesta r;
        if (TraerTarjetasDav(
                coleccion, tanda,
                [&](const std::string& url, tRecurso& t) {
                    tomar({url, t.etag, t.datos});
                },
                &r)
            != FALLO_NINGUNO) {
            *detalle = r.detalle;
            return r.fallo;
        }
    }
    return FALLO_NINGUNO;
}

tRespuesta Acabar(tRespuesta r)
{
    if (r.fallo == FALLO_NINGUNO && (r.codigo < 200 || r.codigo > 299))
        r.fallo = FALLO_RESPUESTA;
    return r;
}

tRespuesta Poner(const std::string& href, const std::string& texto, const std::string& etag)
{
    return Acabar(Pedir(
        "PUT", href,
        {etag.empty() ? "If-None-Match: *" : "If-Match: " + etag, "Content-Type: text/vcard; charset=utf-8"}, texto));
}

tRespuesta Borrar(const std::string& href, const std::string& etag)
{
    tRespuesta r = Pedir("DELETE", href, {"If-Match: " + etag});
    // Gone already: as good.
    if (r.fallo == FALLO_NO_EXISTE)
        r.fallo = FALLO_NINGUNO;
    return Acabar(r);
}

}   // namespace

tSesionLibreta SesionLibreta = {Listar, Traer, Poner, Borrar};

// SPDX-License-Identifier: GPL-3.0-or-later
// Each step is one PROPFIND asking for everything discovery may need, so
// that a server which answers a step with more than asked saves steps.
#include "contactos/dav/descubrir.h"

namespace {

const char Preguntas[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                         "<d:propfind xmlns:d=\"DAV:\" xmlns:c=\"urn:ietf:params:xml:ns:caldav\" "
                         "xmlns:r=\"urn:ietf:params:xml:ns:carddav\"><d:prop>"
                         "<d:resourcetype/><d:displayname/><d:current-user-principal/>"
                         "<c:calendar-home-set/><r:addressbook-home-set/><c:supported-calendar-component-set/>"
                         "</d:prop></d:propfind>\n";

bool DeTipo(const tRecurso& r, tTipoColeccion tipo)
{
    return tipo == TIPO_CALENDARIO ? r.calendario && r.eventos : r.libreta;
}

bool DelOtroTipo(const tRecurso& r, tTipoColeccion tipo)
{
    return tipo == TIPO_CALENDARIO ? r.libreta || (r.calendario && !r.eventos) : r.calendario;
}

std::string ConBarra(std::string url)
{
    if (url.empty() || url.back() != '/')
        url += '/';
    return url;
}

// The answer of one PROPFIND: its resources, or the failure with where.
struct tPaso {
    tRespuesta respuesta;
    std::string url;
    std::vector<tRecurso> recursos;
};

tPaso Preguntar(const std::string& url, int profundidad)
{
    tPaso p;
    p.respuesta = Propfind(url, profundidad, Preguntas, &p.url);
    if (LeerRecursos(&p.respuesta, &p.recursos) == FALLO_NINGUNO && p.recursos.empty())
        p.respuesta.fallo = FALLO_RESPUESTA;
    return p;
}

// The resource of the answer that is the URL asked (servers may list it
// under another spelling; the first one stands for it).
const tRecurso* Propio(const tPaso& p)
{
    for (const tRecurso& r : p.recursos)
        if (RutaDe(Resolver(p.url, r.href)) == RutaDe(p.url))
            return &r;
    return p.recursos.empty() ? nullptr : &p.recursos[0];
}

tDescubrimiento Fallo(const tPaso& p, tFallo f)
{
    tDescubrimiento d;
    d.fallo = f;
    d.donde = p.url;
    d.detalle = p.respuesta.detalle;
    return d;
}

// Whether a failure at url means "ask elsewhere" rather than "stop": a page
// that is no WebDAV, or nothing at all at a server's root. A collection
// named by its path that is not there is not there.
bool PasaDeLargo(tFallo f, const std::string& url)
{
    std::string ruta = RutaDe(url);
    return f == FALLO_SERVIDOR || f == FALLO_RESPUESTA || (f == FALLO_NO_EXISTE && (ruta.empty() || ruta == "/"));
}

// The collections of that type in a home set.
tDescubrimiento Listar(const std::string& inicio, tTipoColeccion tipo)
{
    tPaso p = Preguntar(inicio, 1);
    if (p.respuesta.fallo != FALLO_NINGUNO)
        return Fallo(p, p.respuesta.fallo);
    tDescubrimiento d;
    for (const tRecurso& r : p.recursos)
        if (DeTipo(r, tipo) && r.estado >= 200 && r.estado <= 299)
            d.halladas.push_back({ConBarra(Resolver(p.url, r.href)), r.nombre});
    if (d.halladas.empty())
        return Fallo(p, FALLO_NO_COLECCION);
    return d;
}

}   // namespace

tDescubrimiento Descubrir(const std::string& url, tTipoColeccion tipo)
{
    tPaso p = Preguntar(url, 0);
    if (p.respuesta.fallo != FALLO_NINGUNO && !PasaDeLargo(p.respuesta.fallo, url))
        return Fallo(p, p.respuesta.fallo);
    std::string principal, inicio;
    bool coleccion = false;
    if (const tRecurso* r = p.respuesta.fallo == FALLO_NINGUNO ? Propio(p) : nullptr) {
        if (DeTipo(*r, tipo)) {
            tDescubrimiento d;
            d.halladas.push_back({ConBarra(p.url), r->nombre});
            return d;
        }
        if (DelOtroTipo(*r, tipo))
            return Fallo(p, FALLO_NO_COLECCION);
        coleccion = r->coleccion;
        principal = r->principal.empty() ? "" : Resolver(p.url, r->principal);
        const std::string& i = tipo == TIPO_CALENDARIO ? r->inicioCalendarios : r->inicioLibretas;
        inicio = i.empty() ? "" : Resolver(p.url, i);
    }
    tPaso primero = p;

    if (principal.empty() && inicio.empty()) {
        std::string conocida = Resolver(url, tipo == TIPO_CALENDARIO ? "/.well-known/caldav" : "/.well-known/carddav");
        tPaso w = Preguntar(conocida, 0);
        if (w.respuesta.fallo != FALLO_NINGUNO && !PasaDeLargo(w.respuesta.fallo, "/"))
            return Fallo(w, w.respuesta.fallo);
        if (const tRecurso* r = w.respuesta.fallo == FALLO_NINGUNO ? Propio(w) : nullptr) {
            principal = r->principal.empty() ? "" : Resolver(w.url, r->principal);
            const std::string& i = tipo == TIPO_CALENDARIO ? r->inicioCalendarios : r->inicioLibretas;
            inicio = i.empty() ? "" : Resolver(w.url, i);
        }
    }
    if (inicio.empty() && !principal.empty()) {
        tPaso q = Preguntar(principal, 0);
        if (q.respuesta.fallo != FALLO_NINGUNO)
            return Fallo(q, q.respuesta.fallo);
        if (const tRecurso* r = Propio(q)) {
            const std::string& i = tipo == TIPO_CALENDARIO ? r->inicioCalendarios : r->inicioLibretas;
            inicio = i.empty() ? "" : Resolver(q.url, i);
        }
    }
    // A plain collection with no principal to go by may be the home itself.
    if (inicio.empty() && coleccion)
        inicio = primero.url;
    if (inicio.empty())
        return Fallo(primero, primero.respuesta.fallo != FALLO_NINGUNO ? primero.respuesta.fallo : FALLO_NO_COLECCION);
    return Listar(inicio, tipo);
}

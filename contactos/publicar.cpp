// SPDX-License-Identifier: GPL-3.0-or-later
// Events are compared as libical writes them, less DTSTAMP, which changes
// with every export: an event a phone or another client changed is put back
// as the table has it. An event of ours whose record is gone is deleted, and
// so is a second copy of one.
#include "contactos/publicar.h"

#include "contactos/dav/etiquetas.h"
#include "contactos/dav/miembros.h"
#include "contactos/dav/pedidos.h"
#include "contactos/exportacion.h"

#include <libical/ical.h>

#include <algorithm>
#include <cstdlib>
#include <map>

namespace {

const char Consulta[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                        "<c:calendar-query xmlns:d=\"DAV:\" xmlns:c=\"urn:ietf:params:xml:ns:caldav\">"
                        "<d:prop><d:getetag/><c:calendar-data/></d:prop>"
                        "<c:filter><c:comp-filter name=\"VCALENDAR\"/></c:filter></c:calendar-query>\n";

struct tLeido {
    std::string uid, resumen, forma;
};

// The first event of an iCalendar object: its UID, SUMMARY, and its
// properties but DTSTAMP as libical writes them, sorted. No UID when the text
// holds no event.
tLeido LeerEvento(const std::string& texto)
{
    tLeido r;
    icalcomponent* cal = icalparser_parse_string(texto.c_str());
    if (cal == nullptr)
        return r;
    icalcomponent* e = icalcomponent_isa(cal) == ICAL_VEVENT_COMPONENT
                           ? cal
                           : icalcomponent_get_first_component(cal, ICAL_VEVENT_COMPONENT);
    if (e != nullptr) {
        const char* uid = icalcomponent_get_uid(e);
        const char* resumen = icalcomponent_get_summary(e);
        r.uid = uid != nullptr ? uid : "";
        r.resumen = resumen != nullptr ? resumen : "";
        std::vector<std::string> propiedades;
        for (icalproperty* p = icalcomponent_get_first_property(e, ICAL_ANY_PROPERTY); p != nullptr;
             p = icalcomponent_get_next_property(e, ICAL_ANY_PROPERTY)) {
            if (icalproperty_isa(p) == ICAL_DTSTAMP_PROPERTY)
                continue;
            char* t = icalproperty_as_ical_string_r(p);
            propiedades.push_back(t != nullptr ? t : "");
            std::free(t);
        }
        std::sort(propiedades.begin(), propiedades.end());
        for (const std::string& p : propiedades)
            r.forma += p;
        if (icalcomponent_get_first_component(e, ICAL_ANY_COMPONENT) != nullptr)
            r.forma += "+";   // an alarm or another part added: not ours as it is
    }
    icalcomponent_free(cal);
    return r;
}

}   // namespace

tPlan PlanearPublicacion(const std::string& coleccion)
{
    tRespuesta r = Reportar(coleccion, Consulta);
    std::vector<tRecurso> recursos;
    if (LeerRecursos(&r, &recursos) != FALLO_NINGUNO) {
        tPlan plan;
        plan.fallo = r.fallo;
        plan.detalle = r.detalle;
        return plan;
    }
    return PlanDeRecursos(coleccion, recursos);
}

tPlan PlanDeRecursos(const std::string& coleccion, const std::vector<tRecurso>& recursos)
{
    tPlan plan;
    std::vector<tEventoCumple> propios = EventosCumple(&plan.omitidas);
    plan.eventos = static_cast<int>(propios.size());
    std::map<std::string, const tEventoCumple*> porUid;
    for (const tEventoCumple& e : propios)
        porUid[e.uid] = &e;
    std::map<std::string, bool> hallado;

    std::string ruta = RutaDe(coleccion);
    for (const tRecurso& rec : recursos) {
        std::string url;
        if (!MiembroDe(coleccion, rec.href, &url)) {
            // The collection itself is listed by some servers; anything
            // else outside it is named and left alone.
            if (RutaDe(Resolver(coleccion, rec.href)) != ruta)
                plan.fuera.push_back(rec.href);
            continue;
        }
        // A member that is gone.
        if (rec.estado < 200 || rec.estado > 299)
            continue;
        tLeido leido = LeerEvento(rec.datos);
        if (!UidPropio(leido.uid)) {
            plan.ajenos++;
            continue;
        }
        auto p = porUid.find(leido.uid);
        bool sobra = p == porUid.end() || hallado[leido.uid];
        if (!sobra)
            hallado[leido.uid] = true;
        if (!sobra && LeerEvento(p->second->texto).forma == leido.forma) {
            plan.iguales++;
            continue;
        }
        // No write without a condition the server's own ETag makes.
        if (!rec.etag.empty() && !EsEtiquetaEntidad(rec.etag)) {
            plan.sinEtiqueta.push_back(leido.resumen.empty() ? url : leido.resumen);
            continue;
        }
        if (sobra)
            plan.escrituras.push_back({CAMBIO_BORRAR, url, rec.etag, "", leido.resumen});
        else
            plan.escrituras.push_back(
                {CAMBIO_REEMPLAZAR, url, rec.etag, p->second->texto, LeerEvento(p->second->texto).resumen});
    }
    for (const tEventoCumple& e : propios)
        if (!hallado[e.uid])
            plan.escrituras.push_back(
                {CAMBIO_AGREGAR, coleccion + Escapar(e.uid) + ".ics", "", e.texto, LeerEvento(e.texto).resumen});
    return plan;
}

std::vector<tFalloEscritura> AplicarPlan(const tPlan& plan)
{
    std::vector<tFalloEscritura> fallos;
    tFallo cortado = FALLO_NINGUNO;
    std::string porque;
    for (const tEscrituraDav& e : plan.escrituras) {
        if (cortado != FALLO_NINGUNO) {
            fallos.push_back({&e, cortado, porque});
            continue;
        }
        std::vector<std::string> cabeceras;
        if (e.cambio == CAMBIO_AGREGAR)
            cabeceras.push_back("If-None-Match: *");
        else if (!e.etag.empty())
            cabeceras.push_back("If-Match: " + e.etag);
        tRespuesta r;
        if (e.cambio == CAMBIO_BORRAR) {
            r = Pedir("DELETE", e.url, cabeceras);
            // Someone deleted it first: as good.
            if (r.fallo == FALLO_NO_EXISTE)
                r.fallo = FALLO_NINGUNO;
        } else {
            cabeceras.push_back("Content-Type: text/calendar; charset=utf-8");
            r = Pedir("PUT", e.url, cabeceras, e.texto);
        }
        if (r.fallo == FALLO_NINGUNO && (r.codigo < 200 || r.codigo > 299))
            r.fallo = FALLO_RESPUESTA;
        if (r.fallo == FALLO_NINGUNO)
            continue;
        fallos.push_back({&e, r.fallo, r.detalle});
        if (r.fallo == FALLO_INALCANZABLE || r.fallo == FALLO_TIEMPO || r.fallo == FALLO_CERTIFICADO
            || r.fallo == FALLO_CA_ILEGIBLE || r.fallo == FALLO_CREDENCIALES) {
            cortado = r.fallo;
            porque = r.detalle;
        }
    }
    return fallos;
}

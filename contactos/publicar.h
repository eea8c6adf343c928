// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping a CalDAV calendar equal to the record table: one birthday event per
// record, the events of the iCalendar export. What the calendar holds is read
// first and compared with the table; the plan is then the writes that make up
// the difference, each conditional on what was read (If-Match on the ETag, or
// If-None-Match: * for a new one). Events of other UIDs are never touched,
// nor anything but the calendar's direct members (contactos/dav/miembros.h).
#pragma once

#include "contactos/dav/http.h"
#include "contactos/dav/xml.h"

#include <string>
#include <vector>

enum tCambio { CAMBIO_AGREGAR, CAMBIO_REEMPLAZAR, CAMBIO_BORRAR };

struct tEscrituraDav {
    tCambio cambio;
    std::string url;       // of the event's resource, a direct member of the calendar
    std::string etag;      // as read, for If-Match ("" for a new one)
    std::string texto;     // the event to PUT
    std::string resumen;   // its SUMMARY, for the user
};

struct tPlan {
    tFallo fallo = FALLO_NINGUNO;   // reading the calendar failed
    std::string detalle;
    std::vector<tEscrituraDav> escrituras;
    int eventos = 0;             // of the table
    int iguales = 0;             // already there as they should be
    int ajenos = 0;              // other events of the calendar, left alone
    std::vector<int> omitidas;   // records whose date no calendar holds
    std::vector<std::string> fuera;         // hrefs listed that are no member of the calendar, left alone
    std::vector<std::string> sinEtiqueta;   // events of ours to change whose ETag is no entity-tag, left alone
};

// Reads the calendar at coleccion (an absolute URL ending in "/") and plans
// the writes that make it hold exactly the table's events.
tPlan PlanearPublicacion(const std::string& coleccion);
// The same plan from the calendar's resources as read.
tPlan PlanDeRecursos(const std::string& coleccion, const std::vector<tRecurso>& recursos);

struct tFalloEscritura {
    const tEscrituraDav* escritura;
    tFallo fallo;
    std::string detalle;
};

// Sends the plan's writes in order. After a failure of the connection itself
// the rest are not sent, and they fail with it.
std::vector<tFalloEscritura> AplicarPlan(const tPlan& plan);

// SPDX-License-Identifier: GPL-3.0-or-later
// The WebDAV requests that read (PROPFIND, REPORT) and their multistatus
// answers, for discovery, publishing and importing alike.
#pragma once

#include "contactos/dav/http.h"
#include "contactos/dav/xml.h"

#include <string>
#include <vector>

// PROPFIND with Depth 0 or 1 and the body given, following up to five
// redirects (each checked as a URL of its own). *final is where it answered.
tRespuesta Propfind(const std::string& url, int profundidad, const std::string& cuerpo, std::string* final);

// REPORT with Depth 1 and an XML body.
tRespuesta Reportar(const std::string& url, const std::string& cuerpo);

// The resources of a 207 answer into *recursos, its body then dropped; an
// answer that is not one gets FALLO_RESPUESTA. Returns r->fallo.
tFallo LeerRecursos(tRespuesta* r, std::vector<tRecurso>* recursos);
// The same, each resource handed to tomar as it is read (also before a
// failure shows).
tFallo LeerRecursos(tRespuesta* r, const std::function<void(tRecurso&)>& tomar);

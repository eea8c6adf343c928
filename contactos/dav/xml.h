// SPDX-License-Identifier: GPL-3.0-or-later
// The WebDAV multistatus reply (RFC 4918) as CalDAV and CardDAV servers send
// it to PROPFIND and REPORT: one entry per resource with the properties the
// client asks for, matched by namespace, not by prefix.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

struct tRecurso {
    std::string href;                // as the server wrote it, still percent-encoded
    int estado = 200;                // the response's own status, when it gives one
    bool coleccion = false;          // resourcetype: DAV: collection
    bool calendario = false;         //   CalDAV calendar
    bool libreta = false;            //   CardDAV addressbook
    bool eventos = true;             // supported-calendar-component-set names VEVENT, or says nothing
    std::string etag;                // getetag, quotes included
    std::string nombre;              // displayname
    std::string principal;           // current-user-principal's href
    std::string inicioCalendarios;   // calendar-home-set's first href
    std::string inicioLibretas;      // addressbook-home-set's first href
    std::string datos;               // calendar-data or address-data
};

// The resources of a multistatus document in n bytes (no NUL needed). False
// when the bytes are not one: not well-formed XML, a document type
// declaration (no server sends one, and entities could make it huge), or a
// root other than DAV: multistatus. Only properties of a propstat whose status
// is 2xx are taken; a response without href is left out.
bool LeerMultiestado(const char* datos, std::size_t n, std::vector<tRecurso>* recursos);
// The same, each resource handed to tomar (which may take it away) as it is
// read; resources before the point where the bytes prove not to be one
// were handed already.
bool LeerMultiestado(const char* datos, std::size_t n, const std::function<void(tRecurso&)>& tomar);

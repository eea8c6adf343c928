// SPDX-License-Identifier: GPL-3.0-or-later
// The WebDAV multistatus reader on any bytes as a server's reply: it says
// the same twice, and what it keeps is a resource with an href. Then the
// input's printable ASCII, escaped, is written into a well-formed reply as
// an href, an ETag, a display name and calendar data: the reader must give
// each back as it went in.
#include "contactos/dav/xml.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void Comprobar(bool bien, const char* que)
{
    if (!bien) {
        std::fprintf(stderr, "check failed: %s\n", que);
        std::abort();
    }
}

std::string Recortado(const std::string& s)
{
    std::size_t desde = s.find_first_not_of(" \t\r\n");
    return desde == std::string::npos ? "" : s.substr(desde, s.find_last_not_of(" \t\r\n") - desde + 1);
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n)
{
    const char* texto = reinterpret_cast<const char*>(datos);
    std::vector<tRecurso> una, otra;
    bool bien = LeerMultiestado(texto, n, &una);
    Comprobar(bien == LeerMultiestado(texto, n, &otra) && una.size() == otra.size(), "the same bytes read twice");
    Comprobar(bien || una.empty(), "a refused reply has no resources");
    for (std::size_t i = 0; i < una.size(); i++) {
        Comprobar(!una[i].href.empty(), "every resource has an href");
        Comprobar(una[i].href == otra[i].href && una[i].etag == otra[i].etag && una[i].datos == otra[i].datos,
                  "the same resources read twice");
    }

    std::string llano, escapado;
    for (std::size_t i = 0; i < n; i++) {
        char c = texto[i];
        if (c < 0x20 || c > 0x7E)
            continue;
        llano += c;
        escapado += c == '<' ? "&lt;" : c == '&' ? "&amp;" : c == '>' ? "&gt;" : std::string(1, c);
    }
    std::string respuesta = "<?xml version='1.0' encoding='utf-8'?>\n<x:multistatus xmlns:x='DAV:' "
                            "xmlns:c='urn:ietf:params:xml:ns:caldav'><x:response><x:href>/c/"
                            + escapado + "</x:href><x:propstat><x:prop><x:getetag>" + escapado
                            + "</x:getetag><x:displayname>" + escapado + "</x:displayname><c:calendar-data>" + escapado
                            + "</c:calendar-data></x:prop><x:status>HTTP/1.1 200 OK</x:status>"
                            + "</x:propstat></x:response></x:multistatus>";
    std::vector<tRecurso> r;
    Comprobar(LeerMultiestado(respuesta.data(), respuesta.size(), &r), "a well-formed reply is read");
    Comprobar(r.size() == 1, "one response, one resource");
    Comprobar(r[0].href == Recortado("/c/" + llano), "the href as written");
    Comprobar(r[0].etag == Recortado(llano) && r[0].nombre == Recortado(llano), "the ETag and name as written");
    Comprobar(r[0].datos == llano, "the calendar data as written");
    return 0;
}

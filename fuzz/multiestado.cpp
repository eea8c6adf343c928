// SPDX-License-Identifier: GPL-3.0-or-later
// The WebDAV multistatus reader on any bytes as a server's reply: it says
// the same twice, and what it keeps is a resource with an href. Then the
// input's printable ASCII, escaped, is written into a well-formed reply as
// an href, an ETag, a display name and calendar data: the reader must give
// each back as it went in. Both replies are then taken as a calendar's, each
// resource also holding an event of ours, and the publication plan made from
// them may name no URL outside the calendar, nor put into a header an ETag
// that could end it.
#include "comun/globales.h"
#include "contactos/dav/xml.h"
#include "contactos/publicar.h"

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

// Whether url is the calendar's URL and one segment, as a server takes it:
// no slash, escaped or not, and no dot segment.
bool Dentro(const std::string& calendario, const std::string& url)
{
    if (url.compare(0, calendario.size(), calendario) != 0 || url.size() == calendario.size())
        return false;
    std::string segmento;
    for (std::size_t i = calendario.size(); i < url.size(); i++) {
        char c = url[i];
        if (c == '%' && i + 2 < url.size()) {
            c = static_cast<char>(std::strtol(url.substr(i + 1, 2).c_str(), nullptr, 16));
            i += 2;
        }
        if (c == '/' || static_cast<unsigned char>(c) < 0x20)
            return false;
        segmento += c;
    }
    return segmento != "." && segmento != "..";
}

void ComprobarPlan(std::vector<tRecurso> recursos)
{
    const std::string Calendario = "http://127.0.0.1:5232/c/";
    for (int vez = 0; vez < 2; vez++) {
        tPlan plan = PlanDeRecursos(Calendario, recursos);
        for (const tEscrituraDav& e : plan.escrituras) {
            Comprobar(Dentro(Calendario, e.url), "every write is to a direct member of the calendar");
            Comprobar(e.etag.find_first_of(std::string("\r\n\0", 3)) == std::string::npos,
                      "no ETag that ends a header line");
        }
        // Then every resource as an event of ours that the table lacks.
        for (tRecurso& r : recursos)
            r.datos = "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:otro@zevizovozi\r\nSUMMARY:x\r\nEND:VEVENT\r\n"
                      "END:VCALENDAR\r\n";
    }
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

    // One record, so that the plan also adds an event.
    Regs = 0;
    Ficha[0] = tFicha{"Ana", "Sur", 5, 3, 1960};
    ComprobarPlan(una);
    ComprobarPlan(r);
    return 0;
}

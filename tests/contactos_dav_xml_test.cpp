// SPDX-License-Identifier: GPL-3.0-or-later
// The multistatus reader on replies written as servers write them: any
// prefix for a namespace, or a default one; properties of a failed propstat
// passed over; members that are gone; and what is no multistatus at all.
#include "contactos/dav/xml.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<tRecurso> Leer(const std::string& xml, bool esperado = true)
{
    std::vector<tRecurso> r;
    EXPECT_EQ(esperado, LeerMultiestado(xml.data(), xml.size(), &r)) << xml;
    return r;
}

}   // namespace

TEST(Multiestado, ElPrefijoNoImportaSinoElEspacioDeNombres)
{
    // The same reply three ways: prefixes of one server, another's, a default namespace.
    const char* const Formas[] = {
        "<d:multistatus xmlns:d='DAV:' xmlns:cal='urn:ietf:params:xml:ns:caldav'><d:response>"
        "<d:href>/ana/cumples/</d:href><d:propstat><d:prop><d:resourcetype><d:collection/><cal:calendar/>"
        "</d:resourcetype><d:displayname> Cumpleaños </d:displayname><cal:supported-calendar-component-set>"
        "<cal:comp name='VTODO'/><cal:comp name='VEVENT'/></cal:supported-calendar-component-set></d:prop>"
        "<d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response></d:multistatus>",
        "<?xml version='1.0'?><D:multistatus xmlns:D='DAV:'><D:response><D:href>/ana/cumples/</D:href>"
        "<D:propstat><D:prop><D:resourcetype><D:collection/><C:calendar xmlns:C='urn:ietf:params:xml:ns:caldav'/>"
        "</D:resourcetype><D:displayname>Cumpleaños</D:displayname></D:prop><D:status>HTTP/1.1 200 OK</D:status>"
        "</D:propstat></D:response></D:multistatus>",
        "<multistatus xmlns='DAV:'><response><href>\n  /ana/cumples/\n</href><propstat><prop><resourcetype>"
        "<collection/><calendar xmlns='urn:ietf:params:xml:ns:caldav'/></resourcetype>"
        "<displayname>Cumpleaños</displayname></prop><status>HTTP/1.1 200 OK</status></propstat></response>"
        "</multistatus>",
    };
    for (const char* xml : Formas) {
        std::vector<tRecurso> r = Leer(xml);
        ASSERT_EQ(1u, r.size()) << xml;
        EXPECT_EQ("/ana/cumples/", r[0].href);
        EXPECT_TRUE(r[0].coleccion && r[0].calendario && r[0].eventos) << xml;
        EXPECT_FALSE(r[0].libreta);
        EXPECT_EQ("Cumpleaños", r[0].nombre);
    }
    // A calendar element of another namespace is no calendar.
    std::vector<tRecurso> r = Leer("<multistatus xmlns='DAV:'><response><href>/x/</href><propstat><prop>"
                                   "<resourcetype><collection/><calendar/></resourcetype></prop>"
                                   "<status>HTTP/1.1 200 OK</status></propstat></response></multistatus>");
    ASSERT_EQ(1u, r.size());
    EXPECT_FALSE(r[0].calendario);
}

TEST(Multiestado, DescubrimientoEventosYMiembrosPerdidos)
{
    std::vector<tRecurso> r = Leer(
        "<d:multistatus xmlns:d='DAV:' xmlns:c='urn:ietf:params:xml:ns:caldav' "
        "xmlns:r='urn:ietf:params:xml:ns:carddav'>"
        // A principal: its home sets answered, the other properties not found.
        "<d:response><d:href>/ana/</d:href>"
        "<d:propstat><d:prop><d:current-user-principal><d:href>/principals/ana/</d:href></d:current-user-principal>"
        "<c:calendar-home-set><d:href>/cal/ana/</d:href><d:href>/otro/</d:href></c:calendar-home-set>"
        "<r:addressbook-home-set><d:href>https://nube.example.org/card/ana/</d:href></r:addressbook-home-set>"
        "</d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat>"
        "<d:propstat><d:prop><d:displayname>no</d:displayname><d:getetag>\"no\"</d:getetag></d:prop>"
        "<d:status>HTTP/1.1 404 Not Found</d:status></d:propstat></d:response>"
        // An event with its data: XML reads a bare CRLF as LF, a written CR stays.
        "<d:response><d:href>/cal/ana/cumples/a%40zevizovozi.ics</d:href><d:propstat><d:prop>"
        "<d:getetag>\"e-1\"</d:getetag><c:calendar-data>BEGIN:VCALENDAR\r\nEND:VCALENDAR&#13;\n</c:calendar-data>"
        "</d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response>"
        // A task list, and an address book with its card.
        "<d:response><d:href>/cal/ana/tareas/</d:href><d:propstat><d:prop><d:resourcetype><d:collection/>"
        "<c:calendar/></d:resourcetype><c:supported-calendar-component-set><c:comp name='VTODO'/>"
        "</c:supported-calendar-component-set></d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat>"
        "</d:response>"
        "<d:response><d:href>/card/ana/libreta/</d:href><d:propstat><d:prop><d:resourcetype><d:collection/>"
        "<r:addressbook/></d:resourcetype><r:address-data>BEGIN:VCARD\nEND:VCARD\n</r:address-data></d:prop>"
        "<d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response>"
        // A member that is gone, and a response without href.
        "<d:response><d:href>/cal/ana/cumples/viejo.ics</d:href><d:status>HTTP/1.1 404 Not Found</d:status>"
        "</d:response><d:response><d:status>HTTP/1.1 200 OK</d:status></d:response>"
        "</d:multistatus>");
    ASSERT_EQ(5u, r.size());
    EXPECT_EQ("/principals/ana/", r[0].principal);
    EXPECT_EQ("/cal/ana/", r[0].inicioCalendarios);
    EXPECT_EQ("https://nube.example.org/card/ana/", r[0].inicioLibretas);
    EXPECT_EQ("", r[0].nombre);
    EXPECT_EQ("", r[0].etag);
    EXPECT_FALSE(r[0].coleccion);
    EXPECT_EQ("/cal/ana/cumples/a%40zevizovozi.ics", r[1].href);
    EXPECT_EQ("\"e-1\"", r[1].etag);
    EXPECT_EQ("BEGIN:VCALENDAR\nEND:VCALENDAR\r\n", r[1].datos);
    EXPECT_TRUE(r[2].calendario);
    EXPECT_FALSE(r[2].eventos);
    EXPECT_TRUE(r[3].libreta);
    EXPECT_EQ("BEGIN:VCARD\nEND:VCARD\n", r[3].datos);
    EXPECT_EQ(404, r[4].estado);
    EXPECT_EQ(200, r[1].estado);
}

TEST(Multiestado, LoQueNoEsUnaRespuestaMultiestado)
{
    const std::string Malas[] = {
        "",
        "<html><body>502 Bad Gateway</body></html>",
        "<d:multistatus xmlns:d='DAV:'><d:response>",                        // cut short
        "<multistatus><response><href>/x</href></response></multistatus>",   // no namespace
        "<d:error xmlns:d='DAV:'><d:need-privileges/></d:error>",
        // Entities that would grow past any bound.
        ("<?xml version='1.0'?><!DOCTYPE m [<!ENTITY a 'aaaaaaaaaa'><!ENTITY b '&a;&a;&a;&a;&a;&a;&a;&a;'>]>"
         "<m:multistatus xmlns:m='DAV:'><m:response><m:href>&b;</m:href></m:response></m:multistatus>"),
        std::string("\xEF\xBB\xBF\x00\x01garbage\xFF", 13),
    };
    for (const std::string& xml : Malas) {
        std::vector<tRecurso> r = Leer(xml, false);
        EXPECT_TRUE(r.empty()) << xml;
    }
    // An empty calendar is a good answer with nothing in it.
    EXPECT_TRUE(Leer("<multistatus xmlns='DAV:'/>").empty());
}

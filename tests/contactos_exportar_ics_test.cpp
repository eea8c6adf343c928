// SPDX-License-Identifier: GPL-3.0-or-later
// The iCalendar file read back by libical's own parser as a calendar program
// reads it: one yearly all-day event per person whose occurrences fall on the
// birthday (29 February included), UIDs stable from one export to the next,
// dates no calendar holds left out.
#include "comun/globales.h"
#include "contactos/exportacion.h"
#include "platform/os/os.h"
#include "tests/apoyo_datos.h"
#include "tests/contactos_prueba.h"

#include <gtest/gtest.h>
#include <libical/ical.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

class Exportacion : public ConHoyFijo { };

struct Evento {
    std::string uid, resumen;
    std::vector<std::string> fechas;   // occurrences in 2023..2028, "aaaa-mm-dd"
};

// Takes the occurrences that begin in 2023..2028: libical also hands over the
// one before, since it counts an all-day event's span to the end of its DTEND.
void Anotar(icalcomponent*, icaltime_span* tramo, void* datos)
{
    icaltimetype t = icaltime_from_timet_with_zone(tramo->start, 1, icaltimezone_get_utc_timezone());
    if (t.year < 2023 || t.year > 2028)
        return;
    char texto[16];
    std::snprintf(texto, sizeof texto, "%04d-%02d-%02d", t.year, t.month, t.day);
    static_cast<std::vector<std::string>*>(datos)->push_back(texto);
}

// The events of an iCalendar text, as a calendar program would show them.
std::vector<Evento> Eventos(const std::string& ics)
{
    std::vector<Evento> r;
    icalcomponent* cal = icalparser_parse_string(ics.c_str());
    EXPECT_NE(nullptr, cal);
    if (cal == nullptr)
        return r;
    EXPECT_EQ(ICAL_VCALENDAR_COMPONENT, icalcomponent_isa(cal));
    EXPECT_EQ(0, icalcomponent_count_errors(cal));
    EXPECT_EQ(1, icalrestriction_check(cal));
    icaltimetype desde = icaltime_from_string("20230101T000000Z");
    icaltimetype hasta = icaltime_from_string("20290101T000000Z");
    for (icalcomponent* e = icalcomponent_get_first_component(cal, ICAL_VEVENT_COMPONENT); e != nullptr;
         e = icalcomponent_get_next_component(cal, ICAL_VEVENT_COMPONENT)) {
        Evento ev{icalcomponent_get_uid(e), icalcomponent_get_summary(e), {}};
        EXPECT_EQ(1, icalcomponent_get_dtstart(e).is_date) << ev.resumen;
        icalcomponent_foreach_recurrence(e, desde, hasta, Anotar, &ev.fechas);
        r.push_back(ev);
    }
    icalcomponent_free(cal);
    return r;
}

}   // namespace

TEST_F(Exportacion, UnEventoAnualPorPersonaQueCaeEnSuCumpleanios)
{
    CargarTabla({
        Persona("Lía", "Bisiesto", 29, 2, 2000),
        Persona("Ana", "Sur", 5, 3, 1960),
        Persona("", "Solo Apellidos", 31, 12, 1999),
        Persona("Niña, la", "O'Neil; Díaz \\ Uno", 1, 1, 2024),
        Persona("", "", 1, 1, 2024),
    });   // the last with no names, as the edit dialog allows
    std::vector<Evento> ev = Eventos(ExportarCalendario().texto);
    ASSERT_EQ(5u, ev.size());
    EXPECT_EQ("Cumpleaños de Lía Bisiesto", ev[0].resumen);
    // On the 60th day of the year, as the next-days report counts it.
    EXPECT_EQ(
        std::vector<std::string>({"2023-03-01", "2024-02-29", "2025-03-01", "2026-03-01", "2027-03-01", "2028-02-29"}),
        ev[0].fechas);
    EXPECT_EQ("Cumpleaños de Ana Sur", ev[1].resumen);
    EXPECT_EQ(
        std::vector<std::string>({"2023-03-05", "2024-03-05", "2025-03-05", "2026-03-05", "2027-03-05", "2028-03-05"}),
        ev[1].fechas);
    EXPECT_EQ("Cumpleaños de Solo Apellidos", ev[2].resumen);
    EXPECT_EQ(
        std::vector<std::string>({"2023-12-31", "2024-12-31", "2025-12-31", "2026-12-31", "2027-12-31", "2028-12-31"}),
        ev[2].fechas);
    EXPECT_EQ("Cumpleaños de Niña, la O'Neil; Díaz \\ Uno", ev[3].resumen);
    EXPECT_EQ(std::vector<std::string>({"2024-01-01", "2025-01-01", "2026-01-01", "2027-01-01", "2028-01-01"}),
              ev[3].fechas);
    EXPECT_EQ("Cumpleaños (sin nombre)", ev[4].resumen);
}

TEST_F(Exportacion, LosUidSeRepitenEntreExportacionesYNoEntreFichas)
{
    CargarTabla({
        Persona("Ana", "Sur", 5, 3, 1960),
        Persona("Ana", "Sur", 5, 3, 1960),   // the same person twice
        Persona("Ana", "Sur", 5, 3, 1961),
        Persona("Ana", "Sures", 5, 3, 1960),
        Persona("Anas", "Ur", 5, 3, 1960),
    });
    Ficha[0].Nom[20] = 'x';   // bytes after the NUL mean nothing
    std::vector<Evento> primera = Eventos(ExportarCalendario().texto);
    Ficha[0].Nom[20] = 'y';
    std::vector<Evento> segunda = Eventos(ExportarCalendario().texto);
    ASSERT_EQ(5u, primera.size());
    ASSERT_EQ(5u, segunda.size());
    std::set<std::string> distintos;
    for (std::size_t i = 0; i < primera.size(); i++) {
        EXPECT_EQ(primera[i].uid, segunda[i].uid);
        distintos.insert(primera[i].uid);
    }
    EXPECT_EQ(5u, distintos.size());
}

TEST_F(Exportacion, LasFechasQueNoExistenSeOmiten)
{
    CargarTabla({Persona("Ana", "Sur", 5, 3, 1960)});
    PonerFicha(1, "Mal", "Dia", 30, 2, 1990);
    PonerFicha(2, "Mal", "Mes", 1, 13, 1990);
    PonerFicha(3, "Mal", "Signo", -3, 1, 1990);
    PonerFicha(4, "Bien", "Futura", 1, 1, 2090);
    Regs = 4;
    tExportacion r = ExportarCalendario();
    EXPECT_EQ(2, r.escritas);
    EXPECT_EQ(std::vector<int>({1, 2, 3}), r.omitidas);
    std::vector<Evento> ev = Eventos(r.texto);
    ASSERT_EQ(2u, ev.size());
    EXPECT_EQ("Cumpleaños de Ana Sur", ev[0].resumen);
    EXPECT_EQ("Cumpleaños de Bien Futura", ev[1].resumen);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The iCalendar file, built with libical: one all-day event a year for each
// person, from the date of birth on. A birthday on 29 February falls on the
// 60th day of every year, which is 29 February in leap years and 1 March in
// the others, as the next-days report counts it.
#include "contactos/exportacion.h"

#include "contactos/contacto.h"

#include <libical/ical.h>

#include <cstdlib>

namespace {

// Builds iCalendar text from the record table through libical. Evento makes the VEVENT of one
// record, NuevoCalendario the VCALENDAR around it, and TextoDe serialises the calendar and frees
// it. ExportarCalendario puts the events into one named calendar, while EventosCumple wraps each
// in a calendar of its own. Both take their UIDs from UidsDeLaTabla, whose list is indexed like
// Ficha.
icaltimetype Dia(int dia, int mes, int anio)
{
    icaltimetype t = icaltime_null_date();
    t.year = anio;
    t.month = mes;
    t.day = dia;
    return t;
}

// Adding a property hands it over to the component, so nothing is freed here; the caller owns the
// returned event until it adds it to a calendar. The date must already have passed
// FechaDeCalendario.
icalcomponent* Evento(const tFicha& f, const char* uid, icaltimetype ahora)
{
    icalcomponent* e = icalcomponent_new_vevent();
    icalcomponent_add_property(e, icalproperty_new_uid(uid));
    icalcomponent_add_property(e, icalproperty_new_dtstamp(ahora));
    icaltimetype inicio = Dia(f.FDia, f.FMes, f.FAnio);
    icaltimetype fin = inicio;
    // DTEND is exclusive, so a one-day event ends on the next day. The adjustment carries over
    // months and years: 31 December 1990 gives 1 January 1991.
    icaltime_adjust(&fin, 1, 0, 0, 0);
    icalcomponent_add_property(e, icalproperty_new_dtstart(inicio));
    icalcomponent_add_property(e, icalproperty_new_dtend(fin));
    // January's 31 days plus 29 make day 60, so the start date itself fits the rule; in a common
    // year February ends at day 59.
    bool bisiesto = f.FMes == 2 && f.FDia == 29;
    icalcomponent_add_property(e, icalproperty_new_rrule(icalrecurrencetype_from_string(
                                      bisiesto ? "FREQ=YEARLY;BYYEARDAY=60" : "FREQ=YEARLY")));
    std::string nombre = NombreCompleto(f);
    std::string resumen = nombre.empty() ? std::string("Cumpleaños ") + FnSinNombre : "Cumpleaños de " + nombre;
    icalcomponent_add_property(e, icalproperty_new_summary(resumen.c_str()));
    // A transparent event does not mark the person as busy that day.
    icalcomponent_add_property(e, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
    return e;
}

icalcomponent* NuevoCalendario()
{
    icalcomponent* cal = icalcomponent_new_vcalendar();
    icalcomponent_add_property(cal, icalproperty_new_version("2.0"));
    icalcomponent_add_property(cal, icalproperty_new_prodid(IdProducto));
    icalcomponent_add_property(cal, icalproperty_new_calscale("GREGORIAN"));
    return cal;
}

// Consumes the calendar: it is freed here together with its events, so the caller must not touch
// it afterwards. The _r call returns a buffer that the caller has to free.
std::string TextoDe(icalcomponent* cal)
{
    char* texto = icalcomponent_as_ical_string_r(cal);
    std::string r = texto != nullptr ? texto : "";
    std::free(texto);
    icalcomponent_free(cal);
    return r;
}

}   // namespace

tExportacion ExportarCalendario()
{
    tExportacion r;
    icalcomponent* cal = NuevoCalendario();
    // For an X- property the constructor takes only the value; its name has to be set separately.
    icalproperty* nombre = icalproperty_new_x("Cumpleaños");
    icalproperty_set_x_name(nombre, "X-WR-CALNAME");
    icalcomponent_add_property(cal, nombre);

    // Taken once, so the events of one export share the same DTSTAMP, in UTC as iCalendar
    // requires.
    icaltimetype ahora = icaltime_current_time_with_zone(icaltimezone_get_utc_timezone());
    std::vector<std::string> uids = UidsDeLaTabla();
    for (int i = 0; i <= Regs && i < MAXFICHAS; i++) {
        if (!FechaDeCalendario(Ficha[i])) {
            r.omitidas.push_back(i);
            continue;
        }
        icalcomponent_add_component(cal, Evento(Ficha[i], uids[i].c_str(), ahora));
        r.escritas++;
    }
    r.texto = TextoDe(cal);
    return r;
}

std::vector<tEventoCumple> EventosCumple(std::vector<int>* omitidas)
{
    std::vector<tEventoCumple> r;
    icaltimetype ahora = icaltime_current_time_with_zone(icaltimezone_get_utc_timezone());
    std::vector<std::string> uids = UidsDeLaTabla();
    for (int i = 0; i <= Regs && i < MAXFICHAS; i++) {
        // An empty UID marks a record that fails FechaDeCalendario, so this skips the same records
        // as ExportarCalendario.
        if (uids[i].empty()) {
            // Indexes are appended without clearing the vector, which must not be null.
            omitidas->push_back(i);
            continue;
        }
        icalcomponent* cal = NuevoCalendario();
        icalcomponent_add_component(cal, Evento(Ficha[i], uids[i].c_str(), ahora));
        r.push_back({uids[i], TextoDe(cal)});
    }
    return r;
}

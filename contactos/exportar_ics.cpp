// The iCalendar file, built with libical: one all-day event a year for each
// person, from the date of birth on. A birthday on 29 February falls on the
// 60th day of every year, which is 29 February in leap years and 1 March in
// the others, as the next-days report counts it. The UID comes from the
// record's names and date, so exporting again gives the same UIDs and a
// calendar that imports the file updates its events instead of doubling them.
#include "contactos/exportacion.h"

#include "comun/cadenas.h"

#include <libical/ical.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

// FNV-1a over the names up to their NUL and the date.
uint64_t Huella(const tFicha& f)
{
    uint64_t h = 14695981039346656037ull;
    auto agregar = [&h](const void* datos, std::size_t n) {
        for (std::size_t i = 0; i < n; i++) {
            h ^= static_cast<const unsigned char*>(datos)[i];
            h *= 1099511628211ull;
        }
    };
    agregar(f.Nom, LargoCampo(f.Nom, 32));
    agregar("", 1);
    agregar(f.Ape, LargoCampo(f.Ape, 32));
    agregar("", 1);
    unsigned char fecha[6] = {static_cast<unsigned char>(f.FDia),
                              static_cast<unsigned char>(f.FMes),
                              static_cast<unsigned char>(f.FAnio & 0xFF),
                              static_cast<unsigned char>((f.FAnio >> 8) & 0xFF),
                              static_cast<unsigned char>((f.FAnio >> 16) & 0xFF),
                              static_cast<unsigned char>((f.FAnio >> 24) & 0xFF)};
    agregar(fecha, sizeof fecha);
    return h;
}

icaltimetype Dia(int dia, int mes, int anio)
{
    icaltimetype t = icaltime_null_date();
    t.year = anio;
    t.month = mes;
    t.day = dia;
    return t;
}

icalcomponent* Evento(const tFicha& f, const char* uid, icaltimetype ahora)
{
    icalcomponent* e = icalcomponent_new_vevent();
    icalcomponent_add_property(e, icalproperty_new_uid(uid));
    icalcomponent_add_property(e, icalproperty_new_dtstamp(ahora));
    icaltimetype inicio = Dia(f.FDia, f.FMes, f.FAnio);
    icaltimetype fin = inicio;
    icaltime_adjust(&fin, 1, 0, 0, 0);
    icalcomponent_add_property(e, icalproperty_new_dtstart(inicio));
    icalcomponent_add_property(e, icalproperty_new_dtend(fin));
    bool bisiesto = f.FMes == 2 && f.FDia == 29;
    icalcomponent_add_property(e, icalproperty_new_rrule(icalrecurrencetype_from_string(
                                      bisiesto ? "FREQ=YEARLY;BYYEARDAY=60" : "FREQ=YEARLY")));
    std::string resumen = "Cumpleaños de " + NombreCompleto(f);
    icalcomponent_add_property(e, icalproperty_new_summary(resumen.c_str()));
    icalcomponent_add_property(e, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
    return e;
}

}   // namespace

tExportacion ExportarCalendario()
{
    tExportacion r;
    icalcomponent* cal = icalcomponent_new_vcalendar();
    icalcomponent_add_property(cal, icalproperty_new_version("2.0"));
    icalcomponent_add_property(cal, icalproperty_new_prodid("-//Zevizovozi//festin-contactos//ES"));
    icalcomponent_add_property(cal, icalproperty_new_calscale("GREGORIAN"));
    icalproperty* nombre = icalproperty_new_x("Cumpleaños");
    icalproperty_set_x_name(nombre, "X-WR-CALNAME");
    icalcomponent_add_property(cal, nombre);

    icaltimetype ahora = icaltime_current_time_with_zone(icaltimezone_get_utc_timezone());
    std::map<uint64_t, int> vistas;   // records with the same names and date get -2, -3...
    for (int i = 0; i <= Regs && i < MAXFICHAS; i++) {
        if (!FechaDeCalendario(Ficha[i])) {
            r.omitidas.push_back(i);
            continue;
        }
        uint64_t h = Huella(Ficha[i]);
        int vez = ++vistas[h];
        char uid[64];
        std::snprintf(uid, sizeof uid, vez == 1 ? "%016llx@zevizovozi" : "%016llx-%d@zevizovozi",
                      static_cast<unsigned long long>(h), vez);
        icalcomponent_add_component(cal, Evento(Ficha[i], uid, ahora));
        r.escritas++;
    }
    char* texto = icalcomponent_as_ical_string_r(cal);
    r.texto = texto != nullptr ? texto : "";
    std::free(texto);
    icalcomponent_free(cal);
    return r;
}

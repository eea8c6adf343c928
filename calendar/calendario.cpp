// SPDX-License-Identifier: GPL-3.0-or-later
// Gregorian month lengths, the Spanish weekday and month names, and the
// weekday of a day counted from the Sunday that opens its week.
#include "calendar/calendario.h"

#include "comun/cadenas.h"
#include "platform/cp850.h"

// Holds the calendar rules as table lookups and small calculations that keep no state between
// calls. The weekday of a date comes from its distance to a known Sunday, which needs the month
// length when the week crosses into a new month. Stepping functions change the caller's month and
// year in place.
static const char* const NombresDias[7] = {
    "Domingo"_850, "Lunes"_850, "Martes"_850, "Miercoles"_850, "Jueves"_850, "Viernes"_850, "Sábado"_850,
};

static const char* const PrefijosMeses[12] = {
    "Enero de "_850,   "Febrero de "_850,    "Marzo de "_850,   "Abril de "_850,
    "Mayo de "_850,    "Junio de "_850,      "Julio de "_850,   "Agosto de "_850,
    "Septiembre de "_850, "Octubre de "_850, "Noviembre de "_850, "Diciembre de "_850,
};

// Gives 0 for a month outside 1 to 12. Century years are leap only when divisible by 400: February
// has 28 days in 1900 and 29 in 2000.
char DiasMes(char DMMes, int DMAnio)
{
    switch (DMMes) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12:
        return 31;
    case 4: case 6: case 9: case 11:
        return 30;
    case 2:
        return (DMAnio % 4 == 0 && DMAnio % 100 != 0) || DMAnio % 400 == 0 ? 29 : 28;
    default:
        return 0;
    }
}

const char* NombreDiaSemana(int NroDia)
{
    // Compared unsigned, so negative indexes fall outside as well.
    if (static_cast<unsigned>(NroDia) > 6)
        return "ERROR";
    return NombresDias[NroDia];
}

const char* DiaSemana(char DSDia, char DomDia, char DomMes, int DomAnio)
{
    // A Sunday with a higher day number lies in the previous month, so DomMes and DomAnio must be
    // the Sunday's own. For 1 March 1996 with Sunday 25 February: 1 + 29 - 25 = 5, "Viernes".
    int desplazamiento = DomDia <= DSDia ? DSDia - DomDia : DSDia + DiasMes(DomMes, DomAnio) - DomDia;
    return NombreDiaSemana(desplazamiento);
}

tTexto NombreMes(char NMMes, int NMAnio)
{
    tTexto t {};
    // Outside 1 to 12 no prefix is copied, so the year is appended to an empty text.
    if (NMMes >= 1 && NMMes <= 12)
        CopiarTexto(t.c, sizeof t.c, PrefijosMeses[NMMes - 1]);
    AgregarEntero(t.c, sizeof t.c, NMAnio);
    return t;
}

void PasarMesSiguiente(signed char* mes, int* anio)
{
    // December 1996 becomes January 1997; a day kept beside them is not adjusted to the new
    // month's length.
    if (*mes < 12) {
        (*mes)++;
    } else {
        *mes = 1;
        (*anio)++;
    }
}

void PasarMesAnterior(signed char* mes, int* anio)
{
    if (*mes > 1) {
        (*mes)--;
    } else {
        *mes = 12;
        (*anio)--;
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The check of a date of birth against today and the calendar.
#include "calendar/validez.h"

#include "calendar/calendario.h"
#include "comun/globales.h"

bool FechaNacimientoValida(long dia, long mes, long anio)
{
    long hoyAnio = static_cast<long>(Fecha.year);
    bool noFutura = anio < hoyAnio || (anio == hoyAnio && mes < Fecha.month)
                    || (anio == hoyAnio && mes == Fecha.month && dia <= Fecha.day);
    return noFutura && anio >= 1900 && mes >= 1 && mes <= 12 && dia >= 1
           && dia <= DiasMes(static_cast<char>(mes), static_cast<int>(anio));
}

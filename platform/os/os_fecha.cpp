// SPDX-License-Identifier: GPL-3.0-or-later
// Today's local date with its weekday, from the host clock, or the date a test
// fixed with OsFijarHoy.
#include "platform/os/os_interno.h"

#include <ctime>

static bool HoyFijo = false;
static dosdate_t Fijado;

// Weekday of a Gregorian date, 0 Sunday .. 6 Saturday.
static unsigned char DiaDeLaSemana(int dia, int mes, int anio)
{
    static const int Desplazamiento[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    if (mes < 3)
        anio--;
    long long d = anio + anio / 4 - anio / 100 + anio / 400 + Desplazamiento[(mes - 1) % 12] + dia;
    return static_cast<unsigned char>(((d % 7) + 7) % 7);
}

// Contract: fills *fecha with today's local date and its weekday; with a date
// fixed by OsFijarHoy, that date instead.
void OsHoy(dosdate_t* fecha)
{
    if (HoyFijo) {
        *fecha = Fijado;
        return;
    }
    std::time_t ahora = OsLlamadas.reloj(nullptr);
    std::tm local {};
    OsLlamadas.horaLocal(&ahora, &local);
    fecha->day = static_cast<unsigned char>(local.tm_mday);
    fecha->month = static_cast<unsigned char>(local.tm_mon + 1);
    fecha->year = static_cast<unsigned int>(local.tm_year + 1900);
    fecha->dayofweek = static_cast<unsigned char>(local.tm_wday);
}

// Contract: from now on OsHoy gives dia/mes/anio with its computed weekday;
// anio 0 (or a month outside 1..12) returns to the clock.
void OsFijarHoy(int dia, int mes, int anio)
{
    HoyFijo = anio != 0 && mes >= 1 && mes <= 12;
    if (!HoyFijo)
        return;
    Fijado.day = static_cast<unsigned char>(dia);
    Fijado.month = static_cast<unsigned char>(mes);
    Fijado.year = static_cast<unsigned int>(anio);
    Fijado.dayofweek = DiaDeLaSemana(dia, mes, anio);
}

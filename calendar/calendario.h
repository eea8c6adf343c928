// SPDX-License-Identifier: GPL-3.0-or-later
// Month lengths, weekday and month names, the weekday of a day within a week
// whose Sunday is known, and stepping a month back or forward.
#pragma once

#include "calendar/textos.h"

char DiasMes(char DMMes, int DMAnio);
const char* NombreDiaSemana(int NroDia);
const char* DiaSemana(char DSDia, char DomDia, char DomMes, int DomAnio);
tTexto NombreMes(char NMMes, int NMAnio);

// The month after or before (mes, anio): after December comes January of the
// next year, before January December of the year before. From a month
// number outside 1..12 a walk still enters the calendar in a bounded number
// of steps.
void PasarMesSiguiente(signed char* mes, int* anio);
void PasarMesAnterior(signed char* mes, int* anio);

// Month lengths, weekday and month names, the weekday of a day within a week
// whose Sunday is known.
#pragma once

#include "calendar/textos.h"

char DiasMes(char DMMes, int DMAnio);
const char* NombreDiaSemana(int NroDia);
const char* DiaSemana(char DSDia, char DomDia, char DomMes, int DomAnio);
tTexto NombreMes(char NMMes, int NMAnio);

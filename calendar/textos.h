// SPDX-License-Identifier: GPL-3.0-or-later
// Texts of a date, a sort key, the shown record's position and the shown
// person's age. Each returns its text by value in a fixed buffer.
#pragma once

#include "comun/cadenas.h"

struct tTexto {
    char c[40];
};

tTexto Fecha2Txt(char FTDia, char FTMes, int FTAnio);
tTexto Fecha2Ord(int i);
tTexto ResFicha();
tTexto ResEdad();

// The same texts written on: a date as Fecha2Txt gives it, and an age as the
// program writes it, "1 año", "36 años" (the plural only above 1).
void EscribirFecha(tEscritura* e, int Dia, int Mes, long long Anio);
void EscribirEdad(tEscritura* e, long long edad);

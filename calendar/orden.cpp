// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the record table in ascending order of the month-day-year key by
// moving one record past its neighbours.
#include "calendar/orden.h"

#include "calendar/textos.h"
#include "comun/globales.h"

#include <cstring>

static int CompararClaves(int a, int b)
{
    return std::strcmp(Fecha2Ord(a).c, Fecha2Ord(b).c);
}

static void Intercambiar(int a, int b)
{
    tFicha temporal = Ficha[a];
    Ficha[a] = Ficha[b];
    Ficha[b] = temporal;
}

int UbicarFicha(int i)
{
    while (i > 0 && CompararClaves(i, i - 1) < 0) {
        Intercambiar(i, i - 1);
        i--;
    }
    while (i < Regs && CompararClaves(i, i + 1) > 0) {
        Intercambiar(i, i + 1);
        i++;
    }
    return i;
}

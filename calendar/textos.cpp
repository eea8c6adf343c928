// SPDX-License-Identifier: GPL-3.0-or-later
// The short texts of dates and of the record table's state: day/month/year,
// the month-day-year sort key, "Actual/Total" and the shown person's age.
#include "calendar/textos.h"

#include "comun/cadenas.h"
#include "comun/globales.h"
#include "platform/cp850.h"

// A two-digit field: one leading "0" below 10.
static void EscribirDosCifras(tEscritura* e, int valor)
{
    if (valor < 10)
        EscribirTexto(e, "0");
    EscribirEntero(e, valor);
}

void EscribirFecha(tEscritura* e, int Dia, int Mes, long long Anio)
{
    EscribirDosCifras(e, Dia);
    EscribirTexto(e, "/");
    EscribirDosCifras(e, Mes);
    EscribirTexto(e, "/");
    EscribirEntero(e, Anio);
}

tTexto Fecha2Txt(char FTDia, char FTMes, int FTAnio)
{
    tTexto t {};
    tEscritura e = EmpezarEscritura(t.c, sizeof t.c);
    EscribirFecha(&e, FTDia, FTMes, FTAnio);
    return t;
}

tTexto Fecha2Ord(int i)
{
    tTexto t {};
    if (i < 0 || i >= MAXFICHAS)
        return t;
    tEscritura e = EmpezarEscritura(t.c, sizeof t.c);
    EscribirDosCifras(&e, Ficha[i].FMes);
    EscribirDosCifras(&e, Ficha[i].FDia);
    EscribirEntero(&e, Ficha[i].FAnio);
    return t;
}

tTexto ResFicha()
{
    tTexto t {};
    AgregarEntero(t.c, sizeof t.c, FichaActual + 1LL, 3);
    AgregarTexto(t.c, sizeof t.c, "/");
    AgregarEntero(t.c, sizeof t.c, Regs + 1LL, 3);
    return t;
}

void EscribirEdad(tEscritura* e, long long edad)
{
    EscribirEntero(e, edad);
    EscribirTexto(e, " año"_850);
    if (edad > 1)
        EscribirTexto(e, "s");
}

tTexto ResEdad()
{
    tTexto t {};
    if (FichaActual < 0 || FichaActual >= MAXFICHAS)
        return t;
    const tFicha& f = Ficha[FichaActual];
    // Wide enough for any year of birth that a data file may hold.
    long long EdadActual = static_cast<long long>(Fecha.year) - f.FAnio;
    if (Fecha.month < f.FMes || (Fecha.month == f.FMes && Fecha.day < f.FDia))
        EdadActual--;
    tEscritura e = EmpezarEscritura(t.c, sizeof t.c);
    EscribirEdad(&e, EdadActual);
    return t;
}

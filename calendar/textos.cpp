// The short texts of dates and of the record table's state: day/month/year,
// the month-day-year sort key, "Actual/Total" and the shown person's age.
#include "calendar/textos.h"

#include "comun/cadenas.h"
#include "comun/globales.h"
#include "platform/cp850.h"

// A two-digit field: one leading "0" below 10.
static void AgregarDosCifras(char* destino, std::size_t tam, int valor)
{
    if (valor < 10)
        AgregarTexto(destino, tam, "0");
    AgregarEntero(destino, tam, valor);
}

tTexto Fecha2Txt(char FTDia, char FTMes, int FTAnio)
{
    tTexto t {};
    AgregarDosCifras(t.c, sizeof t.c, FTDia);
    AgregarTexto(t.c, sizeof t.c, "/");
    AgregarDosCifras(t.c, sizeof t.c, FTMes);
    AgregarTexto(t.c, sizeof t.c, "/");
    AgregarEntero(t.c, sizeof t.c, FTAnio);
    return t;
}

tTexto Fecha2Ord(int i)
{
    tTexto t {};
    if (i < 0 || i >= MAXFICHAS)
        return t;
    AgregarDosCifras(t.c, sizeof t.c, Ficha[i].FMes);
    AgregarDosCifras(t.c, sizeof t.c, Ficha[i].FDia);
    AgregarEntero(t.c, sizeof t.c, Ficha[i].FAnio);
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

bool AgregarEdad(char* destino, std::size_t tam, long long edad)
{
    return AgregarEntero(destino, tam, edad) && AgregarTexto(destino, tam, " año"_850) &&
           (edad <= 1 || AgregarTexto(destino, tam, "s"));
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
    AgregarEdad(t.c, sizeof t.c, EdadActual);
    return t;
}

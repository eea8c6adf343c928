// Birthdays of the month: everybody born in the reference month, in table
// order, with the day, whether it is past or to come, and the age.
#include "calendar/calendario.h"
#include "comun/cadenas.h"
#include "comun/globales.h"
#include "platform/cp850.h"
#include "reports/consulta.h"

int FestinAniosMes()
{
    char Titulo[LARGO_TITULO];
    CopiarTexto(Titulo, sizeof Titulo, "Zevizovozi del Mes de "_850);
    AgregarTexto(Titulo, sizeof Titulo, NombreMes(MesFestinDlg, AnioFestinDlg).c);
    HWND Lista = EmpezarConsulta(Titulo);

    int NroCump = 0;
    // The table is in date order: no record after the reference month can match.
    for (FichaActual = 0; FichaActual <= Regs && Ficha[FichaActual].FMes <= MesFestinDlg; FichaActual++) {
        const tFicha* f = &Ficha[FichaActual];
        if (f->FMes != MesFestinDlg || !CumplePosible(f))
            continue;
        long long Edad = static_cast<long long>(AnioFestinDlg) - f->FAnio;
        if (Edad < 0)
            continue;
        int ConHoy = CompararFechas(AnioFestinDlg, MesFestinDlg, f->FDia, Fecha.year, Fecha.month, Fecha.day);
        char Linea[LARGO_LINEA] = "";
        AgregarNombre(Linea, sizeof Linea, f);
        AgregarEdadFestin(Linea, sizeof Linea, Edad, ConHoy);
        if (ConHoy == 0) {
            AgregarTexto(Linea, sizeof Linea, " hoy");
        } else {
            AgregarTexto(Linea, sizeof Linea, " el día "_850);
            AgregarEntero(Linea, sizeof Linea, f->FDia);
        }
        AgregarLinea(Lista, NroCump, Linea);
        NroCump++;
    }
    TerminarConsulta(Lista);
    return NroCump;
}

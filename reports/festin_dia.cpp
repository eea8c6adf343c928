// Birthdays of the day: everybody born on the reference day and month, with
// the age reached that day, the youngest at the top.
#include "calendar/textos.h"
#include "comun/cadenas.h"
#include "comun/globales.h"
#include "platform/cp850.h"
#include "reports/consulta.h"

int FestinAniosDia()
{
    char Titulo[LARGO_TITULO];
    CopiarTexto(Titulo, sizeof Titulo, "Zevizovozi del Día "_850);
    AgregarTexto(Titulo, sizeof Titulo, Fecha2Txt(DiaFestinDlg, MesFestinDlg, AnioFestinDlg).c);
    HWND Lista = EmpezarConsulta(Titulo);

    int NroCump = 0;
    // The table is in date order: no record after the reference month can match.
    for (FichaActual = 0; FichaActual <= Regs && Ficha[FichaActual].FMes <= MesFestinDlg; FichaActual++) {
        const tFicha* f = &Ficha[FichaActual];
        if (f->FMes != MesFestinDlg || f->FDia != DiaFestinDlg)
            continue;
        long long Edad = static_cast<long long>(AnioFestinDlg) - f->FAnio;
        if (Edad < 0)
            continue;
        char Linea[LARGO_LINEA] = "";
        AgregarNombre(Linea, sizeof Linea, f);
        if (f->FAnio == static_cast<long long>(Fecha.year) && AnioFestinDlg == static_cast<long long>(Fecha.year)) {
            AgregarTexto(Linea, sizeof Linea, " nació hoy"_850);
        } else {
            AgregarTexto(Linea, sizeof Linea, " festin ");
            AgregarEdad(Linea, sizeof Linea, Edad);
        }
        // Each line goes to the top: the most recent birth year ends first.
        AgregarLinea(Lista, 0, Linea);
        NroCump++;
    }
    TerminarConsulta(Lista);
    return NroCump;
}

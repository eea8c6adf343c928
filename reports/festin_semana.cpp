// Birthdays of the week from the reference Sunday to the Saturday after it,
// also across a month's or the year's end: weekday and date, past or to
// come, and the age.
#include "calendar/calendario.h"
#include "calendar/textos.h"
#include "comun/cadenas.h"
#include "comun/globales.h"
#include "platform/cp850.h"
#include "reports/consulta.h"

int FestinAniosSemana()
{
    HWND Lista = EmpezarConsultaRango("Zevizovozi de la Semana del "_850, 6, " al ");

    int NroCump = 0;
    for (FichaActual = 0; FichaActual <= Regs; FichaActual++) {
        const tFicha* f = &Ficha[FichaActual];
        if (!CumplePosible(f) || !EnRangoFestin(f->FMes, f->FDia))
            continue;
        int AnioCumple = f->FMes == MesFestinDlg ? AnioFestinDlg : AnioFinal;
        long long Edad = static_cast<long long>(AnioCumple) - f->FAnio;
        if (Edad < 0)
            continue;
        int ConHoy = CompararFechas(AnioCumple, f->FMes, f->FDia, Fecha.year, Fecha.month, Fecha.day);
        char Linea[LARGO_LINEA] = "";
        AgregarNombre(Linea, sizeof Linea, f);
        AgregarEdadFestin(Linea, sizeof Linea, Edad, ConHoy);
        if (ConHoy == 0) {
            AgregarTexto(Linea, sizeof Linea, " hoy");
        } else {
            AgregarTexto(Linea, sizeof Linea, " el ");
            AgregarTexto(Linea, sizeof Linea, DiaSemana(f->FDia, DiaFestinDlg, MesFestinDlg, AnioFestinDlg));
            AgregarTexto(Linea, sizeof Linea, " ");
            AgregarTexto(Linea, sizeof Linea, Fecha2Txt(f->FDia, f->FMes, AnioCumple).c);
        }
        AgregarLinea(Lista, NroCump, Linea);
        NroCump++;
    }
    TerminarConsulta(Lista);
    return NroCump;
}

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
    HWND lista = EmpezarConsultaRango("Zevizovozi de la Semana del "_850, 6, " al ");

    int NroCump = 0;
    for (FichaActual = 0; FichaActual <= Regs; FichaActual++) {
        const tFicha* f = &Ficha[FichaActual];
        if (!CumplePosible(f) || !EnRangoFestin(f->FMes, f->FDia))
            continue;
        int anioCumple = f->FMes == MesFestinDlg ? AnioFestinDlg : AnioFinal;
        long long edad = static_cast<long long>(anioCumple) - f->FAnio;
        if (edad < 0)
            continue;
        int conHoy = CompararFechas(anioCumple, f->FMes, f->FDia, Fecha.year, Fecha.month, Fecha.day);
        char linea[LARGO_LINEA] = "";
        AgregarNombre(linea, sizeof linea, f);
        AgregarEdadFestin(linea, sizeof linea, edad, conHoy);
        if (conHoy == 0) {
            AgregarTexto(linea, sizeof linea, " hoy");
        } else {
            AgregarTexto(linea, sizeof linea, " el ");
            AgregarTexto(linea, sizeof linea, DiaSemana(f->FDia, DiaFestinDlg, MesFestinDlg, AnioFestinDlg));
            AgregarTexto(linea, sizeof linea, " ");
            AgregarTexto(linea, sizeof linea, Fecha2Txt(f->FDia, f->FMes, anioCumple).c);
        }
        AgregarLinea(lista, NroCump, linea);
        NroCump++;
    }
    TerminarConsulta(lista);
    return NroCump;
}

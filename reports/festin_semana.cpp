// SPDX-License-Identifier: GPL-3.0-or-later
// Birthdays of the week from the reference Sunday to the Saturday after it,
// also across a month's or the year's end: weekday and date, past or to
// come, and the age.
#include "calendar/calendario.h"
#include "calendar/textos.h"
#include "comun/globales.h"
#include "platform/cp850.h"
#include "reports/consulta.h"

int FestinAniosSemana()
{
    HWND lista = EmpezarConsultaRango("Zevizovozi de la Semana del "_850, 6, " al ");

    int NroCump = 0;
    for (FichaActual = SiguienteEnRango(0); FichaActual <= Regs; FichaActual = SiguienteEnRango(FichaActual + 1)) {
        const tFicha* f = &Ficha[FichaActual];
        if (!CumplePosible(f))
            continue;
        int anioCumple = f->FMes == MesFestinDlg ? AnioFestinDlg : AnioFinal;
        long long edad = static_cast<long long>(anioCumple) - f->FAnio;
        if (edad < 0)
            continue;
        int conHoy = CompararFechas(anioCumple, f->FMes, f->FDia, Fecha.year, Fecha.month, Fecha.day);
        char linea[LARGO_LINEA];
        tEscritura l = EmpezarEscritura(linea, sizeof linea);
        EscribirNombre(&l, f);
        EscribirEdadFestin(&l, edad, conHoy);
        if (conHoy == 0) {
            EscribirTexto(&l, " hoy");
        } else {
            EscribirTexto(&l, " el ");
            EscribirTexto(&l, DiaSemana(f->FDia, DiaFestinDlg, MesFestinDlg, AnioFestinDlg));
            EscribirTexto(&l, " ");
            EscribirFecha(&l, f->FDia, f->FMes, anioCumple);
        }
        AgregarLinea(lista, NroCump, linea);
        NroCump++;
    }
    TerminarConsulta(lista);
    return NroCump;
}

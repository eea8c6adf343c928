// SPDX-License-Identifier: GPL-3.0-or-later
// Birthdays of the next days: from today to Prox days later, also across
// months and the year's end, with the age and when: today, tomorrow or in
// how many days.
#include "calendar/calendario.h"
#include "calendar/textos.h"
#include "comun/globales.h"
#include "platform/cp850.h"
#include "reports/consulta.h"

// Days from today to the birthday (Mes, Dia) that lies in the range. A
// birthday in the range is at most twelve months ahead.
static int DiasHastaCumple(int Mes, int Dia)
{
    int tiempo = Dia - Fecha.day;
    signed char TMes = static_cast<signed char>(Fecha.month);
    int TAnio = static_cast<int>(Fecha.year);
    for (int Pasos = 0; TMes != Mes && Pasos < 12; Pasos++) {
        tiempo += DiasMes(TMes, TAnio);
        PasarMesSiguiente(&TMes, &TAnio);
    }
    return tiempo;
}

int FestinAniosProx(int Prox)
{
    HWND lista = EmpezarConsultaRango("Zevizovozi entre los días "_850, Prox, " y ");

    int NroCump = 0;
    for (FichaActual = SiguienteEnRango(0); FichaActual <= Regs; FichaActual = SiguienteEnRango(FichaActual + 1)) {
        const tFicha* f = &Ficha[FichaActual];
        bool esteAnio = CompararMesDia(f->FMes, f->FDia, MesFestinDlg, DiaFestinDlg) >= 0;
        long long edad = static_cast<long long>(esteAnio ? AnioFestinDlg : AnioFinal) - f->FAnio;
        if (edad < 0)
            continue;
        char linea[LARGO_LINEA];
        tEscritura l = EmpezarEscritura(linea, sizeof linea);
        EscribirNombre(&l, f);
        if (CompararFechas(f->FAnio, f->FMes, f->FDia, Fecha.year, Fecha.month, Fecha.day) == 0) {
            EscribirTexto(&l, " nació hoy"_850);
        } else {
            EscribirTexto(&l, " festin ");
            EscribirEdad(&l, edad);
            if (MesFestinDlg == Fecha.month && f->FMes == Fecha.month && f->FDia == Fecha.day) {
                EscribirTexto(&l, " hoy");
            } else {
                int tiempo = DiasHastaCumple(f->FMes, f->FDia);
                if (tiempo == 1) {
                    EscribirTexto(&l, " mañana"_850);
                } else {
                    EscribirTexto(&l, " dentro de ");
                    EscribirEntero(&l, tiempo);
                    EscribirTexto(&l, " días"_850);
                }
            }
        }
        AgregarLinea(lista, NroCump, linea);
        NroCump++;
    }
    TerminarConsulta(lista);
    return NroCump;
}

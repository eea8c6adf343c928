// SPDX-License-Identifier: GPL-3.0-or-later
// Birthdays of the day: everybody born on the reference day and month, with
// the age reached that day, the youngest at the top.
#include "calendar/textos.h"
#include "comun/globales.h"
#include "platform/cp850.h"
#include "reports/consulta.h"

int FestinAniosDia()
{
    char titulo[LARGO_TITULO];
    tEscritura t = EmpezarEscritura(titulo, sizeof titulo);
    EscribirTexto(&t, "Zevizovozi del Día "_850);
    EscribirFecha(&t, DiaFestinDlg, MesFestinDlg, AnioFestinDlg);
    HWND lista = EmpezarConsulta(titulo);

    int NroCump = 0;
    for (FichaActual = SiguienteDelMes(0, true); FichaActual <= Regs;
         FichaActual = SiguienteDelMes(FichaActual + 1, true)) {
        const tFicha* f = &Ficha[FichaActual];
        long long edad = static_cast<long long>(AnioFestinDlg) - f->FAnio;
        if (edad < 0)
            continue;
        char linea[LARGO_LINEA];
        tEscritura l = EmpezarEscritura(linea, sizeof linea);
        EscribirNombre(&l, f);
        if (f->FAnio == static_cast<long long>(Fecha.year) && AnioFestinDlg == static_cast<long long>(Fecha.year)) {
            EscribirTexto(&l, " nació hoy"_850);
        } else {
            EscribirTexto(&l, " festin ");
            EscribirEdad(&l, edad);
        }
        // Each line goes to the top: the most recent birth year ends first.
        AgregarLinea(lista, 0, linea);
        NroCump++;
    }
    TerminarConsulta(lista);
    return NroCump;
}

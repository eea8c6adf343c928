// SPDX-License-Identifier: GPL-3.0-or-later
// Birthdays of the month: everybody born in the reference month, in table
// order, with the day, whether it is past or to come, and the age.
#include "calendar/calendario.h"
#include "comun/globales.h"
#include "platform/cp850.h"
#include "reports/consulta.h"

int FestinAniosMes()
{
    char titulo[LARGO_TITULO];
    tEscritura t = EmpezarEscritura(titulo, sizeof titulo);
    EscribirTexto(&t, "Zevizovozi del Mes de "_850);
    EscribirTexto(&t, NombreMes(MesFestinDlg, AnioFestinDlg).c);
    HWND lista = EmpezarConsulta(titulo);

    int NroCump = 0;
    for (FichaActual = SiguienteDelMes(0, false); FichaActual <= Regs;
         FichaActual = SiguienteDelMes(FichaActual + 1, false)) {
        const tFicha* f = &Ficha[FichaActual];
        long long edad = static_cast<long long>(AnioFestinDlg) - f->FAnio;
        if (edad < 0)
            continue;
        int conHoy = CompararFechas(AnioFestinDlg, MesFestinDlg, f->FDia, Fecha.year, Fecha.month, Fecha.day);
        char linea[LARGO_LINEA];
        tEscritura l = EmpezarEscritura(linea, sizeof linea);
        EscribirNombre(&l, f);
        EscribirEdadFestin(&l, edad, conHoy);
        if (conHoy == 0) {
            EscribirTexto(&l, " hoy");
        } else {
            EscribirTexto(&l, " el día "_850);
            EscribirEntero(&l, f->FDia);
        }
        AgregarLinea(lista, NroCump, linea);
        NroCump++;
    }
    TerminarConsulta(lista);
    return NroCump;
}

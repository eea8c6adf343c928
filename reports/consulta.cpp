// SPDX-License-Identifier: GPL-3.0-or-later
// What the four report queries have in common: the frame around filling the
// list (title, updates off, emptying, the saved cursor), the title and final
// date of a range, the range and date tests, and the pieces of a line.
#include "reports/consulta.h"
#include "calendar/calendario.h"
#include "calendar/textos.h"
#include "platform/cp850.h"
#include "resources/recursos.h"

#include <algorithm>

HWND EmpezarConsulta(const char* titulo)
{
    HWND lista = WinWindowFromID(hwndFestinDlg, IDC_FESTIN_LISTA);
    WinSetWindowText(hwndFestinDlg, titulo);
    WinEnableWindowUpdate(lista, FALSE);
    WinSendMsg(lista, LM_DELETEALL, MPVOID, MPVOID);
    FichaAnt = FichaActual;
    return lista;
}

HWND EmpezarConsultaRango(const char* prefijo, int Dias, const char* nexo)
{
    CalcularFinal(Dias);
    char titulo[LARGO_TITULO];
    tEscritura t = EmpezarEscritura(titulo, sizeof titulo);
    EscribirTexto(&t, prefijo);
    EscribirFecha(&t, DiaFestinDlg, MesFestinDlg, AnioFestinDlg);
    EscribirTexto(&t, nexo);
    EscribirFecha(&t, DiaFinal, MesFinal, AnioFinal);
    return EmpezarConsulta(titulo);
}

void AgregarLinea(HWND lista, int indice, const char* linea)
{
    WinSendMsg(lista, LM_INSERTITEM, MPFROMSHORT(indice), MPFROMP(linea));
}

void TerminarConsulta(HWND lista)
{
    FichaActual = FichaAnt;
    WinEnableWindowUpdate(lista, TRUE);
}

bool CumplePosible(const tFicha* f)
{
    // Any leap year gives February its 29th.
    return f->FDia >= 1 && f->FDia <= DiasMes(f->FMes, 2000);
}

int CompararMesDia(int Mes1, int Dia1, int Mes2, int Dia2)
{
    return Mes1 != Mes2 ? Mes1 - Mes2 : Dia1 - Dia2;
}

int CompararFechas(long long Anio1, int Mes1, int Dia1, long long Anio2, int Mes2, int Dia2)
{
    if (Anio1 != Anio2)
        return Anio1 < Anio2 ? -1 : 1;
    return CompararMesDia(Mes1, Dia1, Mes2, Dia2);
}

void CalcularFinal(int Dias)
{
    DiaFinal = DiaFestinDlg + Dias;
    MesFinal = MesFestinDlg;
    AnioFinal = AnioFestinDlg;
    // The reference date is a calendar date, so every month met has days and
    // the walk ends.
    for (int Largo = DiasMes(MesFinal, AnioFinal); Largo > 0 && Largo < DiaFinal;
         Largo = DiasMes(MesFinal, AnioFinal)) {
        DiaFinal -= Largo;
        PasarMesSiguiente(&MesFinal, &AnioFinal);
    }
}

// Both bytes of a (month, day) pair as one number: for calendar dates it
// orders as the pair does, month first.
static unsigned ClaveMesDia(int Mes, int Dia)
{
    return static_cast<unsigned>(static_cast<unsigned char>(Mes)) << 8 | static_cast<unsigned char>(Dia);
}

int SiguienteDelMes(int desde, bool delDia)
{
    unsigned mascara = delDia ? 0xFFFF : 0xFF00;
    unsigned buscada = ClaveMesDia(MesFestinDlg, DiaFestinDlg) & mascara;
    for (int i = desde; i <= Regs && Ficha[i].FMes <= MesFestinDlg; i++)
        if ((ClaveMesDia(Ficha[i].FMes, Ficha[i].FDia) & mascara) == buscada)
            return i;
    return Regs + 1;
}

int SiguienteEnRango(int desde)
{
    // The range is shorter than a year: when its final month is before the
    // reference month it wraps around the turn of the year.
    bool envuelve = MesFinal < MesFestinDlg;
    for (int i = desde; i <= Regs; i++) {
        const tFicha& f = Ficha[i];
        if (f.FMes < 1 || f.FMes > 12)
            continue;
        bool desdeInicio = CompararMesDia(f.FMes, f.FDia, MesFestinDlg, DiaFestinDlg) >= 0;
        bool hastaFinal = CompararMesDia(f.FMes, f.FDia, MesFinal, DiaFinal) <= 0;
        if (envuelve ? desdeInicio || hastaFinal : desdeInicio && hastaFinal)
            return i;
    }
    return Regs + 1;
}

void EscribirNombre(tEscritura* linea, const tFicha* f)
{
    std::size_t LargoNom = LargoCampo(f->Nom, sizeof f->Nom - 1);
    std::size_t LargoApe = LargoCampo(f->Ape, sizeof f->Ape - 1);
    EscribirTrozo(linea, f->Nom, LargoNom);
    if (LargoNom > 0 && LargoApe > 0)
        EscribirTexto(linea, " ");
    EscribirTrozo(linea, f->Ape, LargoApe);
}

void EscribirEdadFestin(tEscritura* linea, long long edad, int comparadoConHoy)
{
    if (edad == 0) {
        EscribirTexto(linea, " nació"_850);
        return;
    }
    EscribirTexto(linea, comparadoConHoy >= 0 ? " festin " : " cumplió "_850);
    EscribirEdad(linea, edad);
}

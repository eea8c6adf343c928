// What the four report queries have in common: the frame around filling the
// list (title, updates off, emptying, the saved cursor), the title and final
// date of a range, the range and date tests, and the pieces of a line.
#include "reports/consulta.h"
#include "calendar/calendario.h"
#include "calendar/textos.h"
#include "comun/cadenas.h"
#include "platform/cp850.h"
#include "resources/recursos.h"

HWND EmpezarConsulta(const char* Titulo)
{
    HWND Lista = WinWindowFromID(hwndFestinDlg, IDC_FESTIN_LISTA);
    WinSetWindowText(hwndFestinDlg, Titulo);
    WinEnableWindowUpdate(Lista, FALSE);
    while (LONGFROMMR(WinSendMsg(Lista, LM_QUERYITEMCOUNT, MPVOID, MPVOID)) != 0)
        WinSendMsg(Lista, LM_DELETEITEM, MPFROMSHORT(0), MPVOID);
    FichaAnt = FichaActual;
    return Lista;
}

HWND EmpezarConsultaRango(const char* Prefijo, int Dias, const char* Union)
{
    CalcularFinal(Dias);
    char Titulo[LARGO_TITULO];
    CopiarTexto(Titulo, sizeof Titulo, Prefijo);
    AgregarTexto(Titulo, sizeof Titulo, Fecha2Txt(DiaFestinDlg, MesFestinDlg, AnioFestinDlg).c);
    AgregarTexto(Titulo, sizeof Titulo, Union);
    AgregarTexto(Titulo, sizeof Titulo, Fecha2Txt(static_cast<char>(DiaFinal), MesFinal, AnioFinal).c);
    return EmpezarConsulta(Titulo);
}

void AgregarLinea(HWND Lista, int Indice, const char* Linea)
{
    WinSendMsg(Lista, LM_INSERTITEM, MPFROMSHORT(Indice), MPFROMP(Linea));
}

void TerminarConsulta(HWND Lista)
{
    FichaActual = FichaAnt;
    WinEnableWindowUpdate(Lista, TRUE);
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

bool EnRangoFestin(int Mes, int Dia)
{
    bool Desde = CompararMesDia(Mes, Dia, MesFestinDlg, DiaFestinDlg) >= 0;
    bool Hasta = CompararMesDia(Mes, Dia, MesFinal, DiaFinal) <= 0;
    return MesFinal >= MesFestinDlg ? Desde && Hasta : Desde || Hasta;
}

void AgregarNombre(char* Linea, std::size_t tam, const tFicha* f)
{
    std::size_t LargoNom = LargoCampo(f->Nom, sizeof f->Nom - 1);
    std::size_t LargoApe = LargoCampo(f->Ape, sizeof f->Ape - 1);
    AgregarParte(Linea, tam, f->Nom, LargoNom);
    if (LargoNom > 0 && LargoApe > 0)
        AgregarTexto(Linea, tam, " ");
    AgregarParte(Linea, tam, f->Ape, LargoApe);
}

void AgregarEdadFestin(char* Linea, std::size_t tam, long long Edad, int ComparadoConHoy)
{
    if (Edad == 0) {
        AgregarTexto(Linea, tam, " nació"_850);
        return;
    }
    AgregarTexto(Linea, tam, ComparadoConHoy >= 0 ? " festin " : " cumplió "_850);
    AgregarEdad(Linea, tam, Edad);
}

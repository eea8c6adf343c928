// What the four report queries have in common: the frame around filling the
// list (title, updates off, emptying, the saved cursor), the title and final
// date of a range, the range and date tests, and the pieces of a line.
#include "reports/consulta.h"
#include "calendar/calendario.h"
#include "calendar/textos.h"
#include "comun/cadenas.h"
#include "platform/cp850.h"
#include "resources/recursos.h"

HWND EmpezarConsulta(const char* titulo)
{
    HWND lista = WinWindowFromID(hwndFestinDlg, IDC_FESTIN_LISTA);
    WinSetWindowText(hwndFestinDlg, titulo);
    WinEnableWindowUpdate(lista, FALSE);
    while (LONGFROMMR(WinSendMsg(lista, LM_QUERYITEMCOUNT, MPVOID, MPVOID)) != 0)
        WinSendMsg(lista, LM_DELETEITEM, MPFROMSHORT(0), MPVOID);
    FichaAnt = FichaActual;
    return lista;
}

HWND EmpezarConsultaRango(const char* prefijo, int Dias, const char* nexo)
{
    CalcularFinal(Dias);
    char titulo[LARGO_TITULO];
    CopiarTexto(titulo, sizeof titulo, prefijo);
    AgregarTexto(titulo, sizeof titulo, Fecha2Txt(DiaFestinDlg, MesFestinDlg, AnioFestinDlg).c);
    AgregarTexto(titulo, sizeof titulo, nexo);
    AgregarTexto(titulo, sizeof titulo, Fecha2Txt(static_cast<char>(DiaFinal), MesFinal, AnioFinal).c);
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

bool EnRangoFestin(int Mes, int Dia)
{
    bool desde = CompararMesDia(Mes, Dia, MesFestinDlg, DiaFestinDlg) >= 0;
    bool hasta = CompararMesDia(Mes, Dia, MesFinal, DiaFinal) <= 0;
    return MesFinal >= MesFestinDlg ? desde && hasta : desde || hasta;
}

void AgregarNombre(char* linea, std::size_t tam, const tFicha* f)
{
    std::size_t LargoNom = LargoCampo(f->Nom, sizeof f->Nom - 1);
    std::size_t LargoApe = LargoCampo(f->Ape, sizeof f->Ape - 1);
    AgregarParte(linea, tam, f->Nom, LargoNom);
    if (LargoNom > 0 && LargoApe > 0)
        AgregarTexto(linea, tam, " ");
    AgregarParte(linea, tam, f->Ape, LargoApe);
}

void AgregarEdadFestin(char* linea, std::size_t tam, long long edad, int comparadoConHoy)
{
    if (edad == 0) {
        AgregarTexto(linea, tam, " nació"_850);
        return;
    }
    AgregarTexto(linea, tam, comparadoConHoy >= 0 ? " festin " : " cumplió "_850);
    AgregarEdad(linea, tam, edad);
}

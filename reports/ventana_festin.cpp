// SPDX-License-Identifier: GPL-3.0-or-later
// The report window: the four openers, which load it hidden, fill it, show
// it only when it lists somebody or CerrarFestinDlg is 0 and keep the main
// frame minimized and out of the window list meanwhile; and its procedure,
// which centres it and steps the reference date with ~Anterior/~siguiente.
// When the report may list nobody, the query runs first with no window (its
// title and lines then go nowhere): a report with nobody to show loads no
// window at all, and so never starts the toolkit.
#include "calendar/calendario.h"
#include "comun/avisos.h"
#include "comun/globales.h"
#include "reports/consulta.h"
#include "resources/recursos.h"

int ConsultarFestin(int Prox)
{
    switch (FestinParam) {
    case IDM_FESTIN_DIA:
        return FestinAniosDia();
    case IDM_FESTIN_SEMANA:
        return FestinAniosSemana();
    case IDM_FESTIN_MES:
        return FestinAniosMes();
    default:
        return FestinAniosProx(Prox);
    }
}

static void CambiarVisibilidadEnLista(SWCNTRL* SwitchControl, ULONG Visibilidad)
{
    SwitchControl->uchVisibility = Visibilidad;
    WinChangeSwitchEntry(WinQuerySwitchHandle(hwndFrame, 0), SwitchControl);
}

static void AbrirFestin(int tipo, signed char Dia, signed char Mes, int Anio, int Prox)
{
    FestinParam = tipo;
    DiaFestinDlg = Dia;
    MesFestinDlg = Mes;
    AnioFestinDlg = Anio;
    if (EntregarFestin != nullptr) {
        EntregarFestin(LeerFestin(Prox), Prox);
        return;
    }
    if (CerrarFestinDlg != 0) {
        hwndFestinDlg = NULLHANDLE;
        if (ConsultarFestin(Prox) == 0)
            return;
    }
    SWCNTRL SwitchControl{};
    WinQuerySwitchEntry(WinQuerySwitchHandle(hwndFrame, 0), &SwitchControl);
    hwndFestinDlg = WinLoadDlg(HWND_DESKTOP, hwndClient, FestinDlgProc, NULLHANDLE, IDD_FESTIN, nullptr);
    int n = ConsultarFestin(Prox);
    if (n > 0 || CerrarFestinDlg == 0) {
        CambiarVisibilidadEnLista(&SwitchControl, SWL_INVISIBLE);
        WinSetWindowPos(hwndFrame, HWND_TOP, 0, 0, 0, 0, SWP_MINIMIZE);
        if (tipo == IDM_FESTIN_PROX) {
            // Only ~Cerrar is left: the next days have no previous or next.
            WinDestroyWindow(WinWindowFromID(hwndFestinDlg, IDC_FESTIN_SIGUIENTE));
            WinDestroyWindow(WinWindowFromID(hwndFestinDlg, IDC_FESTIN_ANTERIOR));
        }
        WinSetWindowPos(hwndFestinDlg, HWND_TOP, 0, 0, 0, 0, SWP_SHOW);
        WinProcessDlg(hwndFestinDlg);
        CambiarVisibilidadEnLista(&SwitchControl, SWL_VISIBLE);
    }
    WinDestroyWindow(hwndFestinDlg);
    WinSetWindowPos(hwndFrame, HWND_TOP, 0, 0, 0, 0, SWP_RESTORE);
}

void FestinDiaFunc()
{
    AbrirFestin(IDM_FESTIN_DIA, static_cast<signed char>(Fecha.day), static_cast<signed char>(Fecha.month),
                static_cast<int>(Fecha.year), 0);
}

void DomingoDeLaSemana(const dosdate_t* Dia, signed char* DomDia, signed char* DomMes, int* DomAnio)
{
    int d = Dia->day;
    *DomMes = static_cast<signed char>(Dia->month);
    *DomAnio = static_cast<int>(Dia->year);
    if (Dia->dayofweek > 0) {
        d -= Dia->dayofweek;
        if (d < 1) {
            PasarMesAnterior(DomMes, DomAnio);
            d += DiasMes(*DomMes, *DomAnio);
        }
    }
    *DomDia = static_cast<signed char>(d);
}

void FestinSemanaFunc()
{
    signed char Dia, Mes;
    int Anio;
    DomingoDeLaSemana(&Fecha, &Dia, &Mes, &Anio);
    AbrirFestin(IDM_FESTIN_SEMANA, Dia, Mes, Anio, 0);
}

void FestinMesFunc()
{
    AbrirFestin(IDM_FESTIN_MES, 1, static_cast<signed char>(Fecha.month), static_cast<int>(Fecha.year), 0);
}

void FestinProxFunc(int Prox)
{
    AbrirFestin(IDM_FESTIN_PROX, static_cast<signed char>(Fecha.day), static_cast<signed char>(Fecha.month),
                static_cast<int>(Fecha.year), Prox);
}

// Days forward (Pasos > 0) or back within a step of at most a month's length.
static void MoverDias(int Pasos)
{
    int Dia = DiaFestinDlg + Pasos;
    if (Dia < 1) {
        PasarMesAnterior(&MesFestinDlg, &AnioFestinDlg);
        Dia += DiasMes(MesFestinDlg, AnioFestinDlg);
    } else if (Dia > DiasMes(MesFestinDlg, AnioFestinDlg)) {
        Dia -= DiasMes(MesFestinDlg, AnioFestinDlg);
        PasarMesSiguiente(&MesFestinDlg, &AnioFestinDlg);
    }
    DiaFestinDlg = static_cast<signed char>(Dia);
}

void MoverFechaFestin(bool siguiente)
{
    switch (FestinParam) {
    case IDM_FESTIN_DIA: MoverDias(siguiente ? 1 : -1); break;
    case IDM_FESTIN_SEMANA: MoverDias(siguiente ? 7 : -7); break;
    case IDM_FESTIN_MES:
        if (siguiente)
            PasarMesSiguiente(&MesFestinDlg, &AnioFestinDlg);
        else
            PasarMesAnterior(&MesFestinDlg, &AnioFestinDlg);
        break;
    default:
        break;
    }
}

MRESULT FestinDlgProc(HWND hWnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    switch (msg) {
    case WM_INITDLG:
        CentrarVentana(hWnd);
        break;
    case WM_COMMAND: {
        USHORT comando = SHORT1FROMMP(mp1);
        if (comando != IDC_FESTIN_ANTERIOR && comando != IDC_FESTIN_SIGUIENTE)
            break;
        if (FestinParam != IDM_FESTIN_PROX) {
            MoverFechaFestin(comando == IDC_FESTIN_SIGUIENTE);
            ConsultarFestin(0);
        }
        return MRFROMLONG(0);
    }
    default:
        break;
    }
    return WinDefDlgProc(hWnd, msg, mp1, mp2);
}

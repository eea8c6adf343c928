// SPDX-License-Identifier: GPL-3.0-or-later
// The days-count dialog of the next-days report: asks for a number of days
// with a spin button, then opens the report or refuses the value.
#include "comun/avisos.h"
#include "comun/globales.h"
#include "platform/cp850.h"
#include "reports/consulta.h"
#include "resources/recursos.h"

void PreguntarDiasProx()
{
    hwndProxDlg = WinLoadDlg(HWND_DESKTOP, hwndClient, ProxFestinDlg, NULLHANDLE, IDD_PROX, nullptr);
    WinSendDlgItemMsg(hwndProxDlg, IDC_PROX_SPIN, SPBM_SETLIMITS, MPFROMLONG(180), MPFROMLONG(1));
    WinSendDlgItemMsg(hwndProxDlg, IDC_PROX_SPIN, SPBM_SETCURRENTVALUE, MPFROMLONG(1), MPVOID);
    WinSetFocus(HWND_DESKTOP, WinWindowFromID(hwndProxDlg, IDC_PROX_SPIN));
    // Every way out of the dialog, Esc included, goes on to read the value.
    WinProcessDlg(hwndProxDlg);
    LONG Dias = 0;
    WinSendDlgItemMsg(hwndProxDlg, IDC_PROX_SPIN, SPBM_QUERYVALUE, MPFROMP(&Dias),
                      MPFROM2SHORT(0, SPBQ_UPDATEIFVALID));
    WinDestroyWindow(hwndProxDlg);
    AbrirProxDias(Dias);
}

void MostrarErrorDias(HWND dueno)
{
    Avisar(dueno, "La cantidad de días no es válida.\nSolo se aceptan valores entre 1 y 180."_850);
}

void AbrirProxDias(int Dias)
{
    if (Dias >= 1 && Dias <= 180)
        FestinProxFunc(Dias);
    else
        MostrarErrorDias(hwndClient);
}

MRESULT ProxFestinDlg(HWND hWnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    if (msg == WM_INITDLG)
        CentrarVentana(hWnd);
    return WinDefDlgProc(hWnd, msg, mp1, mp2);
}

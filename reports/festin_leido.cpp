// SPDX-License-Identifier: GPL-3.0-or-later
// A report read without its window: a bare frame and list box, ids as in the
// report's template, that are never sized nor shown, so nothing is measured
// and the toolkit never starts.
#include "reports/consulta.h"
#include "resources/recursos.h"

// The last report read; some 90 KB, so not on the stack.
static tInformeLeido Leido;

const tInformeLeido* LeerFestin(int Prox)
{
    HWND marco = WinCreateWindow(HWND_DESKTOP, WC_FRAME, "", 0, 0, 0, 0, 0, NULLHANDLE, HWND_TOP, IDD_FESTIN, nullptr,
                                 nullptr);
    HWND lista = WinCreateWindow(marco, WC_LISTBOX, "", 0, 0, 0, 0, 0, marco, HWND_TOP, IDC_FESTIN_LISTA, nullptr,
                                 nullptr);
    hwndFestinDlg = marco;
    ConsultarFestin(Prox);
    WinQueryWindowText(marco, sizeof Leido.Titulo, Leido.Titulo);
    int cantidad = LONGFROMMR(WinSendMsg(lista, LM_QUERYITEMCOUNT, MPVOID, MPVOID));
    for (Leido.Lineas = 0; Leido.Lineas < cantidad && Leido.Lineas < MAXFICHAS; Leido.Lineas++)
        WinSendMsg(lista, LM_QUERYITEMTEXT, MPFROM2SHORT(Leido.Lineas, LARGO_LINEA),
                   MPFROMP(Leido.Linea[Leido.Lineas]));
    WinDestroyWindow(marco);
    hwndFestinDlg = NULLHANDLE;
    return &Leido;
}

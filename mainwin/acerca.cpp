// SPDX-License-Identifier: GPL-3.0-or-later
// The About box "Acerca de...": centred on the screen, closed by its button
// or Esc through the default dialog processing.
#include "mainwin/principal.h"

#include "comun/avisos.h"

MRESULT AboutDlgProc(HWND hWnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    if (msg == WM_INITDLG)
        CentrarVentana(hWnd);
    return WinDefDlgProc(hWnd, msg, mp1, mp2);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Push buttons (WC_BUTTON). A click reaches the owner as WM_COMMAND; the
// widget and its mnemonic are the toolkit half's (boton.cpp there).
#include "platform/pm/interno.h"

bool PmEsBotonPulsable(Ventana* v)
{
    return v != nullptr && v->tipo == PM_BOTON && !(v->estilo & WS_DISABLED);
}

MRESULT PmPasarAlDueno(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    Ventana* v = PmVentana(hwnd);
    return v != nullptr ? WinSendMsg(v->dueno, msg, mp1, mp2) : MRFROMLONG(0);
}

// Space is the button's own (Qt clicks it); every other key reaches the
// owner: Enter, the arrows and the letters mean something to the window.
MRESULT BotonProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    if (msg == WM_CHAR)
        return PmPasarAlDueno(hwnd, msg, mp1, mp2);
    return MRFROMLONG(0);
}

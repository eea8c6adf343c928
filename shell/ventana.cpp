// SPDX-License-Identifier: GPL-3.0-or-later
// Brings the window side up and down: anchor block, queue, the main frame
// with menu 1, accelerator table 1 and icon 1; runs the main message loop.
#include "shell/ventana.h"

#include "mainwin/principal.h"
#include "resources/recursos.h"

static_assert((FCF_TITLEBAR | FCF_SYSMENU | FCF_MENU | FCF_MINBUTTON | FCF_DLGBORDER | FCF_TASKLIST | FCF_ICON |
               FCF_ACCELTABLE) == 0xC917,
              "the main frame: title bar, system menu, menu, minimize button, dialog border, window list, "
              "icon and accelerators; no sizing border, no maximize button");

void InicializarVentana()
{
    hab = WinInitialize(0);
    hmq = WinCreateMsgQueue(hab, 0);
    WinRegisterClass(hab, ClassName, ClientWndProc, 0, 0);
    FrameFlags = 0xC917;
    // Without FCF_SHELLPOSITION the frame starts at 0, 0 with size 0 x 0
    // until CrearControles places it.
    hwndFrame = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &FrameFlags, ClassName, ClassName, 0, NULLHANDLE,
                                   ID_VENTANA_PRINCIPAL, &hwndClient);
}

void CicloDeMensajes()
{
    QMSG qmsg;
    while (WinGetMsg(hab, &qmsg, NULLHANDLE, 0, 0))
        WinDispatchMsg(hab, &qmsg);
}

void FinalizarVentana()
{
    WinDestroyWindow(hwndFrame);
    WinDestroyMsgQueue(hmq);
    WinTerminate(hab);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The warning box, the screen size and the centring of dialogs; see avisos.h.
#include "comun/avisos.h"

#include "comun/globales.h"
#include "platform/cp850.h"

void Avisar(HWND dueno, const char* Mensaje)
{
    WinMessageBox(HWND_DESKTOP, dueno, Mensaje, "¡ATENCION!"_850, 0, MB_OK | MB_ERROR);
}

void LeerTamanoPantalla()
{
    ScreenSizeX = WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN) + 2;
    ScreenSizeY = WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN);
}

void AsegurarTamanoPantalla()
{
    // A screen is never 0 wide, so ScreenSizeX is 0 only until it is read.
    if (ScreenSizeX == 0)
        LeerTamanoPantalla();
}

void CentrarVentana(HWND hwnd)
{
    AsegurarTamanoPantalla();
    SWP swp;
    WinQueryWindowPos(hwnd, &swp);
    // One pixel right of the exact centre, since ScreenSizeX is the width + 2.
    WinSetWindowPos(hwnd, NULLHANDLE, static_cast<SHORT>((ScreenSizeX - swp.cx) / 2),
                    static_cast<SHORT>((ScreenSizeY - swp.cy) / 2), 0, 0, SWP_MOVE);
}

// The warning box and the centring of dialogs; see avisos.h.
#include "comun/avisos.h"

#include "comun/globales.h"
#include "platform/cp850.h"

void Avisar(HWND dueno, const char* Mensaje)
{
    WinMessageBox(HWND_DESKTOP, dueno, Mensaje, "¡ATENCION!"_850, 0, MB_OK | MB_ERROR);
}

void CentrarVentana(HWND hwnd)
{
    SWP swp;
    WinQueryWindowPos(hwnd, &swp);
    // One pixel right of the exact centre, since ScreenSizeX is the width + 2.
    WinSetWindowPos(hwnd, NULLHANDLE, static_cast<SHORT>((ScreenSizeX - swp.cx) / 2),
                    static_cast<SHORT>((ScreenSizeY - swp.cy) / 2), 0, 0, SWP_MOVE);
}

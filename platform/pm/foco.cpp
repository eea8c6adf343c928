// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard focus and repainting. The focus is the toolkit's; a window not
// yet realised keeps the focus it was given, and switching its updates off
// or on, for when it is.
#include "platform/pm/controlador.h"

BOOL WinSetFocus(HWND, HWND hwnd)
{
    Ventana* v = PmVentana(hwnd);
    if (v == nullptr)
        return FALSE;
    // An unrealised window takes it when it is realised.
    if (Ventana* marco = PmMarcoDe(v))
        marco->foco = hwnd;
    if (v->widget)
        PmElControlador()->aplicarFoco(v);
    return TRUE;
}

HWND WinQueryFocus(HWND)
{
    if (!PmHayQt())
        return NULLHANDLE;   // nothing is on the screen
    return PmElControlador()->consultarFoco();
}

BOOL WinEnableWindowUpdate(HWND hwnd, BOOL activar)
{
    Ventana* v = PmVentana(hwnd);
    if (v == nullptr)
        return FALSE;
    v->actualizar = activar != FALSE;
    if (v->widget && activar)
        PmElControlador()->alWidget(v);   // what changed meanwhile, in one go
    if (v->widget)
        PmElControlador()->actualizar(v, activar != FALSE);
    return TRUE;
}

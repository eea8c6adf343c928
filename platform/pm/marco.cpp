// SPDX-License-Identifier: GPL-3.0-or-later
// The standard frame: a top-level window with the frame controls its FCF_*
// ask for (title bar, system menu, minimize button, dialog or sizing border),
// its menu bar, accelerator table and icon from the resources, and a client of
// a registered class below the menu bar. The frame's procedure hands commands,
// keys and closing on to the client. Its widget, menu bar and icon are built
// when it is realised; the menu bar's height is known from then on.
#include "platform/pm/marco.h"
#include "platform/pm/controlador.h"

#include <algorithm>

HWND PmCreateStdWindow(const RECURSOS_RC* programa, HWND, ULONG estiloFrame, ULONG* controles, PCSZ clase, PCSZ titulo,
                       ULONG estiloCliente, HMODULE modulo, ULONG id, HWND* cliente)
{
    PmRegistrarPrograma(programa);
    ULONG fcf = controles != nullptr ? *controles : 0;
    Ventana* f = PmNuevaVentana(PM_MARCO);
    HWND hwnd = f->hwnd;
    f->clase = WC_FRAME;
    f->proc = PmFrameProc;
    f->padre = HWND_DESKTOP;
    f->id = id;
    f->estilo = estiloFrame;
    f->texto = titulo != nullptr ? titulo : "";
    PmDatosMarco* m = PmDatosMarcoDe(f);
    m->controles = fcf;
    f->modulo = modulo;
    f->orden = PmOrdenArriba();
    if (fcf & FCF_SHELLPOSITION) {
        f->cx = PmAnchoPantalla() / 2;
        f->cy = PmAltoPantalla() / 2;
        f->x = (PmAnchoPantalla() - f->cx) / 2;
        f->y = (PmAltoPantalla() - f->cy) / 2;
    }
    f->cxAvisado = f->cx;
    f->cyAvisado = f->cy;
    if (fcf & FCF_ICON)
        m->icono = PmIconoRecurso(modulo, id);
    if (fcf & FCF_ACCELTABLE)
        m->teclas = PmTeclasRecurso(modulo, id);
    if (fcf & FCF_MENU)
        m->menu = PmMenuRecurso(modulo, id);
    m->altoMenu = m->menu != nullptr ? -1 : 0;   // measured when the bar is built

    HWND hc = NULLHANDLE;
    if (PmProcDeClase(clase) != nullptr)
        hc = WinCreateWindow(hwnd, clase, "", estiloCliente | WS_VISIBLE, 0, 0, 0, 0, hwnd, HWND_TOP, FID_CLIENT,
                             nullptr, nullptr);
    if ((f = PmVentana(hwnd)) == nullptr)
        return NULLHANDLE;
    PmDatosMarcoDe(f)->cliente = hc;
    if (Ventana* c = PmVentana(hc)) {
        c->cx = c->cxAvisado = f->cx;
        c->cy = c->cyAvisado = f->cy > 0 ? std::max<LONG>(f->cy - PmAltoMenu(f), 0) : 0;
    }
    PmAplicarGeometria(f);
    PmAplicarVisibilidad(f);
    if (cliente != nullptr)
        *cliente = hc;
    return hwnd;
}

int PmAltoMenu(Ventana* marco)
{
    PmDatosMarco* m = PmDatosMarcoDe(marco);
    if (m == nullptr)
        return 0;
    if (m->altoMenu < 0)
        PmArrancarQt()->realizar(marco);   // the bar is measured as it is built
    return std::max(m->altoMenu, 0);
}

// A standard frame passes what its client decides on to the client.
MRESULT PmFrameProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    Ventana* v = PmVentana(hwnd);
    if (v == nullptr)
        return MRFROMLONG(0);
    switch (msg) {
    case WM_COMMAND:
    case WM_CHAR:
    case WM_CLOSE:
        if (HWND cliente = PmClienteDe(v); cliente != NULLHANDLE)
            return WinSendMsg(cliente, msg, mp1, mp2);
        return WinDefWindowProc(hwnd, msg, mp1, mp2);
    default: return MRFROMLONG(0);
    }
}

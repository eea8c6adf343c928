// SPDX-License-Identifier: GPL-3.0-or-later
// Geometry: the table keeps pixels from the lower left corner, y upwards
// (top-level windows on the screen, children in their parent's area); the
// toolkit counts from the top, and its geometry is derived from the table
// (the toolkit half's qt_posicion.cpp), so a child keeps its distance from its
// parent's bottom edge when the parent changes height. Also showing, hiding,
// minimizing and activating.
#include "platform/pm/controlador.h"
#include "platform/pm/marco.h"

#include <algorithm>

namespace {

// WM_SIZE once for every real change of size.
void Avisar(HWND hwnd)
{
    Ventana* v = PmVentana(hwnd);
    if (v == nullptr || (v->cx == v->cxAvisado && v->cy == v->cyAvisado))
        return;
    MPARAM antes = MPFROM2SHORT(v->cxAvisado, v->cyAvisado);
    MPARAM ahora = MPFROM2SHORT(v->cx, v->cy);
    v->cxAvisado = v->cx;
    v->cyAvisado = v->cy;
    WinSendMsg(hwnd, WM_SIZE, antes, ahora);
}

// A standard frame's client fills what the menu bar leaves.
void DimensionarCliente(Ventana* marco)
{
    Ventana* c = PmVentana(PmClienteDe(marco));
    if (c == nullptr)
        return;
    c->x = 0;
    c->y = 0;
    c->cx = std::max<LONG>(marco->cx, 0);
    c->cy = marco->cy > 0 ? std::max<LONG>(marco->cy - PmAltoMenu(marco), 0) : 0;
    if (c->widget)
        PmAplicarGeometria(c);
}

void AvisarConCliente(HWND hwnd)
{
    Ventana* v = PmVentana(hwnd);
    HWND cliente = v != nullptr ? PmClienteDe(v) : 0;
    Avisar(hwnd);
    if (cliente != 0)
        Avisar(cliente);
}

} // namespace

void PmAplicarGeometria(Ventana* v)
{
    if (v->widget)
        PmElControlador()->geometria(v);
}

bool PmMapeada(Ventana* v)
{
    return v != nullptr && PmEsSuperior(v) && v->widget && PmElControlador()->visible(v);
}

// Its stacking key: just below the sibling it goes behind, above the next one.
static void Reapilar(Ventana* v, HWND detras)
{
    if (detras == HWND_BOTTOM) {
        v->orden = PmOrdenAbajo();
        return;
    }
    Ventana* otra = PmVentana(detras);
    if (otra == nullptr || otra->padre != v->padre) {
        v->orden = PmOrdenArriba();
        return;
    }
    double debajo = otra->orden - 1;
    for (HWND h : PmHijos(v->padre))
        if (Ventana* s = PmVentana(h); s != v && s->orden < otra->orden && s->orden > debajo)
            debajo = s->orden;
    v->orden = (debajo + otra->orden) / 2;
}

bool PmDebeVerse(const Ventana* v)
{
    return (v->estilo & WS_VISIBLE) && (!PmEsSuperior(v) || (v->cx > 0 && v->cy > 0));
}

void PmAplicarVisibilidad(Ventana* v)
{
    // A frame that is to be mapped is realised first.
    if (PmEsSuperior(v) && PmDebeVerse(v) && !v->widget) {
        HWND h = v->hwnd;
        PmArrancarQt()->realizar(v);
        if ((v = PmVentana(h)) == nullptr)
            return;
    }
    if (v->widget)
        PmElControlador()->visibilidad(v);
}

void PmNuevoTamano(Ventana* v, LONG cx, LONG cy)
{
    HWND hwnd = v->hwnd;
    v->cx = cx;
    v->cy = cy;
    PmAplicarGeometria(v);
    if (PmClienteDe(v) != 0)
        DimensionarCliente(v);
    AvisarConCliente(hwnd);
}

void PmGeometriaDesdeQt(Ventana* v, LONG x, LONG yArriba, LONG cx, LONG cy)
{
    if (!PmEsSuperior(v))
        return;
    HWND hwnd = v->hwnd;
    v->x = x;
    v->y = PmAltoPantalla() - yArriba - cy;
    if (cx == v->cx && cy == v->cy)
        return;
    v->cx = cx;
    v->cy = cy;
    PmElControlador()->reubicarHijos(v);
    if (PmClienteDe(v) != 0)
        DimensionarCliente(v);
    AvisarConCliente(hwnd);
}

BOOL WinSetWindowPos(HWND hwnd, HWND detras, LONG x, LONG y, LONG cx, LONG cy, ULONG fl)
{
    Ventana* v = PmVentana(hwnd);
    if (v == nullptr)
        return FALSE;
    if (fl & SWP_MOVE) {
        v->x = x;
        v->y = y;
    }
    if ((fl & SWP_SIZE) && (cx != v->cx || cy != v->cy)) {
        PmNuevoTamano(v, cx, cy);
        if ((v = PmVentana(hwnd)) == nullptr)
            return FALSE;   // the WM_SIZE handler destroyed it
    } else if ((fl & SWP_MOVE) && v->widget) {
        PmElControlador()->rectangulo(v);
    }
    if (fl & SWP_ZORDER) {
        Reapilar(v, detras);
        if (v->widget)
            PmElControlador()->apilar(v, detras);
    }
    if (fl & SWP_MINIMIZE) {
        v->minimizada = true;
        if (PmMapeada(v))
            PmElControlador()->minimizar(v, true);
    }
    if (fl & SWP_RESTORE) {
        v->minimizada = false;
        if (PmMapeada(v))
            PmElControlador()->minimizar(v, false);
    }
    if (fl & SWP_SHOW)
        v->estilo |= WS_VISIBLE;
    if (fl & SWP_HIDE)
        v->estilo &= ~WS_VISIBLE;
    PmAplicarVisibilidad(v);
    if ((fl & SWP_ACTIVATE) && PmMapeada(v))
        PmElControlador()->activar(v);
    return TRUE;
}

BOOL WinQueryWindowPos(HWND hwnd, SWP* swp)
{
    Ventana* v = PmVentana(hwnd);
    if (v == nullptr || swp == nullptr)
        return FALSE;
    swp->fl = (v->minimizada ? SWP_MINIMIZE : 0) | ((v->estilo & WS_VISIBLE) ? SWP_SHOW : SWP_HIDE);
    swp->x = v->x;
    swp->y = v->y;
    swp->cx = v->cx;
    swp->cy = v->cy;
    swp->hwndInsertBehind = NULLHANDLE;
    swp->hwnd = hwnd;
    return TRUE;
}

BOOL WinQueryWindowRect(HWND hwnd, RECTL* rcl)
{
    Ventana* v = PmVentana(hwnd);
    if (v == nullptr || rcl == nullptr)
        return FALSE;
    rcl->xLeft = 0;
    rcl->yBottom = 0;
    rcl->xRight = v->cx;
    rcl->yTop = v->cy;
    return TRUE;
}

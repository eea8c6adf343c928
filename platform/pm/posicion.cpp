// Geometry: the table keeps pixels from the lower left corner, y upwards
// (top-level windows on the screen, children in their parent's area); Qt
// counts from the top. Every Qt geometry is derived from the table here, so a
// child keeps its distance from its parent's bottom edge when the parent
// changes height. Also showing, hiding, minimizing and activating.
#include "platform/pm/interno.h"

#include <QApplication>
#include <QMenuBar>
#include <QWindow>

#include <algorithm>

namespace {

bool EsSuperior(const Ventana* v)
{
    return v->padre == HWND_DESKTOP;
}

void AplicarRectangulo(Ventana* v)
{
    LONG cx = std::max<LONG>(v->cx, 0);
    LONG cy = std::max<LONG>(v->cy, 0);
    LONG alto = 0;
    if (EsSuperior(v)) {
        alto = PmAltoPantalla();
        if (v->tipo == PM_MARCO)
            PmAplicarBorde(v);
    } else if (Ventana* vp = PmVentana(v->padre)) {
        alto = std::max<LONG>(vp->cy, 0);
    }
    v->widget->setGeometry(v->x, alto - v->y - cy, cx, cy);
    if (v->cliente != 0)
        if (QMenuBar* menu = v->widget->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly))
            menu->setGeometry(0, 0, cx, v->altoMenu);
}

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
    Ventana* c = PmVentana(marco->cliente);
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
    HWND cliente = v != nullptr ? v->cliente : 0;
    Avisar(hwnd);
    if (cliente != 0)
        Avisar(cliente);
}

} // namespace

void PmAplicarGeometria(Ventana* v)
{
    if (!v->widget)
        return;
    AplicarRectangulo(v);
    PmReubicarHijos(v);
}

void PmReubicarHijos(Ventana* v)
{
    for (HWND h : PmHijos(v->hwnd))
        if (Ventana* hijo = PmVentana(h); hijo != nullptr && hijo->widget)
            AplicarRectangulo(hijo);
}

bool PmMapeada(Ventana* v)
{
    return v != nullptr && EsSuperior(v) && v->widget && v->widget->isVisible();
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

void PmHacerTransitoria(Ventana* v, QWidget* w)
{
    Ventana* marco = PmMarcoDe(PmVentana(v->dueno));
    w->winId();
    QWindow* arriba = PmMapeada(marco) && marco->widget != w ? marco->widget->windowHandle() : nullptr;
    w->windowHandle()->setTransientParent(arriba);
}

void PmAplicarVisibilidad(Ventana* v)
{
    bool quiere = (v->estilo & WS_VISIBLE) != 0;
    if (!EsSuperior(v)) {
        if (v->widget)
            v->widget->setVisible(quiere);
        return;
    }
    // A frame that has no size yet stays unmapped, whatever its style says;
    // one that is mapped is realised first.
    bool mapear = quiere && v->cx > 0 && v->cy > 0;
    if (mapear && !v->widget) {
        HWND h = v->hwnd;
        PmRealizar(v);
        if ((v = PmVentana(h)) == nullptr || !v->widget)
            return;
    }
    if (!v->widget)
        return;
    if (mapear && !v->widget->isVisible()) {
        PmListaAntesDeMapear(v);
        if (v->dialogo && !(v->controles & FCF_TASKLIST))
            PmHacerTransitoria(v, v->widget);
        if (v->minimizada)
            v->widget->showMinimized();
        else
            v->widget->show();
    } else if (!mapear && v->widget->isVisible()) {
        v->widget->hide();
    }
}

void PmActivar(QWidget* w)
{
    // Without a window system nothing answers the request; Qt is told directly.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        QApplication::setActiveWindow(w);
        return;
    }
    w->raise();
    w->activateWindow();
}

void PmNuevoTamano(Ventana* v, LONG cx, LONG cy)
{
    HWND hwnd = v->hwnd;
    v->cx = cx;
    v->cy = cy;
    PmAplicarGeometria(v);
    if (v->cliente != 0)
        DimensionarCliente(v);
    AvisarConCliente(hwnd);
}

void PmGeometriaDesdeQt(Ventana* v, const QRect& r)
{
    if (!EsSuperior(v))
        return;
    HWND hwnd = v->hwnd;
    v->x = r.x();
    v->y = PmAltoPantalla() - r.y() - r.height();
    if (r.width() == v->cx && r.height() == v->cy)
        return;
    v->cx = r.width();
    v->cy = r.height();
    PmReubicarHijos(v);
    if (v->cliente != 0)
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
        AplicarRectangulo(v);
    }
    if (fl & SWP_ZORDER) {
        Reapilar(v, detras);
        Ventana* otra = PmVentana(detras);
        if (v->widget) {
            if (detras == HWND_BOTTOM)
                v->widget->lower();
            else if (otra != nullptr && otra->padre == v->padre && otra->widget)
                v->widget->stackUnder(otra->widget);
            else
                v->widget->raise();
        }
    }
    if (fl & SWP_MINIMIZE) {
        v->minimizada = true;
        if (PmMapeada(v))
            v->widget->showMinimized();
    }
    if (fl & SWP_RESTORE) {
        v->minimizada = false;
        if (PmMapeada(v))
            v->widget->showNormal();
    }
    if (fl & SWP_SHOW)
        v->estilo |= WS_VISIBLE;
    if (fl & SWP_HIDE)
        v->estilo &= ~WS_VISIBLE;
    PmAplicarVisibilidad(v);
    if ((fl & SWP_ACTIVATE) && PmMapeada(v))
        PmActivar(v->widget);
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

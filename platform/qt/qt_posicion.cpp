// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's geometry, derived from the table: the table keeps pixels from the
// lower left corner, y upwards; Qt counts from the top. Also showing,
// hiding, stacking, minimizing and activating the widgets.
#include "platform/pm/marco.h"
#include "platform/qt/qt.h"

#include <QApplication>
#include <QMenuBar>
#include <QWindow>

#include <algorithm>

// The top edge in Qt is the height of the screen or parent, less y, less the entry's own height:
// in a parent 400 high, an entry at y 50 and 100 high gets 250. Negative sizes count as 0.
void PmQtRectangulo(Ventana* v)
{
    LONG cx = std::max<LONG>(v->cx, 0);
    LONG cy = std::max<LONG>(v->cy, 0);
    LONG alto = 0;
    if (PmEsSuperior(v)) {
        alto = PmAltoPantalla();
        // The size limits come before the geometry: a frame of fixed size still has its former
        // minimum and maximum, and setGeometry would be held to them.
        if (v->tipo == PM_MARCO)
            PmQtAplicarBorde(v);
    } else if (Ventana* vp = PmVentana(v->padre)) {
        alto = std::max<LONG>(vp->cy, 0);
    }
    QWidget* w = PmQtWidget(v);
    w->setGeometry(v->x, alto - v->y - cy, cx, cy);
    if (PmClienteDe(v) != 0)
        if (QMenuBar* menu = w->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly))
            menu->setGeometry(0, 0, cx, PmDatosMarcoDe(v)->altoMenu);
}

void PmQtGeometria(Ventana* v)
{
    PmQtRectangulo(v);
    PmQtReubicarHijos(v);
}

void PmQtReubicarHijos(Ventana* v)
{
    // A child's distance from the top depends on its parent's height, so it moves when that
    // changes even if its own entry does not. Grandchildren hang on the child's height and can
    // stay.
    for (HWND h : PmHijos(v->hwnd))
        if (Ventana* hijo = PmVentana(h); hijo != nullptr && hijo->widget)
            PmQtRectangulo(hijo);
}

bool PmQtVisible(Ventana* v)
{
    return PmQtWidget(v)->isVisible();
}

void PmQtHacerTransitoria(Ventana* v, QWidget* w)
{
    Ventana* marco = PmMarcoDe(PmVentana(v->dueno));
    // Creates the native window, without which windowHandle() below could be null.
    w->winId();
    QWindow* arriba = PmMapeada(marco) && PmQtWidget(marco) != w ? PmQtWidget(marco)->windowHandle() : nullptr;
    w->windowHandle()->setTransientParent(arriba);
}

void PmQtVisibilidad(Ventana* v)
{
    QWidget* w = PmQtWidget(v);
    bool mapear = PmDebeVerse(v);
    if (!PmEsSuperior(v)) {
        w->setVisible(mapear);
        return;
    }
    if (mapear && !w->isVisible()) {
        // Both the taskbar state and the transient parent must be in place before the window is
        // shown, as the window manager reads them when it is mapped.
        PmQtListaAntesDeMapear(v);
        if (PmEsDialogo(v) && !(PmControlesDe(v) & FCF_TASKLIST))
            PmQtHacerTransitoria(v, w);
        if (v->minimizada)
            w->showMinimized();
        else
            w->show();
    } else if (!mapear && w->isVisible()) {
        w->hide();
    }
}

// Beneath a sibling that has a widget, the entry goes directly under it; a handle that is neither
// that nor HWND_BOTTOM brings it to the top.
void PmQtApilar(Ventana* v, HWND detras)
{
    Ventana* otra = PmVentana(detras);
    if (detras == HWND_BOTTOM)
        PmQtWidget(v)->lower();
    else if (otra != nullptr && otra->padre == v->padre && otra->widget)
        PmQtWidget(v)->stackUnder(PmQtWidget(otra));
    else
        PmQtWidget(v)->raise();
}

void PmQtMinimizar(Ventana* v, bool si)
{
    if (si)
        PmQtWidget(v)->showMinimized();
    else
        PmQtWidget(v)->showNormal();
}

void PmQtActivarWidget(QWidget* w)
{
    // Without a window system nothing answers the request; Qt is told directly.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        QApplication::setActiveWindow(w);
        return;
    }
    w->raise();
    w->activateWindow();
}

void PmQtActivar(Ventana* v)
{
    PmQtActivarWidget(PmQtWidget(v));
}

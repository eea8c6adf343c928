// SPDX-License-Identifier: GPL-3.0-or-later
// A dialog is never narrower than its title bar needs to show its title
// whole. The window manager draws the bar above the window, the title in a
// font of its own beside the window's icon and its buttons, and cuts a title
// it has no room for ("¿Cu…ías?"): a template's width, in dialog units,
// makes no room for that. The room is reckoned in the program's font, bold
// as most title bars draw it, for a bar half as tall again as a line, and an
// icon and three buttons about as wide as the bar is tall. The frame grows
// on both sides and its controls move with it, so the design's layout keeps
// its place from the centre and a dialog its procedure centred stays so.
#include "platform/qt/qt_titulo.h"
#include "platform/pm/marco.h"
#include "platform/qt/qt.h"

#include <QApplication>
#include <QFontMetrics>

#include <algorithm>

void PmQtAnchoParaTitulo(Ventana* d)
{
    if (!(PmControlesDe(d) & FCF_TITLEBAR))
        return;
    QFont f = QApplication::font();
    f.setBold(true);
    QFontMetrics fm(f);
    int barra = fm.height() * 3 / 2;
    // The icon and three buttons, and half a bar's margin at each end.
    LONG ancho = std::min<LONG>(fm.horizontalAdvance(PmQtDe850(d->texto)) + 5 * barra, PmAnchoPantalla());
    if (ancho <= d->cx)
        return;
    LONG mas = ancho - d->cx;
    d->x = std::max<LONG>(d->x - mas / 2, 0);
    d->cx = ancho;
    d->cxAvisado = ancho;
    for (HWND h : PmHijos(d->hwnd))
        if (Ventana* c = PmVentana(h))
            c->x += mas / 2;
}

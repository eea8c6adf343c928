// SPDX-License-Identifier: GPL-3.0-or-later
// Painting: WinBeginPaint binds a presentation space to the painter of the
// paint event in progress and gives the area to repaint in the window's own
// coordinates (lower left origin); WinFillRect fills in them. Outside a paint
// event the space paints nothing.
#include "platform/qt/qt_estado.h"

#include <QPainter>

#include <map>

namespace {

std::map<HPS, PmQtEstado::Espacio>& Espacios()
{
    return PmQtElEstado().espacios;
}

HPS& Proximo()
{
    return PmQtElEstado().proximoEspacio;
}

} // namespace

HPS PmQtEmpezarPintura(HWND hwnd, RECTL* rcl)
{
    Ventana* v = PmVentana(hwnd);
    if (v == nullptr)
        return NULLHANDLE;
    QRect zona(0, 0, v->cx, v->cy);
    QPainter* pintor = PmQtPintorDe(hwnd, &zona);
    if (rcl != nullptr) {
        rcl->xLeft = zona.left();
        rcl->xRight = zona.left() + zona.width();
        rcl->yTop = v->cy - zona.top();
        rcl->yBottom = v->cy - (zona.top() + zona.height());
    }
    HPS hps = Proximo()++;
    Espacios()[hps] = {hwnd, pintor};
    return hps;
}

BOOL PmQtLlenarRectangulo(HPS hps, const RECTL* rcl, LONG color)
{
    auto i = Espacios().find(hps);
    Ventana* v = i != Espacios().end() ? PmVentana(i->second.hwnd) : nullptr;
    if (v == nullptr || rcl == nullptr || !v->widget)
        return FALSE;
    if (i->second.pintor == nullptr)
        return TRUE;
    // System colours are the window's own; others are 0x00RRGGBB.
    QColor c = color < 0 ? PmQtWidget(v)->palette().color(QPalette::Base) : QColor::fromRgb(static_cast<QRgb>(color));
    QRect r(rcl->xLeft, v->cy - rcl->yTop, rcl->xRight - rcl->xLeft, rcl->yTop - rcl->yBottom);
    i->second.pintor->fillRect(r, c);
    return TRUE;
}

BOOL PmQtTerminarPintura(HPS hps)
{
    return Espacios().erase(hps) > 0 ? TRUE : FALSE;
}

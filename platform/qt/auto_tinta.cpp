// SPDX-License-Identifier: GPL-3.0-or-later
// The automation's look at colours: a palette for the whole program (a dark
// one, as a dark desktop theme gives), and a text control measured in a
// picture of its window as the screen shows it: the colour of its background,
// the colour of its text that stands out most, and their contrast.
#include "platform/pm/pmauto.h"
#include "platform/qt/qt.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>

#include <map>

void PmAutoUsarPaleta(ULONG fondo)
{
    PmAsegurarQt();
    QApplication::setPalette(QPalette(QColor::fromRgb(static_cast<QRgb>(fondo))));
}

PmAutoTinta PmAutoMedirTexto(HWND control)
{
    PmAutoTinta r;
    if (Ventana* v = PmVentana(control))
        PmRealizar(v);
    Ventana* v = PmVentana(control);
    if (v == nullptr || !v->widget || v->padre == HWND_DESKTOP)
        return r;
    QWidget* ventana = PmWidget(v)->window();
    QRect zona(PmWidget(v)->mapTo(ventana, QPoint(0, 0)), PmWidget(v)->size());
    QImage foto = ventana->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // A grab is taken at the screen's density: the control's area grows with it.
    qreal escala = foto.devicePixelRatio();
    QRect area(QPoint(qRound(zona.x() * escala), qRound(zona.y() * escala)),
               QSize(qRound(zona.width() * escala), qRound(zona.height() * escala)));
    area &= foto.rect();
    std::map<QRgb, int> cuenta;
    for (int y = area.top(); y <= area.bottom(); y++)
        for (int x = area.left(); x <= area.right(); x++)
            cuenta[foto.pixel(x, y) & 0xFFFFFFu]++;
    if (cuenta.empty())
        return r;
    QRgb fondo = cuenta.begin()->first;
    for (auto [c, n] : cuenta)
        if (n > cuenta[fondo])
            fondo = c;
    QRgb tinta = fondo;
    for (auto [c, n] : cuenta)
        if (PmContraste(QColor::fromRgb(c), QColor::fromRgb(fondo))
            > PmContraste(QColor::fromRgb(tinta), QColor::fromRgb(fondo)))
            tinta = c;
    r.fondo = fondo;
    r.texto = tinta;
    r.contraste = PmContraste(QColor::fromRgb(tinta), QColor::fromRgb(fondo));
    return r;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The automation's look at colours: a palette for the whole program (a dark
// one, as a dark desktop theme gives), and a text control measured in a
// picture of its window as the screen shows it: the colour of its background,
// the colour of its text that stands out most, and their contrast; and the
// rows a text control's line takes in that picture.
#include "platform/auto/pmauto.h"
#include "platform/qt/qt.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace {

// A picture of w's window as the screen shows it, and w's area in it. A grab
// is taken at the screen's density: the area grows with it.
QImage Foto(QWidget* w, QRect* area)
{
    QWidget* ventana = w->window();
    QRect zona(w->mapTo(ventana, QPoint(0, 0)), w->size());
    QImage foto = ventana->grab().toImage().convertToFormat(QImage::Format_RGB32);
    qreal escala = foto.devicePixelRatio();
    *area = QRect(QPoint(qRound(zona.x() * escala), qRound(zona.y() * escala)),
                  QSize(qRound(zona.width() * escala), qRound(zona.height() * escala)))
            & foto.rect();
    return foto;
}

// The realised widget of a control inside a window, or nullptr.
QWidget* Control(HWND control)
{
    if (Ventana* v = PmVentana(control))
        PmQtRealizar(v);
    Ventana* v = PmVentana(control);
    return v != nullptr && v->widget && v->padre != HWND_DESKTOP ? PmQtWidget(v) : nullptr;
}

}   // namespace

void PmAutoUsarPaleta(ULONG fondo)
{
    PmQtAsegurar();
    QApplication::setPalette(QPalette(QColor::fromRgb(static_cast<QRgb>(fondo))));
}

PmAutoTinta PmAutoMedirTexto(HWND control)
{
    PmAutoTinta r;
    QWidget* w = Control(control);
    if (w == nullptr)
        return r;
    QRect area;
    QImage foto = Foto(w, &area);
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
        if (PmQtContraste(QColor::fromRgb(c), QColor::fromRgb(fondo))
            > PmQtContraste(QColor::fromRgb(tinta), QColor::fromRgb(fondo)))
            tinta = c;
    r.fondo = fondo;
    r.texto = tinta;
    r.contraste = PmQtContraste(QColor::fromRgb(tinta), QColor::fromRgb(fondo));
    return r;
}

PmAutoFilas PmAutoFilasDeTexto(HWND control)
{
    PmAutoFilas r;
    QWidget* w = Control(control);
    auto* linea = qobject_cast<QLineEdit*>(w);
    if (linea == nullptr && w != nullptr)
        linea = w->findChild<QLineEdit*>();
    if (linea == nullptr)
        return r;
    QRect area;
    QImage foto = Foto(w, &area);
    QRect columnas;
    Foto(linea, &columnas);
    // The line's own columns, its frame's sides and rounded corners left out.
    int margen = qRound(3 * foto.devicePixelRatio());
    int izquierda = std::max(columnas.left(), area.left()) + margen;
    int derecha = std::min(columnas.right(), area.right()) - margen;
    QColor fondo = linea->palette().color(QPalette::Base);
    auto contraste = [&](int x, int y) { return PmQtContraste(QColor::fromRgb(foto.pixel(x, y)), fondo); };
    std::vector<int> filas;   // rows (from the control's top) mostly of the background
    for (int y = area.top(); y <= area.bottom() && derecha > izquierda; y++) {
        int claros = 0;
        for (int x = izquierda; x <= derecha; x++)
            claros += contraste(x, y) < 1.1;
        if (claros * 10 >= (derecha - izquierda + 1) * 6)
            filas.push_back(y - area.top());
    }
    if (filas.empty())
        return r;
    r.sitioArriba = filas.front();
    r.sitioAbajo = filas.back();
    // Any trace of the text counts, its smoothed edges too.
    for (int y = area.top(); y <= area.bottom(); y++)
        for (int x = izquierda; x <= derecha; x++)
            if (contraste(x, y) >= 1.3) {
                int fila = y - area.top();
                if (fila >= r.sitioArriba && fila <= r.sitioAbajo) {
                    if (r.tintaArriba < 0)
                        r.tintaArriba = fila;
                    r.tintaAbajo = fila;
                }
                break;
            }
    // The ink of the text in its font at the picture's density.
    QFont f = PmQtFuenteEscalada(linea->font(), foto.devicePixelRatio());
    QRectF tinta = QFontMetricsF(f).tightBoundingRect(linea->text());
    r.altoTinta = static_cast<int>(std::ceil(tinta.bottom()) - std::floor(tinta.top()));
    return r;
}

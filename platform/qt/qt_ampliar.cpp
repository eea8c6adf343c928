// SPDX-License-Identifier: GPL-3.0-or-later
// A pixel picture drawn at twice its size with the Scale2x rule: each pixel
// becomes four, and a corner takes a neighbour's colour where two neighbours
// that meet there agree and the others do not. Edges stay as sharp as in the
// original and diagonal lines come out as lines, not as stairs of doubled
// pixels, as a smooth stretch (blurred) or a plain doubling would give.
#include "platform/qt/qt.h"

#include <QImage>

#include <algorithm>

QImage PmQtAmpliarDibujo(const QImage& original)
{
    QImage dibujo = original.convertToFormat(QImage::Format_ARGB32);
    int ancho = dibujo.width(), alto = dibujo.height();
    QImage r(ancho * 2, alto * 2, QImage::Format_ARGB32);
    // Rows read and written directly: pixel() and setPixel() check every call.
    auto fila = [&](int y) { return reinterpret_cast<const QRgb*>(dibujo.constScanLine(std::clamp(y, 0, alto - 1))); };
    for (int y = 0; y < alto; y++) {
        const QRgb *esta = fila(y), *encima = fila(y - 1), *debajo = fila(y + 1);
        auto* alta = reinterpret_cast<QRgb*>(r.scanLine(2 * y));
        auto* baja = reinterpret_cast<QRgb*>(r.scanLine(2 * y + 1));
        for (int x = 0; x < ancho; x++) {
            QRgb p = esta[x], arriba = encima[x], abajo = debajo[x];
            QRgb izquierda = esta[std::max(x - 1, 0)], derecha = esta[std::min(x + 1, ancho - 1)];
            bool distintos = arriba != abajo && izquierda != derecha;
            alta[2 * x] = distintos && izquierda == arriba ? arriba : p;
            alta[2 * x + 1] = distintos && arriba == derecha ? derecha : p;
            baja[2 * x] = distintos && izquierda == abajo ? izquierda : p;
            baja[2 * x + 1] = distintos && abajo == derecha ? abajo : p;
        }
    }
    return r;
}

// A pixel picture drawn at twice its size with the Scale2x rule: each pixel
// becomes four, and a corner takes a neighbour's colour where two neighbours
// that meet there agree and the others do not. Edges stay as sharp as in the
// original and diagonal lines come out as lines, not as stairs of doubled
// pixels, as a smooth stretch (blurred) or a plain doubling would give.
#include "platform/qt/qt.h"

#include <QImage>

#include <algorithm>

QImage PmAmpliarDibujo(const QImage& original)
{
    QImage dibujo = original.convertToFormat(QImage::Format_ARGB32);
    int ancho = dibujo.width(), alto = dibujo.height();
    QImage r(ancho * 2, alto * 2, QImage::Format_ARGB32);
    auto en = [&](int x, int y) { return dibujo.pixel(std::clamp(x, 0, ancho - 1), std::clamp(y, 0, alto - 1)); };
    for (int y = 0; y < alto; y++)
        for (int x = 0; x < ancho; x++) {
            QRgb p = en(x, y), arriba = en(x, y - 1), abajo = en(x, y + 1);
            QRgb izquierda = en(x - 1, y), derecha = en(x + 1, y);
            bool distintos = arriba != abajo && izquierda != derecha;
            r.setPixel(2 * x, 2 * y, distintos && izquierda == arriba ? arriba : p);
            r.setPixel(2 * x + 1, 2 * y, distintos && arriba == derecha ? derecha : p);
            r.setPixel(2 * x, 2 * y + 1, distintos && izquierda == abajo ? izquierda : p);
            r.setPixel(2 * x + 1, 2 * y + 1, distintos && abajo == derecha ? abajo : p);
        }
    return r;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Text colours that stay legible. A colour the program gives a text is kept
// when it stands out from the window's backgrounds by at least 5:1; otherwise
// it is blended, step by step, towards the palette's own text colour until it
// does. WCAG AA asks 4.5:1 of text; the margin is for the glyphs' smoothed
// edges, which never reach the full colour: in a thin face at a small size
// (Nimbus Sans at 8 points) a text set at 4.5:1 shows at 4.47:1 in pixels. A
// light theme thus shows the design's colours, and a dark one the nearest
// colours that read.
#include "platform/qt/qt.h"

#include <QPalette>

#include <algorithm>
#include <cmath>

namespace {

double Canal(int c)
{
    double s = c / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
}

QColor Mezcla(const QColor& a, const QColor& b, double t)
{
    auto m = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return QColor(m(a.red(), b.red()), m(a.green(), b.green()), m(a.blue(), b.blue()));
}

// The worse of the contrasts against what a text may stand on: a dialog's
// face or a client's background.
double ContrasteConFondos(const QColor& c, const QPalette& p)
{
    return std::min(PmQtContraste(c, p.color(QPalette::Window)), PmQtContraste(c, p.color(QPalette::Base)));
}

}   // namespace

double PmQtContraste(const QColor& a, const QColor& b)
{
    auto luz = [](const QColor& c) {
        return 0.2126 * Canal(c.red()) + 0.7152 * Canal(c.green()) + 0.0722 * Canal(c.blue());
    };
    double la = luz(a), lb = luz(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor PmQtColorLegible(const QColor& deseado, const QPalette& p)
{
    constexpr double minimo = 5.0;
    QColor destino = p.color(QPalette::WindowText);
    if (ContrasteConFondos(destino, p) < minimo)   // a palette whose own text does not read
        destino = ContrasteConFondos(Qt::black, p) > ContrasteConFondos(Qt::white, p) ? QColor(Qt::black)
                                                                                      : QColor(Qt::white);
    for (int paso = 0; paso <= 20; paso++) {
        QColor c = Mezcla(deseado, destino, paso / 20.0);
        if (ContrasteConFondos(c, p) >= minimo)
            return c;
    }
    return destino;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Presentation parameters on the widget: the foreground colour (0x00RRGGBB)
// on its palette, the font ("18.Tms Rmn": 18 points of a serif face;
// "8.Helv": 8 points of a sans face); children take the dialog's font as Qt
// children do.
#include "platform/qt/qt.h"

#include <QPalette>

#include <algorithm>
#include <cstdlib>
#include <cstring>

QFont PmQtFuenteEscalada(QFont f, qreal factor)
{
    if (f.pointSizeF() > 0)
        f.setPointSizeF(f.pointSizeF() * factor);
    else
        f.setPixelSize(std::max(1, qRound(f.pixelSize() * factor)));
    return f;
}

QFont PmQtFuenteDe(const std::string& nombreTamano)
{
    int puntos = std::atoi(nombreTamano.c_str());
    std::size_t punto = nombreTamano.find('.');
    std::string nombre = punto == std::string::npos ? nombreTamano : nombreTamano.substr(punto + 1);
    QFont f;
    auto contiene = [&](const char* s) { return nombre.find(s) != std::string::npos; };
    // Faces with the metrics of the original ones first, where installed.
    if (contiene("Tms") || contiene("Times") || contiene("Roman")) {
        f.setFamilies({QStringLiteral("Nimbus Roman"), QStringLiteral("Liberation Serif"), QStringLiteral("Times"),
                       QStringLiteral("Serif")});
        f.setStyleHint(QFont::Serif);
    } else if (contiene("Courier") || contiene("Mono")) {
        f.setFamilies(
            {QStringLiteral("Nimbus Mono PS"), QStringLiteral("Liberation Mono"), QStringLiteral("Monospace")});
        f.setStyleHint(QFont::Monospace);
    } else {
        f.setFamilies({QStringLiteral("Nimbus Sans"), QStringLiteral("Liberation Sans"), QStringLiteral("Helvetica"),
                       QStringLiteral("Sans Serif")});
        f.setStyleHint(QFont::SansSerif);
    }
    if (puntos > 0)
        f.setPointSize(puntos);
    return f;
}

void PmQtPresentacion(Ventana* v)
{
    if (!v->fuente.empty())
        PmQtWidget(v)->setFont(PmQtFuenteDe(v->fuente));
    if (auto propia = PmQtClaseDe(v).presentacion) {
        propia(v);
    } else if (v->colorFrente >= 0) {
        QPalette p = PmQtWidget(v)->palette();
        QColor c = PmQtColorLegible(QColor::fromRgb(static_cast<QRgb>(v->colorFrente)), p);
        for (QPalette::ColorRole rol : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            p.setColor(rol, c);
        PmQtWidget(v)->setPalette(p);
    }
}

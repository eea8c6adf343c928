// Presentation parameters: the foreground colour (0x00RRGGBB) and the font
// ("18.Tms Rmn": 18 points of a serif face; "8.Helv": 8 points of a sans
// face). They are kept in the entry and put on the widget's palette and font;
// children take the dialog's font as Qt children do.
#include "platform/pm/interno.h"

#include <QPalette>

#include <cstdlib>
#include <cstring>

QFont PmFuenteDe(const std::string& nombreTamano)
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
        f.setFamilies({QStringLiteral("Nimbus Mono PS"), QStringLiteral("Liberation Mono"), QStringLiteral("Monospace")});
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

void PmAplicarPresentacion(Ventana* v)
{
    if (!v->widget)
        return;
    if (!v->fuente.empty())
        v->widget->setFont(PmFuenteDe(v->fuente));
    if (v->tipo == PM_ESTATICO) {
        PmEstaticoAjustarFuente(v);
        PmEstaticoColor(v);
    } else if (v->colorFrente >= 0) {
        QPalette p = v->widget->palette();
        QColor c = PmColorLegible(QColor::fromRgb(static_cast<QRgb>(v->colorFrente)), p);
        for (QPalette::ColorRole rol : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            p.setColor(rol, c);
        v->widget->setPalette(p);
    }
}

BOOL WinSetPresParam(HWND hwnd, ULONG id, ULONG tam, void* valor)
{
    Ventana* v = PmVentana(hwnd);
    if (v == nullptr || valor == nullptr)
        return FALSE;
    switch (id) {
    case PP_FOREGROUNDCOLOR:
        if (tam < sizeof(LONG))
            return FALSE;
        std::memcpy(&v->colorFrente, valor, sizeof(LONG));
        v->colorFrente &= 0xFFFFFF;
        break;
    case PP_FONTNAMESIZE: {
        const char* s = static_cast<const char*>(valor);
        v->fuente.assign(s, strnlen(s, tam));
        break;
    }
    default:
        return FALSE;
    }
    PmAplicarPresentacion(v);
    return TRUE;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Static controls (WC_STATIC): SS_TEXT over QLabel (DT_* alignment, "~" a
// mnemonic with DT_MNEMONIC), SS_GROUPBOX over QGroupBox (beneath the
// siblings created after it), SS_FGNDRECT a rectangle filled with the
// foreground colour, SS_ICON an icon resource ("#1") drawn 32 x 32, centred.
// SS_AUTOSIZE fits the control to its text when it is created. A label's
// mnemonic moves the focus to its companion control (its buddy).
#include "platform/pm/estatico.h"
#include "platform/qt/qt.h"

#include <QGroupBox>
#include <QLabel>

#include <algorithm>
#include <cstdlib>

namespace {

ULONG Clase(const Ventana* v)
{
    return v->estilo & 0x1F;
}

Qt::Alignment Alineacion(ULONG estilo)
{
    Qt::Alignment a = (estilo & DT_CENTER) ? Qt::AlignHCenter : (estilo & DT_RIGHT) ? Qt::AlignRight : Qt::AlignLeft;
    return a | ((estilo & DT_VCENTER) ? Qt::AlignVCenter : Qt::AlignTop);
}

// A label shows its mnemonic only when it has a control to move the focus to.
QString TextoEtiqueta(const Ventana* v, const QLabel* l)
{
    if (!(v->estilo & DT_MNEMONIC))
        return PmQtDe850(v->texto);
    return l->buddy() != nullptr ? PmQtTextoMnemonico(v->texto) : PmQtTextoSinMarca(v->texto);
}

// "#1": icon 1 of the module of the static's frame.
const ICONO_RC* IconoDe(Ventana* v)
{
    Ventana* marco = PmMarcoDe(PmVentana(v->padre));
    HMODULE modulo = marco != nullptr ? marco->modulo : NULLHANDLE;
    ULONG id = v->texto.size() > 1 && v->texto[0] == '#' ? std::strtoul(v->texto.c_str() + 1, nullptr, 10) : 0;
    return PmIconoRecurso(modulo, id);
}

void PintarIcono(Ventana* v, QLabel* l)
{
    if (const ICONO_RC* icono = IconoDe(v))
        l->setPixmap(PmQtIcono(icono).pixmap(QSize(32, 32), l->devicePixelRatioF()));
    l->setAlignment(Qt::AlignCenter);
}

// A face larger than the one the template was drawn with would cut the
// text: the size comes down until the text fits the control.
void AjustarFuente(Ventana* v)
{
    if (v->fuente.empty() || Clase(v) != SS_TEXT || v->cx <= 0)
        return;
    QFont f = PmQtFuenteDe(v->fuente);
    QString texto = PmQtTextoSinMarca(v->texto);
    auto cabe = [&] {
        QFontMetrics fm(f);
        return fm.horizontalAdvance(texto) <= v->cx && fm.height() <= v->cy;
    };
    while (f.pointSize() > 6 && !cabe())
        f.setPointSize(f.pointSize() - 1);
    PmQtWidget(v)->setFont(f);
}

void Color(Ventana* v)
{
    QWidget* w = PmQtWidget(v);
    QPalette p = w->palette();
    QColor c = v->colorFrente >= 0 ? QColor::fromRgb(static_cast<QRgb>(v->colorFrente)) : QColor(Qt::black);
    if (Clase(v) == SS_FGNDRECT) {
        p.setColor(QPalette::Window, c);
    } else if (v->colorFrente >= 0) {
        p.setColor(QPalette::WindowText, PmQtColorLegible(c, p));
    }
    w->setPalette(p);
}

void Texto(Ventana* v)
{
    QWidget* w = PmQtWidget(v);
    switch (Clase(v)) {
    case SS_GROUPBOX:
        static_cast<QGroupBox*>(w)->setTitle(
            PmQtTextoSinMarca(v->texto).replace(QLatin1Char('&'), QLatin1String("&&")));
        break;
    case SS_FGNDRECT: break;
    case SS_ICON: PintarIcono(v, static_cast<QLabel*>(w)); break;
    default:
        static_cast<QLabel*>(w)->setText(TextoEtiqueta(v, static_cast<QLabel*>(w)));
        AjustarFuente(v);
        break;
    }
    PmQtNombrarControl(v);
    if (PmEstaticoDe(v)->valor)
        PmQtAvisarCambio(v);
}

// SS_AUTOSIZE: the control as large as its text in its font, as it is made.
void AutoTamano(Ventana* v)
{
    QFontMetrics fm(PmQtWidget(v)->font());
    v->cx = fm.horizontalAdvance(PmQtTextoSinMarca(v->texto)) + 2;
    v->cy = fm.height();
    v->cxAvisado = v->cx;
    v->cyAvisado = v->cy;
}

QWidget* Crear(Ventana* v, QWidget* padre)
{
    QWidget* w = nullptr;
    switch (Clase(v)) {
    case SS_GROUPBOX: w = new QGroupBox(padre); break;
    case SS_FGNDRECT:
        w = new QWidget(padre);
        w->setAutoFillBackground(true);
        break;
    default: {
        auto* l = new QLabel(padre);
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(Alineacion(v->estilo));
        w = l;
        break;
    }
    }
    v->widget = w;
    w->setFocusPolicy(Qt::NoFocus);
    Texto(v);
    Color(v);
    if (v->estilo & SS_AUTOSIZE)
        AutoTamano(v);
    return w;
}

void AlWidget(Ventana* v)
{
    if (v->textoNuevo)
        Texto(v);
}

void Presentacion(Ventana* v)
{
    AjustarFuente(v);
    Color(v);
}

// A label's buddy, the control its mnemonic moves the focus to.
void Enlazar(Ventana* v)
{
    if (Ventana* c = PmVentana(PmEstaticoDe(v)->companero); c != nullptr && c->widget && v->widget) {
        static_cast<QLabel*>(PmQtWidget(v))->setBuddy(PmQtWidget(c));
        Texto(v);
    }
}

}   // namespace

QString PmQtDescripcionIcono(Ventana* v)
{
    const ICONO_RC* icono = IconoDe(v);
    return icono != nullptr ? PmQtDe850(icono->descripcion) : QString();
}

extern const PmQtClase PmQtClaseEstatico = {
    .crear = Crear, .alWidget = AlWidget, .presentacion = Presentacion, .enlazar = Enlazar};

// SPDX-License-Identifier: GPL-3.0-or-later
// Windows of a class the program registers (a standard frame's client, say)
// over a plain widget, which its procedure paints (qt_adaptador.cpp); one made
// on the desktop is a top-level window titled by its text.
#include "platform/qt/qt.h"
#include "platform/qt/qt_accesible.h"

namespace {

QWidget* Crear(Ventana* v, QWidget* zona)
{
    auto* w = new PmQtVentana(zona, zona == nullptr ? Qt::Window : Qt::Widget);
    PmQtTitular(v, w);
    return w;
}

void AlWidget(Ventana* v)
{
    if (v->textoNuevo)
        PmQtTitular(v, PmQtWidget(v));
}

}   // namespace

void PmQtTitular(const Ventana* v, QWidget* w)
{
    if (w->isWindow())
        w->setWindowTitle(PmQtDe850(v->texto));
    w->setAccessibleName(PmQtTextoSinMarca(v->texto));
}

extern const PmQtClase PmQtClaseCliente = {.crear = Crear, .alWidget = AlWidget};

// SPDX-License-Identifier: GPL-3.0-or-later
// Windows of a class the program registers (a standard frame's client, say)
// over a plain widget, which its procedure paints (adaptador.cpp); one made
// on the desktop is a top-level window titled by its text.
#include "platform/qt/accesible.h"
#include "platform/qt/qt.h"

namespace {

QWidget* Crear(Ventana* v, QWidget* zona)
{
    auto* w = new VentanaPm(zona, zona == nullptr ? Qt::Window : Qt::Widget);
    PmTitular(v, w);
    return w;
}

void AlWidget(Ventana* v)
{
    if (v->textoNuevo)
        PmTitular(v, PmWidget(v));
}

}   // namespace

void PmTitular(const Ventana* v, QWidget* w)
{
    if (w->isWindow())
        w->setWindowTitle(PmDe850(v->texto));
    w->setAccessibleName(PmTextoSinMarca(v->texto));
}

extern const PmClaseQt PmClaseCliente = {.crear = Crear, .alWidget = AlWidget};

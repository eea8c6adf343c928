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
    w->setAccessibleName(PmTextoSinMarca(v->texto));
    if (zona == nullptr)
        w->setWindowTitle(PmDe850(v->texto));
    return w;
}

}   // namespace

extern const PmClaseQt PmClaseCliente = {.crear = Crear};

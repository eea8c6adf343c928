// SPDX-License-Identifier: GPL-3.0-or-later
// A push button's own state and rules (boton.cpp; its widget is
// qt_boton.cpp's).
#pragma once

#include "platform/pm/interno.h"

struct PmBoton : PmDatosClase {
    bool pulsado = false;   // a click its widget has yet to give
};
inline PmBoton* PmBotonDe(const Ventana* v)   // nullptr unless v is a push button
{
    return v->tipo == PM_BOTON ? static_cast<PmBoton*>(v->datos.get()) : nullptr;
}

bool PmEsBotonPulsable(Ventana* v);                          // an enabled push button
bool PmEsMnemonico(const Ventana* boton, USHORT caracter);   // its "~" letter, letter case aside

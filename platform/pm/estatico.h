// SPDX-License-Identifier: GPL-3.0-or-later
// A static control's own state (estatico.cpp; its widget is qt_estatico.cpp's).
#pragma once

#include "platform/pm/interno.h"

struct PmEstatico : PmDatosClase {
    bool valor = false;   // a text static created empty: it shows a value the program writes
    HWND companero = 0;   // a label: the control its mnemonic moves the focus to
};
inline PmEstatico* PmEstaticoDe(const Ventana* v)   // nullptr unless v is a static
{
    return v->tipo == PM_ESTATICO ? static_cast<PmEstatico*>(v->datos.get()) : nullptr;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// An entry field's own state and rules (entrada.cpp; its widget is
// qt_entrada.cpp's).
#pragma once

#include "platform/pm/interno.h"

struct PmEntrada : PmDatosClase {
    int limite = 32;   // the characters it takes
};
inline PmEntrada* PmEntradaDe(const Ventana* v)   // nullptr unless v is an entry field
{
    return v->tipo == PM_ENTRADA ? static_cast<PmEntrada*>(v->datos.get()) : nullptr;
}

void PmCortarEntrada(Ventana* v);   // its text within its limit

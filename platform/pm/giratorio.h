// SPDX-License-Identifier: GPL-3.0-or-later
// A spin button's own state and rules (giratorio.cpp; its widget is
// qt_giratorio.cpp's).
#pragma once

#include "platform/pm/interno.h"

struct PmGiro : PmDatosClase {
    LONG inferior = 0, superior = 99, valor = 0;   // its limits, its value
    std::string rotulo;                            // its caption: the text it was created with, never shown
};
inline PmGiro* PmGiroDe(const Ventana* v)   // nullptr unless v is a spin button
{
    return v->tipo == PM_SPIN ? static_cast<PmGiro*>(v->datos.get()) : nullptr;
}

LONG PmGiroAcotado(const PmGiro* giro, long long valor);   // valor within its limits

// SPDX-License-Identifier: GPL-3.0-or-later
// A message box's own state while it is open (qt_cajamsg.cpp), for the
// readers of its entry.
#pragma once

#include "platform/qt/qt.h"

struct PmQtCajaMsg : PmDatosClase {
    ULONG estilo = 0;     // its MB_* style
    std::string titulo;   // its title
};
inline PmQtCajaMsg* PmQtCajaMsgDe(const Ventana* v)   // nullptr unless v is an open message box
{
    return v->tipo == PM_CAJA ? static_cast<PmQtCajaMsg*>(v->datos.get()) : nullptr;
}

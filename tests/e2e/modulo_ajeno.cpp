// SPDX-License-Identifier: GPL-3.0-or-later
// A window layer module of another build, which the program must refuse
// before it uses a row: built with AJENO_VERSION its table states another
// version, with AJENO_VENTANA another size of the window table's entry.
#include "platform/pm/controlador.h"

extern "C" __attribute__((visibility("default"))) const PmControlador* PmQtControlador()
{
    static PmControlador t = [] {
        PmControlador a = PmControladorNulo;
#ifdef AJENO_VERSION
        a.version++;
#endif
#ifdef AJENO_VENTANA
        a.tamVentana += 8;
#endif
        return a;
    }();
    return &t;
}

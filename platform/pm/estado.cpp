// SPDX-License-Identifier: GPL-3.0-or-later
// The core's state (estado.h) and its reset.
#include "platform/pm/estado.h"

// Never destroyed: a run that ends with exit() while windows exist (no
// display, a module refused) keeps its entries reachable to the end.
PmEstado& PmElEstado()
{
    static PmEstado& e = *new PmEstado;
    return e;
}

void PmReiniciarEstado()
{
    WinTerminate(0);
    PmElControlador()->reiniciar();
    PmEstado& e = PmElEstado();
    e.tabla.clases.clear();
    e.tabla.arriba = e.tabla.abajo = 0;
    e.cola = {};
    e.pantallaX = e.pantallaY = 0;
    e.programa = nullptr;
    e.modulos.clear();
}

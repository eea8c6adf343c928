// SPDX-License-Identifier: GPL-3.0-or-later
// A list box's own state (lista.cpp; its widget is qt_lista.cpp's).
#pragma once

#include "platform/pm/interno.h"

#include <deque>

// A change to a list box's items that its widget has not taken yet (its
// updates are off): an insertion of texto at indice, or a deletion there.
struct PmCambioLista {
    bool insertar;
    int indice;
    std::string texto;
};

struct PmLista : PmDatosClase {
    std::deque<std::string> items;           // code page 850
    std::vector<PmCambioLista> pendientes;   // changes its widget still has to take,
    bool vaciada = false;                    // ... or all of them after it was emptied
};
inline PmLista* PmListaDe(const Ventana* v)   // nullptr unless v is a list box
{
    return v->tipo == PM_LISTA ? static_cast<PmLista*>(v->datos.get()) : nullptr;
}

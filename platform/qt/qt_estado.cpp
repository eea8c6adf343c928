// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit half's state (qt_estado.h) and its reset.
#include "platform/qt/qt_estado.h"

// Never destroyed: Qt may still destroy widgets, and so ask which entry they
// stood for, while the process exits.
PmQtEstado& PmQtElEstado()
{
    static PmQtEstado& e = *new PmQtEstado;
    return e;
}

// As before the first window: no entry recorded for any object, no
// presentation space in use and their count from the start, no icon drawn.
// The paint events and waits in progress are the frames' that run them, and
// none is running when the core resets.
void PmQtReiniciar()
{
    PmQtEstado& e = PmQtElEstado();
    e.porObjeto.clear();
    e.espacios.clear();
    e.proximoEspacio = 1;
    e.iconos.clear();
}

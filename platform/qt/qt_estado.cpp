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

void PmQtReiniciarEstado()
{
    PmQtEstado& e = PmQtElEstado();
    e.porObjeto.clear();
    e.espacios.clear();
    e.proximoEspacio = 1;
    e.iconos.clear();
}

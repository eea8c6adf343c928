// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit half's state (estado.h) and its reset.
#include "platform/qt/estado.h"

// Never destroyed: Qt may still destroy widgets, and so ask which entry they
// stood for, while the process exits.
PmEstadoQt& PmElEstadoQt()
{
    static PmEstadoQt& e = *new PmEstadoQt;
    return e;
}

void PmReiniciarEstadoQt()
{
    PmEstadoQt& e = PmElEstadoQt();
    e.porObjeto.clear();
    e.espacios.clear();
    e.proximoEspacio = 1;
    e.iconos.clear();
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Waiting for input: Qt event loops, nested as the program's own loops are,
// each left when something for the layer happens (a message is posted, a
// dialog dismissed, a window destroyed).
#include "platform/qt/qt_estado.h"

#include <QEventLoop>

#include <vector>

namespace {

std::vector<QEventLoop*>& Esperas()
{
    return PmQtElEstado().esperas;
}

}   // namespace

void PmQtEsperarEventos()
{
    PmQtAsegurar();   // waiting for input needs the toolkit
    QEventLoop bucle;
    Esperas().push_back(&bucle);
    bucle.exec();
    Esperas().pop_back();
}

void PmQtDespertar()
{
    // Every wait checks its own condition again when it returns.
    for (QEventLoop* e : Esperas())
        e->quit();
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The table the core calls the toolkit half through, and the module's one
// entry point.
#include "platform/qt/qt_estado.h"

#define PM_EXPORTAR __attribute__((visibility("default")))

namespace {

const PmControlador Controlador = {
    .version = PM_VERSION_CONTROLADOR,
    .tamTabla = sizeof(PmControlador),
    .tamVentana = sizeof(Ventana),
#define FILA(devuelve, fila, nombreQt, parametros) .fila = PmQt##nombreQt,
#include "platform/pm/controlador_filas.h"
#undef FILA
};

}   // namespace

extern "C" PM_EXPORTAR const PmControlador* PmQtControlador()
{
    return &Controlador;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The table the core calls the toolkit half through, and the module's one
// entry point.
#include "platform/qt/estado.h"

// Publishes the toolkit functions as one constant table, which a caller gets from the exported
// function and then calls through its pointers.
#define PM_EXPORTAR __attribute__((visibility("default")))

namespace {

// Designated initializers must follow the order in which PmControlador declares its members. Both
// sizes are the ones this module was compiled with, so a caller can compare them with its own
// before relying on the layouts.
const PmControlador Controlador = {
    .version = PM_VERSION_CONTROLADOR,
    .tamTabla = sizeof(PmControlador),
    .tamVentana = sizeof(Ventana),
    .asegurar = PmAsegurarQt,
    .activo = PmQtCorriendo,
    .pantalla = PmPantallaQt,
    .base = PmBaseQt,
    .realizar = PmRealizar,
    .crearWidget = PmCrearWidget,
    .borrarWidget = PmBorrarWidget,
    .reiniciar = PmReiniciarEstadoQt,
    .geometria = PmQtGeometria,
    .rectangulo = PmQtRectangulo,
    .reubicarHijos = PmReubicarHijos,
    .visibilidad = PmQtVisibilidad,
    .visible = PmQtVisible,
    .apilar = PmQtApilar,
    .minimizar = PmQtMinimizar,
    .activar = PmQtActivar,
    .esperarEventos = PmQtEsperarEventos,
    .despertar = PmQtDespertar,
    .nombrar = PmNombrar,
    .aplicarFoco = PmAplicarFoco,
    .consultarFoco = PmQtConsultarFoco,
    .actualizar = PmQtActualizar,
    .presentacion = PmQtPresentacion,
    .listaAplicar = PmListaAplicar,
    .alWidget = PmQtAlWidget,
    .delWidget = PmQtDelWidget,
    .cajaMensaje = PmQtCajaMensaje,
    .dialogoArchivo = PmQtDialogoArchivo,
    .empezarPintura = PmQtEmpezarPintura,
    .llenarRectangulo = PmQtLlenarRectangulo,
    .terminarPintura = PmQtTerminarPintura,
};

}   // namespace

// C linkage keeps the name unmangled, so it can be looked up by name. The table has static
// storage: the caller must not free it.
extern "C" PM_EXPORTAR const PmControlador* PmControladorQt()
{
    return &Controlador;
}

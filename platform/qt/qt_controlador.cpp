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
    .asegurar = PmQtAsegurar,
    .activo = PmQtCorriendo,
    .pantalla = PmQtPantalla,
    .base = PmQtBase,
    .realizar = PmQtRealizar,
    .crearWidget = PmQtCrearWidget,
    .borrarWidget = PmQtBorrarWidget,
    .reiniciar = PmQtReiniciarEstado,
    .geometria = PmQtGeometria,
    .rectangulo = PmQtRectangulo,
    .reubicarHijos = PmQtReubicarHijos,
    .visibilidad = PmQtVisibilidad,
    .visible = PmQtVisible,
    .apilar = PmQtApilar,
    .minimizar = PmQtMinimizar,
    .activar = PmQtActivar,
    .esperarEventos = PmQtEsperarEventos,
    .despertar = PmQtDespertar,
    .nombrar = PmQtNombrar,
    .aplicarFoco = PmQtAplicarFoco,
    .consultarFoco = PmQtConsultarFoco,
    .actualizar = PmQtActualizar,
    .presentacion = PmQtPresentacion,
    .listaAplicar = PmQtListaAplicar,
    .alWidget = PmQtAlWidget,
    .delWidget = PmQtDelWidget,
    .cajaMensaje = PmQtCajaMensaje,
    .dialogoArchivo = PmQtDialogoArchivo,
    .empezarPintura = PmQtEmpezarPintura,
    .llenarRectangulo = PmQtLlenarRectangulo,
    .terminarPintura = PmQtTerminarPintura,
};

}   // namespace

extern "C" PM_EXPORTAR const PmControlador* PmQtControlador()
{
    return &Controlador;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The do-nothing driver: the rows the core calls before the toolkit is
// started and in place of any row a table leaves empty. With it alone every
// window lives in the table only, and a run needs no toolkit at all.
#include "platform/pm/controlador.h"

const PmControlador PmControladorNulo = {
    .version = PM_VERSION_CONTROLADOR,
    .tamTabla = sizeof(PmControlador),
    .tamVentana = sizeof(Ventana),
    .asegurar = [] {},
    .activo = [] { return false; },
    .pantalla =
        [](LONG* cx, LONG* cy) {
            *cx = 640;
            *cy = 480;
        },
    .base =
        [](LONG* cx, LONG* cy) {
            *cx = 7;
            *cy = 16;
        },
    .realizar = [](Ventana*) {},
    .crearWidget = [](Ventana*) {},
    .borrarWidget = [](void*) {},
    .reiniciar = [] {},
    .geometria = [](Ventana*) {},
    .rectangulo = [](Ventana*) {},
    .reubicarHijos = [](Ventana*) {},
    .visibilidad = [](Ventana*) {},
    .visible = [](Ventana*) { return false; },
    .apilar = [](Ventana*, HWND) {},
    .minimizar = [](Ventana*, bool) {},
    .activar = [](Ventana*) {},
    .esperarEventos = [] {},
    .despertar = [] {},
    .nombrar = [](Ventana*) {},
    .aplicarFoco = [](Ventana*) {},
    .consultarFoco = []() -> HWND { return NULLHANDLE; },
    .actualizar = [](Ventana*, bool) {},
    .presentacion = [](Ventana*) {},
    .listaAplicar = [](Ventana*) {},
    .alWidget = [](Ventana*) {},
    .delWidget = [](Ventana*, bool) {},
    .cajaMensaje = [](HWND, PCSZ, PCSZ, ULONG) -> ULONG { return MBID_ERROR; },
    .dialogoArchivo = [](HWND, FILEDLG* dlg) -> HWND {
        dlg->lReturn = DID_CANCEL;
        return NULLHANDLE;
    },
    .empezarPintura = [](HWND, RECTL*) -> HPS { return NULLHANDLE; },
    .llenarRectangulo = [](HPS, const RECTL*, LONG) -> BOOL { return FALSE; },
    .terminarPintura = [](HPS) -> BOOL { return FALSE; },
};

// SPDX-License-Identifier: GPL-3.0-or-later
// The do-nothing driver: the rows the core calls before the toolkit is
// started and in place of any row a table leaves empty. With it alone every
// window lives in the table only, and a run needs no toolkit at all.
#include "platform/pm/controlador.h"

namespace {

// A row that does nothing and answers nothing: false, a null handle, zero.
template <typename F>
struct Nada;
template <typename R, typename... A>
struct Nada<R(A...)> {
    static R Fila(A...) { return R(); }
};

constexpr PmControlador Nulo()
{
    PmControlador t{};
    t.version = PM_VERSION_CONTROLADOR;
    t.tamTabla = sizeof(PmControlador);
    t.tamVentana = sizeof(Ventana);
#define FILA(devuelve, fila, nombreQt, parametros) t.fila = Nada<devuelve parametros>::Fila;
#include "platform/pm/controlador_filas.h"
#undef FILA
    // What the rows that do answer say.
    t.pantalla = [](LONG* cx, LONG* cy) {
        *cx = 640;
        *cy = 480;
    };
    t.base = [](LONG* cx, LONG* cy) {
        *cx = 7;
        *cy = 16;
    };
    t.cajaMensaje = [](HWND, PCSZ, PCSZ, ULONG) -> ULONG { return MBID_ERROR; };
    t.dialogoArchivo = [](HWND, FILEDLG* dlg) -> HWND {
        dlg->lReturn = DID_CANCEL;
        return NULLHANDLE;
    };
    return t;
}

}   // namespace

constinit const PmControlador PmControladorNulo = Nulo();

// SPDX-License-Identifier: GPL-3.0-or-later
// A frame's own state, a standard frame's or a dialog's (marco.cpp and
// dialogo.cpp; its widget is qt_marco.cpp's). What any top-level window keeps
// (whether it is minimised, the control that gets its focus) is the entry's.
#pragma once

#include "platform/pm/interno.h"

struct PmDatosMarco : PmDatosClase {
    ULONG controles = 0;             // FCF_*
    bool dialogo = false;            // built from a template
    HWND cliente = 0;                // a standard frame's client
    int altoMenu = 0;                // a standard frame's menu bar, inside cy; -1 until it is built
    const MENU_RC* menu = nullptr;   // a standard frame's menu bar and icon
    const ICONO_RC* icono = nullptr;
    const ACCELTABLE_RC* teclas = nullptr;
    ULONG visibilidadLista = SWL_VISIBLE;   // window-list entry (FCF_TASKLIST)
    bool descartado = false;                // dialog: WinDismissDlg was called
    ULONG resultado = DID_ERROR;
};
inline PmDatosMarco* PmDatosMarcoDe(const Ventana* v)   // nullptr unless v is a frame (v may be null)
{
    return v != nullptr && v->tipo == PM_MARCO ? static_cast<PmDatosMarco*>(v->datos.get()) : nullptr;
}
inline bool PmEsDialogo(const Ventana* v)   // a frame built from a template (v may be null)
{
    const PmDatosMarco* m = PmDatosMarcoDe(v);
    return m != nullptr && m->dialogo;
}
inline HWND PmClienteDe(const Ventana* v)   // a standard frame's client; NULLHANDLE for any other window
{
    const PmDatosMarco* m = PmDatosMarcoDe(v);
    return m != nullptr ? m->cliente : NULLHANDLE;
}
inline ULONG PmControlesDe(const Ventana* v)   // a frame's FCF_*; 0 for any other window
{
    const PmDatosMarco* m = PmDatosMarcoDe(v);
    return m != nullptr ? m->controles : 0;
}
int PmAltoMenu(Ventana* marco);   // a standard frame's menu bar height (built when unknown); 0 for any other window

// SPDX-License-Identifier: GPL-3.0-or-later
// The window list: a frame created with FCF_TASKLIST has an entry, whose
// handle is the frame's own number. Only its visibility is honoured: hidden,
// the frame leaves the taskbar (the toolkit half sets it on the window). The
// table records it on every platform.
#include "platform/pm/controlador.h"
#include "platform/pm/marco.h"

#include <cstring>

namespace {

PmDatosMarco* Entrada(HSWITCH hsw)   // the frame's state, when it has an entry
{
    PmDatosMarco* m = PmDatosMarcoDe(PmVentana(static_cast<HWND>(hsw)));
    return m != nullptr && (m->controles & FCF_TASKLIST) ? m : nullptr;
}

} // namespace

HSWITCH WinQuerySwitchHandle(HWND hwnd, PID)
{
    return Entrada(hwnd) != nullptr ? static_cast<HSWITCH>(hwnd) : 0;
}

ULONG WinQuerySwitchEntry(HSWITCH hsw, SWCNTRL* swctl)
{
    PmDatosMarco* m = Entrada(hsw);
    if (m == nullptr || swctl == nullptr)
        return 1;
    std::memset(swctl, 0, sizeof *swctl);
    swctl->hwnd = static_cast<HWND>(hsw);
    swctl->uchVisibility = m->visibilidadLista;
    PmCopiarAcotado(PmVentana(static_cast<HWND>(hsw))->texto, MAXNAMEL + 1, swctl->szSwtitle);
    return 0;
}

ULONG WinChangeSwitchEntry(HSWITCH hsw, SWCNTRL* swctl)
{
    PmDatosMarco* m = Entrada(hsw);
    if (m == nullptr || swctl == nullptr)
        return 1;
    ULONG visibilidad = swctl->uchVisibility == SWL_INVISIBLE ? SWL_INVISIBLE : SWL_VISIBLE;
    if (visibilidad != m->visibilidadLista) {
        m->visibilidadLista = visibilidad;
        if (Ventana* v = PmVentana(static_cast<HWND>(hsw)); v->widget)
            PmElControlador()->listaAplicar(v);
    }
    return 0;
}

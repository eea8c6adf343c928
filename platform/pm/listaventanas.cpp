// SPDX-License-Identifier: GPL-3.0-or-later
// The window list: a frame created with FCF_TASKLIST has an entry, whose
// handle is the frame's own number. Only its visibility is honoured: hidden,
// the frame leaves the taskbar (the toolkit half sets it on the window). The
// table records it on every platform.
#include "platform/pm/controlador.h"

#include <cstring>

namespace {

Ventana* Entrada(HSWITCH hsw)
{
    Ventana* v = PmVentana(static_cast<HWND>(hsw));
    return v != nullptr && (v->controles & FCF_TASKLIST) ? v : nullptr;
}

} // namespace

HSWITCH WinQuerySwitchHandle(HWND hwnd, PID)
{
    return Entrada(hwnd) != nullptr ? static_cast<HSWITCH>(hwnd) : 0;
}

ULONG WinQuerySwitchEntry(HSWITCH hsw, SWCNTRL* swctl)
{
    Ventana* v = Entrada(hsw);
    if (v == nullptr || swctl == nullptr)
        return 1;
    std::memset(swctl, 0, sizeof *swctl);
    swctl->hwnd = v->hwnd;
    swctl->uchVisibility = v->visibilidadLista;
    PmCopiarAcotado(v->texto, MAXNAMEL + 1, swctl->szSwtitle);
    return 0;
}

ULONG WinChangeSwitchEntry(HSWITCH hsw, SWCNTRL* swctl)
{
    Ventana* v = Entrada(hsw);
    if (v == nullptr || swctl == nullptr)
        return 1;
    ULONG visibilidad = swctl->uchVisibility == SWL_INVISIBLE ? SWL_INVISIBLE : SWL_VISIBLE;
    if (visibilidad != v->visibilidadLista) {
        v->visibilidadLista = visibilidad;
        if (v->widget)
            PmElControlador()->listaAplicar(v);
    }
    return 0;
}

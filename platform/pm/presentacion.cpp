// SPDX-License-Identifier: GPL-3.0-or-later
// Presentation parameters: the foreground colour (0x00RRGGBB) and the font
// ("18.Tms Rmn": 18 points of a serif face; "8.Helv": 8 points of a sans
// face). They are kept in the entry and put on the widget's palette and font
// once it has one; children take the dialog's font as Qt children do.
#include "platform/pm/controlador.h"

#include <cstring>

void PmAplicarPresentacion(Ventana* v)
{
    if (v->widget)
        PmElControlador()->presentacion(v);
}

BOOL WinSetPresParam(HWND hwnd, ULONG id, ULONG tam, void* valor)
{
    Ventana* v = PmVentana(hwnd);
    if (v == nullptr || valor == nullptr)
        return FALSE;
    switch (id) {
    case PP_FOREGROUNDCOLOR:
        if (tam < sizeof(LONG))
            return FALSE;
        std::memcpy(&v->colorFrente, valor, sizeof(LONG));
        v->colorFrente &= 0xFFFFFF;
        break;
    case PP_FONTNAMESIZE: {
        const char* s = static_cast<const char*>(valor);
        v->fuente.assign(s, strnlen(s, tam));
        break;
    }
    default:
        return FALSE;
    }
    PmAplicarPresentacion(v);
    return TRUE;
}

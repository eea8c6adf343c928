// SPDX-License-Identifier: GPL-3.0-or-later
// Window texts, set and read always with bounded copies into the caller's
// buffer: from the entry, which takes back first what the user typed into a
// realised entry field or spin button. The entry holds code page 850; the
// toolkit half converts at its edge.
#include "platform/pm/controlador.h"
#include "platform/pm/entrada.h"
#include "platform/pm/giratorio.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

LONG PmCopiarAcotado(const std::string& s, LONG tam, PSZ destino)
{
    if (destino == nullptr || tam <= 0)
        return 0;
    std::size_t n = std::min<std::size_t>(s.size(), static_cast<std::size_t>(tam) - 1);
    std::memcpy(destino, s.data(), n);
    destino[n] = '\0';
    return static_cast<LONG>(n);
}

std::string PmTextoActual(Ventana* v)
{
    if (v->widget)
        PmElControlador()->delWidget(v, false);   // an entry field's or spin button's text as typed
    else if (v->tipo == PM_SPIN)
        return std::to_string(PmGiroDe(v)->valor);
    return v->texto;
}

BOOL WinSetWindowText(HWND hwnd, PCSZ texto)
{
    Ventana* v = PmVentana(hwnd);
    if (v == nullptr)
        return FALSE;
    const char* nuevo = texto != nullptr ? texto : "";
    // A frame's title and the names that follow it depend on its text alone:
    // a report sets the same title again at every run of its query.
    bool igual = v->tipo == PM_MARCO && v->texto == nuevo;
    v->texto = nuevo;
    if (v->tipo == PM_SPIN) {
        PmSpinProc(hwnd, SPBM_SETCURRENTVALUE, MPFROMLONG(std::atoi(v->texto.c_str())), MPVOID);
        return TRUE;
    }
    if (v->tipo == PM_ENTRADA)
        PmCortarEntrada(v);
    if (v->widget && !igual) {
        v->textoNuevo = true;
        PmElControlador()->alWidget(v);
    }
    return TRUE;
}

LONG WinQueryWindowText(HWND hwnd, LONG tam, PSZ texto)
{
    Ventana* v = PmVentana(hwnd);
    if (v == nullptr) {
        PmCopiarAcotado("", tam, texto);
        return 0;
    }
    return PmCopiarAcotado(PmTextoActual(v), tam, texto);
}

BOOL WinSetDlgItemText(HWND dlg, ULONG id, PCSZ texto)
{
    return WinSetWindowText(WinWindowFromID(dlg, id), texto);
}

LONG WinQueryDlgItemText(HWND dlg, ULONG id, LONG tam, PSZ texto)
{
    return WinQueryWindowText(WinWindowFromID(dlg, id), tam, texto);
}

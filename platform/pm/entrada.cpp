// SPDX-License-Identifier: GPL-3.0-or-later
// Entry fields (WC_ENTRYFIELD): at most 32 characters unless EM_SETTEXTLIMIT
// says otherwise; a text set or kept is cut to the limit here, the widget
// (the toolkit half's) only stops typing at it. Until it is realised the
// entry keeps the text and the limit; the widget takes only characters that
// code page 850 can hold, so whatever is typed can be read back into the
// program's buffers.
#include "platform/pm/entrada.h"
#include "platform/pm/controlador.h"

void PmCortarEntrada(Ventana* v)
{
    // Each code page 850 byte is one character.
    auto limite = static_cast<std::size_t>(PmEntradaDe(v)->limite);
    if (v->texto.size() > limite)
        v->texto.resize(limite);
}

MRESULT PmEntradaProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    Ventana* v = PmVentana(hwnd);
    if (v == nullptr)
        return MRFROMLONG(0);
    switch (msg) {
    case EM_SETTEXTLIMIT:
        PmEntradaDe(v)->limite = SHORT1FROMMP(mp1);
        if (v->widget)
            PmElControlador()->delWidget(v, false);   // what was typed
        PmCortarEntrada(v);
        if (v->widget)
            PmElControlador()->alWidget(v);
        return MRFROMLONG(TRUE);
    case WM_CHAR:
        return PmPasarAlDueno(hwnd, msg, mp1, mp2);
    default:
        return MRFROMLONG(0);
    }
}

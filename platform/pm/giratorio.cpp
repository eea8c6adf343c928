// SPDX-License-Identifier: GPL-3.0-or-later
// Spin buttons (WC_SPINBUTTON), numeric. The limits
// (SPBM_SETLIMITS: mp1 upper, mp2 lower) bound the arrows and every value the
// program sets (SPBM_SETCURRENTVALUE, mp1). What the user types stays as
// typed, with at most as many digits as the upper limit, and SPBM_QUERYVALUE
// (mp1 a LONG* that receives it) reads it even outside the limits, so the
// program's own checks see what was typed; it answers TRUE when the value
// lies within them. An empty text reads as the value shown before. The text a
// spin button is created with is never shown: it is its caption. Until it is
// realised the entry keeps the limits and the value (0 to 99 and 0 at first).
// SPBS_JUSTRIGHT aligns the number right; SPBS_FASTSPIN speeds up a held key.
#include "platform/pm/giratorio.h"
#include "platform/pm/controlador.h"

#include <algorithm>

LONG PmGiroAcotado(const PmGiro* giro, long long valor)
{
    return static_cast<LONG>(std::clamp<long long>(valor, giro->inferior, giro->superior));
}

MRESULT PmSpinProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    Ventana* v = PmVentana(hwnd);
    if (v == nullptr)
        return MRFROMLONG(0);
    PmGiro* g = PmGiroDe(v);
    switch (msg) {
    case SPBM_SETLIMITS:
        if (v->widget)
            PmElControlador()->delWidget(v, false);   // where the arrows left it
        g->inferior = std::min(LONGFROMMP(mp2), LONGFROMMP(mp1));
        g->superior = std::max(LONGFROMMP(mp2), LONGFROMMP(mp1));
        g->valor = PmGiroAcotado(g, g->valor);
        if (v->widget)
            PmElControlador()->alWidget(v);
        return MRFROMLONG(TRUE);
    case SPBM_SETCURRENTVALUE:
        g->valor = PmGiroAcotado(g, LONGFROMMP(mp1));
        if (v->widget)
            PmElControlador()->alWidget(v);
        return MRFROMLONG(TRUE);
    case SPBM_QUERYVALUE: {
        if (v->widget)
            PmElControlador()->delWidget(v, SHORT2FROMMP(mp2) != SPBQ_DONOTUPDATE);   // what was typed, as typed
        if (LONG* valor = static_cast<LONG*>(PVOIDFROMMP(mp1)))
            *valor = g->valor;
        return MRFROMLONG(g->valor >= g->inferior && g->valor <= g->superior);
    }
    case WM_CHAR: return PmPasarAlDueno(hwnd, msg, mp1, mp2);
    default: return MRFROMLONG(0);
    }
}

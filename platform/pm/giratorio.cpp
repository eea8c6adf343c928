// Spin buttons (WC_SPINBUTTON) over QSpinBox, numeric: SPBM_SETLIMITS (mp1
// upper, mp2 lower), SPBM_SETCURRENTVALUE (mp1), SPBM_QUERYVALUE (mp1 a LONG*
// that receives the value, which always lies within the limits).
// SPBS_JUSTRIGHT aligns the number right; SPBS_FASTSPIN speeds up a held key.
#include "platform/pm/interno.h"

#include <QSpinBox>

QWidget* PmCrearSpin(Ventana* v, QWidget* padre)
{
    auto* s = new QSpinBox(padre);
    s->setFocusPolicy((v->estilo & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
    s->setAlignment((v->estilo & SPBS_JUSTRIGHT) ? Qt::AlignRight : Qt::AlignLeft);
    s->setAccelerated((v->estilo & SPBS_FASTSPIN) != 0);
    s->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    return s;
}

MRESULT SpinProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    Ventana* v = PmVentana(hwnd);
    if (v == nullptr || !v->widget)
        return MRFROMLONG(0);
    auto* s = static_cast<QSpinBox*>(v->widget.data());
    switch (msg) {
    case SPBM_SETLIMITS: s->setRange(LONGFROMMP(mp2), LONGFROMMP(mp1)); return MRFROMLONG(TRUE);
    case SPBM_SETCURRENTVALUE: s->setValue(LONGFROMMP(mp1)); return MRFROMLONG(TRUE);
    case SPBM_QUERYVALUE: {
        if (SHORT2FROMMP(mp2) != SPBQ_DONOTUPDATE)
            s->interpretText();   // what the user typed, corrected into the limits
        if (LONG* valor = static_cast<LONG*>(PVOIDFROMMP(mp1)))
            *valor = s->value();
        return MRFROMLONG(TRUE);
    }
    case WM_CHAR: return PmPasarAlDueno(hwnd, msg, mp1, mp2);
    default: return MRFROMLONG(0);
    }
}

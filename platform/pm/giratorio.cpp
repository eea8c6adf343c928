// Spin buttons (WC_SPINBUTTON) over QSpinBox, numeric. The limits
// (SPBM_SETLIMITS: mp1 upper, mp2 lower) bound the arrows and every value the
// program sets (SPBM_SETCURRENTVALUE, mp1). What the user types stays as
// typed, with at most as many digits as the upper limit, and SPBM_QUERYVALUE
// (mp1 a LONG* that receives it) reads it even outside the limits, so the
// program's own checks see what was typed; it answers TRUE when the value
// lies within them. An empty text reads as the value shown before. The text a
// spin button is created with is never shown: it is its caption. Until it is
// realised the entry keeps the limits and the value (0 to 99 and 0 at first).
// SPBS_JUSTRIGHT aligns the number right; SPBS_FASTSPIN speeds up a held key.
#include "platform/pm/interno.h"

#include <QSpinBox>

#include <algorithm>

namespace {

class GiroPm : public QSpinBox {
public:
    using QSpinBox::QSpinBox;
    LONG inferior = 0, superior = 99;

    // QSpinBox's own range is what typing may reach: from 0 (or the lower
    // limit, when negative) to the largest number of the upper limit's digits.
    void FijarLimites(LONG abajo, LONG arriba)
    {
        inferior = std::min(abajo, arriba);
        superior = std::max(abajo, arriba);
        LONG tope = 9;
        while (tope < superior && tope < 99999999)
            tope = tope * 10 + 9;
        setRange(std::min<LONG>(inferior, 0), std::max(tope, superior));
        FijarValor(value());
    }
    void FijarValor(LONG v) { setValue(std::clamp(v, inferior, superior)); }
    void stepBy(int pasos) override
    {
        long long v = static_cast<long long>(value()) + pasos;
        FijarValor(static_cast<LONG>(std::clamp<long long>(v, inferior, superior)));
        selectAll();
    }

protected:
    StepEnabled stepEnabled() const override
    {
        StepEnabled e = StepNone;
        if (value() < superior)
            e |= StepUpEnabled;
        if (value() > inferior)
            e |= StepDownEnabled;
        return e;
    }
};

}   // namespace

QWidget* PmCrearSpin(Ventana* v, QWidget* padre)
{
    auto* s = new GiroPm(padre);
    s->setFocusPolicy((v->estilo & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
    s->setAlignment((v->estilo & SPBS_JUSTRIGHT) ? Qt::AlignRight : Qt::AlignLeft);
    s->setAccelerated((v->estilo & SPBS_FASTSPIN) != 0);
    s->setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    s->FijarLimites(0, 99);
    return s;
}

void PmGiratorioAlWidget(Ventana* v)
{
    auto* s = static_cast<GiroPm*>(v->widget.data());
    s->FijarLimites(v->giroInferior, v->giroSuperior);
    s->FijarValor(v->giroValor);
}

MRESULT SpinProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    Ventana* v = PmVentana(hwnd);
    if (v == nullptr)
        return MRFROMLONG(0);
    auto* s = static_cast<GiroPm*>(v->widget.data());
    switch (msg) {
    case SPBM_SETLIMITS:
        v->giroInferior = std::min(LONGFROMMP(mp2), LONGFROMMP(mp1));
        v->giroSuperior = std::max(LONGFROMMP(mp2), LONGFROMMP(mp1));
        if (s != nullptr) {
            s->FijarLimites(v->giroInferior, v->giroSuperior);
            v->giroValor = s->value();
        } else {
            v->giroValor = std::clamp(v->giroValor, v->giroInferior, v->giroSuperior);
        }
        return MRFROMLONG(TRUE);
    case SPBM_SETCURRENTVALUE:
        v->giroValor = std::clamp(LONGFROMMP(mp1), v->giroInferior, v->giroSuperior);
        if (s != nullptr)
            s->FijarValor(v->giroValor);
        return MRFROMLONG(TRUE);
    case SPBM_QUERYVALUE: {
        if (s != nullptr) {
            if (SHORT2FROMMP(mp2) != SPBQ_DONOTUPDATE)
                s->interpretText();   // takes what was typed, as typed
            v->giroValor = s->value();
        }
        if (LONG* valor = static_cast<LONG*>(PVOIDFROMMP(mp1)))
            *valor = v->giroValor;
        return MRFROMLONG(v->giroValor >= v->giroInferior && v->giroValor <= v->giroSuperior);
    }
    case WM_CHAR: return PmPasarAlDueno(hwnd, msg, mp1, mp2);
    default: return MRFROMLONG(0);
    }
}

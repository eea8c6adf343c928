// Spin buttons (WC_SPINBUTTON) over QSpinBox: the arrows stay within the
// entry's limits, and typing may reach the largest number of the upper
// limit's digits, kept as typed until the program reads it.
#include "platform/qt/qt.h"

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
    auto* s = static_cast<GiroPm*>(PmWidget(v));
    s->FijarLimites(v->giroInferior, v->giroSuperior);
    s->FijarValor(v->giroValor);
}

void PmQtGiroLimites(Ventana* v)
{
    auto* s = static_cast<GiroPm*>(PmWidget(v));
    s->FijarLimites(v->giroInferior, v->giroSuperior);
    v->giroValor = s->value();
}

void PmQtGiroFijar(Ventana* v)
{
    static_cast<GiroPm*>(PmWidget(v))->FijarValor(v->giroValor);
}

void PmQtGiroLeer(Ventana* v, bool tomarTexto)
{
    auto* s = static_cast<GiroPm*>(PmWidget(v));
    if (tomarTexto)
        s->interpretText();
    v->giroValor = s->value();
}

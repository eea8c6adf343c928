// Spin buttons (WC_SPINBUTTON) over QSpinBox: the arrows stay within the
// entry's limits (the core's PmGiroAcotado), and typing may reach the largest
// number of the upper limit's digits, kept as typed until the program reads
// it.
#include "platform/qt/qt.h"

#include <QSpinBox>

#include <algorithm>

namespace {

// The entry's limits bound the arrows; QSpinBox's own range is what typing
// may reach: from 0 (or the lower limit, when negative) to the largest
// number of the upper limit's digits.
class GiroPm : public QSpinBox {
public:
    using QSpinBox::QSpinBox;

    void Fijar(const Ventana* v)
    {
        LONG tope = 9;
        while (tope < v->giroSuperior && tope < 99999999)
            tope = tope * 10 + 9;
        setRange(std::min<LONG>(v->giroInferior, 0), std::max(tope, v->giroSuperior));
        setValue(v->giroValor);
    }
    void stepBy(int pasos) override
    {
        if (Ventana* v = Entrada()) {
            v->giroValor = PmGiroAcotado(v, static_cast<long long>(value()) + pasos);
            setValue(v->giroValor);
            selectAll();
        }
    }

protected:
    // The entry this widget stands for; none while it is being built.
    Ventana* Entrada() const
    {
        Ventana* v = PmVentanaDeObjeto(this);
        return v != nullptr && v->widget == this ? v : nullptr;
    }
    StepEnabled stepEnabled() const override
    {
        StepEnabled e = StepNone;
        if (const Ventana* v = Entrada()) {
            if (value() < v->giroSuperior)
                e |= StepUpEnabled;
            if (value() > v->giroInferior)
                e |= StepDownEnabled;
        }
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
    return s;
}

void PmGiratorioAlWidget(Ventana* v)
{
    static_cast<GiroPm*>(PmWidget(v))->Fijar(v);
}

void PmGiratorioDelWidget(Ventana* v, bool comoTecleado)
{
    auto* s = static_cast<GiroPm*>(PmWidget(v));
    if (comoTecleado)
        s->interpretText();
    v->giroValor = s->value();
}

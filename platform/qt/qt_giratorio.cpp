// SPDX-License-Identifier: GPL-3.0-or-later
// Spin buttons (WC_SPINBUTTON) over QSpinBox: the arrows stay within the
// entry's limits (the core's PmGiroAcotado), and typing may reach the largest
// number of the upper limit's digits, kept as typed until the program reads
// it. A screen reader is told the entry's limits as the range, not what typing
// may reach; the rest of what it reads is the field's own.
#include "platform/pm/giratorio.h"
#include "platform/qt/qt.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>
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
        const PmGiro* g = PmGiroDe(v);
        LONG tope = 9;
        while (tope < g->superior && tope < 99999999)
            tope = tope * 10 + 9;
        setRange(std::min<LONG>(g->inferior, 0), std::max(tope, g->superior));
        setValue(g->valor);
        if (hasFocus())
            Seleccionar();
    }
    QLineEdit* Linea() const { return lineEdit(); }
    void stepBy(int pasos) override
    {
        if (Ventana* v = Entrada()) {
            PmGiro* g = PmGiroDe(v);
            g->valor = PmGiroAcotado(g, static_cast<long long>(value()) + pasos);
            setValue(g->valor);
            Seleccionar();
        }
    }

    // The entry this widget stands for; none while it is being built.
    Ventana* Entrada() const
    {
        Ventana* v = PmQtVentanaDeObjeto(this);
        return v != nullptr && v->widget == this ? v : nullptr;
    }
    StepEnabled stepEnabled() const override
    {
        StepEnabled e = StepNone;
        if (const Ventana* v = Entrada()) {
            if (value() < PmGiroDe(v)->superior)
                e |= StepUpEnabled;
            if (value() > PmGiroDe(v)->inferior)
                e |= StepDownEnabled;
        }
        return e;
    }

protected:
    // However the focus comes, the number is selected, so that typing
    // replaces it.
    void focusInEvent(QFocusEvent* e) override
    {
        QSpinBox::focusInEvent(e);
        Seleccionar();
    }

private:
    // The number selected with the caret after it: it stands at the right,
    // and a caret before it (where selectAll leaves it) is drawn over its
    // first digit.
    void Seleccionar() { lineEdit()->setSelection(0, static_cast<int>(lineEdit()->text().size())); }
};

// Qt's own reading of a spin box, with the entry's limits as its range. The
// text is the field's, read through the field's own interface.
class GiroAccesible : public QAccessibleWidget,
                      public QAccessibleValueInterface,
                      public QAccessibleTextInterface,
                      public QAccessibleEditableTextInterface {
public:
    explicit GiroAccesible(GiroPm* g)
        : QAccessibleWidget(g, QAccessible::SpinBox)
    {
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        switch (t) {
        case QAccessible::ValueInterface: return static_cast<QAccessibleValueInterface*>(this);
        case QAccessible::TextInterface:
            return Texto() != nullptr ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
        case QAccessible::EditableTextInterface:
            return Editable() != nullptr ? static_cast<QAccessibleEditableTextInterface*>(this) : nullptr;
        default: return QAccessibleWidget::interface_cast(t);
        }
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? Giro()->text() : QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return Giro()->value(); }
    void setCurrentValue(const QVariant& valor) override { Giro()->setValue(valor.toInt()); }
    QVariant maximumValue() const override { return Limite(true); }
    QVariant minimumValue() const override { return Limite(false); }
    QVariant minimumStepSize() const override { return 1; }

    void selection(int i, int* a, int* b) const override { Texto()->selection(i, a, b); }
    int selectionCount() const override { return Texto()->selectionCount(); }
    void addSelection(int a, int b) override { Texto()->addSelection(a, b); }
    void removeSelection(int i) override { Texto()->removeSelection(i); }
    void setSelection(int i, int a, int b) override { Texto()->setSelection(i, a, b); }
    int cursorPosition() const override { return Texto()->cursorPosition(); }
    void setCursorPosition(int p) override { Texto()->setCursorPosition(p); }
    QString text(int a, int b) const override { return Texto()->text(a, b); }
    QString textBeforeOffset(int o, QAccessible::TextBoundaryType t, int* a, int* b) const override
    {
        return Texto()->textBeforeOffset(o, t, a, b);
    }
    QString textAfterOffset(int o, QAccessible::TextBoundaryType t, int* a, int* b) const override
    {
        return Texto()->textAfterOffset(o, t, a, b);
    }
    QString textAtOffset(int o, QAccessible::TextBoundaryType t, int* a, int* b) const override
    {
        return Texto()->textAtOffset(o, t, a, b);
    }
    int characterCount() const override { return Texto()->characterCount(); }
    QRect characterRect(int o) const override { return Texto()->characterRect(o); }
    int offsetAtPoint(const QPoint& p) const override { return Texto()->offsetAtPoint(p); }
    void scrollToSubstring(int a, int b) override { Texto()->scrollToSubstring(a, b); }
    QString attributes(int o, int* a, int* b) const override { return Texto()->attributes(o, a, b); }

    void deleteText(int a, int b) override { Editable()->deleteText(a, b); }
    void insertText(int o, const QString& t) override { Editable()->insertText(o, t); }
    void replaceText(int a, int b, const QString& t) override { Editable()->replaceText(a, b, t); }

private:
    GiroPm* Giro() const { return static_cast<GiroPm*>(widget()); }
    QAccessibleInterface* Campo() const { return QAccessible::queryAccessibleInterface(Giro()->Linea()); }
    QAccessibleTextInterface* Texto() const { return Campo() != nullptr ? Campo()->textInterface() : nullptr; }
    QAccessibleEditableTextInterface* Editable() const
    {
        return Campo() != nullptr ? Campo()->editableTextInterface() : nullptr;
    }
    QVariant Limite(bool superior) const
    {
        if (const Ventana* v = Giro()->Entrada())
            return static_cast<int>(superior ? PmGiroDe(v)->superior : PmGiroDe(v)->inferior);
        return superior ? Giro()->maximum() : Giro()->minimum();
    }
};

QAccessibleInterface* Fabrica(const QString& clase, QObject* o)
{
    if (clase != QLatin1String("QSpinBox"))
        return nullptr;
    auto* g = dynamic_cast<GiroPm*>(static_cast<QSpinBox*>(o));
    return g != nullptr ? new GiroAccesible(g) : nullptr;
}

QWidget* Crear(Ventana* v, QWidget* padre)
{
    auto* s = new GiroPm(padre);
    s->setFocusPolicy((v->estilo & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
    s->setAlignment((v->estilo & SPBS_JUSTRIGHT) ? Qt::AlignRight : Qt::AlignLeft);
    s->setAccelerated((v->estilo & SPBS_FASTSPIN) != 0);
    s->setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    return s;
}

void AlWidget(Ventana* v)
{
    static_cast<GiroPm*>(PmQtWidget(v))->Fijar(v);
}

void DelWidget(Ventana* v, bool comoTecleado)
{
    auto* s = static_cast<GiroPm*>(PmQtWidget(v));
    if (comoTecleado)
        s->interpretText();
    PmGiroDe(v)->valor = s->value();
    PmQtA850(s->cleanText(), &v->texto);   // as typed
}

}   // namespace

extern const PmQtClase PmQtClaseGiratorio = {
    .crear = Crear, .alWidget = AlWidget, .delWidget = DelWidget, .usaTecla = [](const QKeyEvent*) { return true; }};

void PmQtInstalarGirosAccesibles()
{
    QAccessible::installFactory(Fabrica);
}

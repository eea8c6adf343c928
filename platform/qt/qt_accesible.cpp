// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader learns of the layer's windows beyond Qt's own
// interfaces: a top-level window has the role of what it is (a standard frame
// is a frame, a dialog or report window a dialog); the controls of a window
// are read in the order they are seen, row by row, a group box followed by
// what lies inside it, and the caption of a value is left out, since the
// value is read with it; a push button's key is the one that presses it.
// Message boxes are Qt's, with their own alert role.
#include "platform/qt/qt_accesible.h"
#include "platform/pm/marco.h"
#include "platform/qt/qt.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <algorithm>

namespace {

// The entry w itself stands for, not one of its ancestors'.
Ventana* Entrada(const QObject* o)
{
    Ventana* v = PmQtVentanaDeObjeto(o);
    return v != nullptr && PmQtWidget(v) == o ? v : nullptr;
}

struct Hijo {
    QAccessibleInterface* interfaz;
    Ventana* v;   // nullptr: a widget of Qt's own, such as a menu bar
};

// Top to bottom in rows (controls whose heights overlap), left to right
// within a row. Coordinates are the table's: y grows upwards.
void OrdenarPorFilas(std::vector<Hijo>* hijos)
{
    std::stable_sort(hijos->begin(), hijos->end(),
                     [](const Hijo& a, const Hijo& b) { return a.v->y + a.v->cy > b.v->y + b.v->cy; });
    for (std::size_t i = 0; i < hijos->size();) {
        const Ventana* primero = (*hijos)[i].v;
        std::size_t fin = i + 1;
        while (fin < hijos->size() && (*hijos)[fin].v->y + (*hijos)[fin].v->cy > primero->y)
            fin++;
        std::stable_sort(hijos->begin() + static_cast<long>(i), hijos->begin() + static_cast<long>(fin),
                         [](const Hijo& a, const Hijo& b) { return a.v->x < b.v->x; });
        i = fin;
    }
}

std::vector<QAccessibleInterface*> EnOrdenDeLectura(const std::vector<Hijo>& todos)
{
    std::vector<Hijo> sueltos, otros;
    for (const Hijo& h : todos) {
        if (h.v == nullptr)
            otros.push_back(h);
        else if (!PmQtEsRotuloDeValor(h.v) && PmQtCajaDe(h.v) == nullptr)
            sueltos.push_back(h);
    }
    OrdenarPorFilas(&sueltos);
    std::vector<QAccessibleInterface*> r;
    for (const Hijo& s : sueltos) {
        r.push_back(s.interfaz);
        std::vector<Hijo> dentro;
        for (const Hijo& h : todos)
            if (h.v != nullptr && !PmQtEsRotuloDeValor(h.v) && PmQtCajaDe(h.v) == s.v)
                dentro.push_back(h);
        OrdenarPorFilas(&dentro);
        for (const Hijo& d : dentro)
            r.push_back(d.interfaz);
    }
    for (const Hijo& o : otros)
        r.push_back(o.interfaz);
    return r;
}

class VentanaAccesible : public QAccessibleWidget {
public:
    explicit VentanaAccesible(QWidget* w)
        : QAccessibleWidget(w)
    {
    }

    QAccessible::Role role() const override
    {
        Ventana* v = Entrada(object());
        if (v != nullptr && v->padre == HWND_DESKTOP)
            return PmEsDialogo(v) ? QAccessible::Dialog : QAccessible::Window;
        return QAccessibleWidget::role();
    }
    int childCount() const override { return static_cast<int>(Hijos().size()); }
    QAccessibleInterface* child(int i) const override
    {
        std::vector<QAccessibleInterface*> h = Hijos();
        return i >= 0 && i < static_cast<int>(h.size()) ? h[static_cast<std::size_t>(i)] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* hijo) const override
    {
        std::vector<QAccessibleInterface*> h = Hijos();
        auto i = std::find(h.begin(), h.end(), hijo);
        return i == h.end() ? -1 : static_cast<int>(i - h.begin());
    }

private:
    std::vector<QAccessibleInterface*> Hijos() const
    {
        std::vector<Hijo> todos;
        for (int i = 0; i < QAccessibleWidget::childCount(); i++)
            if (QAccessibleInterface* h = QAccessibleWidget::child(i))
                todos.push_back({h, Entrada(h->object())});
        if (Entrada(object()) == nullptr) {
            std::vector<QAccessibleInterface*> r;
            for (const Hijo& h : todos)
                r.push_back(h.interfaz);
            return r;
        }
        return EnOrdenDeLectura(todos);
    }
};

class BotonAccesible : public QAccessibleWidget {
public:
    explicit BotonAccesible(QWidget* w)
        : QAccessibleWidget(w, QAccessible::Button)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: {
            QString n = widget()->accessibleName();
            return n.isEmpty() ? Boton()->text().remove(QLatin1Char('&')) : n;
        }
        case QAccessible::Accelerator: return PmQtTeclaQuePulsa(Entrada(object()));
        default: return QAccessibleWidget::text(t);
        }
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.pressed = Boton()->isDown();
        s.defaultButton = Boton()->isDefault();
        return s;
    }
    QStringList actionNames() const override
    {
        QStringList n;
        if (widget()->isEnabled())
            n << pressAction();
        return n + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& accion) override
    {
        if (accion == pressAction() && widget()->isEnabled())
            Boton()->animateClick();
        else
            QAccessibleWidget::doAction(accion);
    }
    // The key belongs to pressing. Focusing gets an empty binding rather
    // than none, or the bus would offer the pressing key for it too.
    QStringList keyBindingsForAction(const QString& accion) const override
    {
        if (accion == pressAction())
            if (QString k = text(QAccessible::Accelerator); !k.isEmpty())
                return {k};
        return {QString()};
    }

private:
    QPushButton* Boton() const { return static_cast<QPushButton*>(widget()); }
};

QAccessibleInterface* Fabrica(const QString& clase, QObject* o)
{
    if (clase == QLatin1String("PmQtVentana"))
        return new VentanaAccesible(static_cast<QWidget*>(o));
    if (clase == QLatin1String("PmQtBoton"))
        return new BotonAccesible(static_cast<QWidget*>(o));
    return nullptr;
}

}   // namespace

void PmQtInstalarAccesibilidad()
{
    QAccessible::installFactory(Fabrica);
    PmQtInstalarAvisos();
    PmQtInstalarMenusAccesibles();
    PmQtInstalarGirosAccesibles();
    PmQtInstalarCamposAccesibles();
}

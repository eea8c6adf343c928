// SPDX-License-Identifier: GPL-3.0-or-later
// Entries and their widgets: which entry a Qt object stands for, kept as
// widgets come and go.
#include "platform/qt/qt_estado.h"

namespace {

QHash<const QObject*, HWND>& PorWidget()
{
    return PmQtElEstado().porObjeto;
}

}   // namespace

void PmQtAsociarWidget(Ventana* v, QWidget* w)
{
    v->widget = w;
    PorWidget().insert(w, v->hwnd);
    HWND hwnd = v->hwnd;
    QObject::connect(w, &QObject::destroyed, [hwnd, w] {
        PorWidget().remove(w);
        if (Ventana* e = PmVentana(hwnd); e != nullptr && e->widget == w)
            e->widget = nullptr;
    });
}

Ventana* PmQtVentanaDeObjeto(const QObject* o)
{
    while (o != nullptr) {
        auto i = PorWidget().constFind(o);
        if (i != PorWidget().constEnd())
            return PmVentana(i.value());
        if (o->isWidgetType() && static_cast<const QWidget*>(o)->isWindow())
            return nullptr;
        o = o->parent();
    }
    return nullptr;
}

void PmQtBorrarWidget(void* widget)
{
    delete static_cast<QWidget*>(widget);
}

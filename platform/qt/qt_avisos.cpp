// SPDX-License-Identifier: GPL-3.0-or-later
// Announcements: a screen reader follows the focus and is deaf to a change of
// a control that has none, such as the values a frame shows or a report's
// title. So each top-level window has an announcer (PmQtAviso), which the
// accessibility bus sees as a notification: each time it shows, a screen
// reader speaks its text. What one command changes is gathered and spoken
// once, when the loop is next idle: every value of the window in reading
// order ("Nombres: Ana, Apellidos: Sur"), or the new title and the first line
// of the list that follows it. A focused list that was refilled with lines is
// read anew by the screen reader itself (qt_lista.cpp), so it is not announced
// twice.
#include "platform/pm/estatico.h"
#include "platform/pm/lista.h"
#include "platform/qt/qt.h"
#include "platform/qt/qt_accesible.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QApplication>
#include <QTimer>

namespace {

class AvisoAccesible : public QAccessibleObject {
public:
    explicit AvisoAccesible(PmQtAviso* a)
        : QAccessibleObject(a)
    {
    }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(object()->parent()); }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<PmQtAviso*>(object())->texto : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
};

QAccessibleInterface* Fabrica(const QString& clase, QObject* o)
{
    return clase == QLatin1String("PmQtAviso") ? new AvisoAccesible(static_cast<PmQtAviso*>(o)) : nullptr;
}

// The names of the window's values, in the order a screen reader reads them.
void Valores(QAccessibleInterface* i, QStringList* nombres)
{
    for (int n = 0; n < i->childCount(); n++) {
        QAccessibleInterface* h = i->child(n);
        if (h == nullptr)
            continue;
        Ventana* v = PmQtVentanaDeObjeto(h->object());
        if (v != nullptr && PmQtWidget(v) == h->object() && PmEstaticoDe(v) != nullptr && PmEstaticoDe(v)->valor)
            nombres->append(h->text(QAccessible::Name));
        Valores(h, nombres);
    }
}

void Anunciar(PmQtAviso* a)
{
    a->pendiente = false;
    auto* ventana = static_cast<QWidget*>(a->parent());
    Ventana* marco = PmQtVentanaDeObjeto(ventana);
    QStringList partes;
    // A focused list with lines is read anew by the screen reader itself.
    Ventana* lv = PmQtVentanaDeObjeto(a->lista);
    const PmLista* l = lv != nullptr ? PmListaDe(lv) : nullptr;
    bool leidaDeNuevo = l != nullptr && a->lista == QApplication::focusWidget() && !l->items.empty();
    if (marco != nullptr && a->titulo && !leidaDeNuevo)
        partes.append(PmQtTextoSinMarca(marco->texto));
    if (l != nullptr && !leidaDeNuevo && !l->items.empty())
        partes.append(PmQtDe850(l->items.front()));
    if (a->valores)
        if (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(ventana))
            Valores(i, &partes);
    a->titulo = a->valores = false;
    a->lista = nullptr;
    if (partes.isEmpty() || !ventana->isVisible())
        return;
    a->texto = partes.join(QLatin1String(", "));
    QAccessibleEvent e(a, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&e);
}

}   // namespace

void PmQtInstalarAvisos()
{
    QAccessible::installFactory(Fabrica);
}

void PmQtAvisarCambio(Ventana* v)
{
    if (!QAccessible::isActive() || v == nullptr || !v->widget)
        return;
    QWidget* ventana = PmQtWidget(v)->window();
    if (!ventana->isVisible())
        return;   // what reaches the screen with the window is read with it
    auto* a = ventana->findChild<PmQtAviso*>(QString(), Qt::FindDirectChildrenOnly);
    if (a == nullptr)
        a = new PmQtAviso(ventana);
    if (v->tipo == PM_LISTA)
        a->lista = PmQtWidget(v);
    else if (v->tipo == PM_ESTATICO)
        a->valores = true;
    else
        a->titulo = true;
    if (!a->pendiente) {
        a->pendiente = true;
        QTimer::singleShot(0, a, [a] { Anunciar(a); });
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Menu items as a screen reader finds them, with the keys that work: an item
// of the menu bar tells Alt and its letter, which opens its menu from the
// window; an item inside a menu tells its letter alone, the key it is while
// that menu is open, and then its accelerator where it has one ("G;Alt+G").
// Qt's own items tell Alt and the letter everywhere, a key that inside a
// window opens some other menu or nothing.
#include "platform/qt/qt.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace {

// Keeps only the action and works everything else out at each call: Dueno() finds the menu or menu
// bar that holds it, and the state, the rectangle and the form of the keys follow from which of
// the two it is. text() and keyBindingsForAction() both take their keys from Teclas(), so a reader
// gets the same ones either way.
class ItemMenuAccesible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit ItemMenuAccesible(QAction* a)
        : accion(a)
    {
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // The cast goes through the base class because, with two bases, the action interface lies
        // at another address than the object; a bare this in a void pointer would point at the
        // wrong one.
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    // An item lives no longer than its action, and an action taken out of its menu or bar is
    // invalid too.
    bool isValid() const override { return accion != nullptr && Dueno() != nullptr; }
    QObject* object() const override { return accion; }
    QWindow* window() const override
    {
        QWidget* d = Dueno();
        return d != nullptr && d->window() != nullptr ? d->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(Dueno()); }
    QAccessibleInterface* child(int i) const override
    {
        // A submenu is the item's single child, at index 0; a plain item has none.
        return i == 0 && accion->menu() != nullptr ? QAccessible::queryAccessibleInterface(accion->menu()) : nullptr;
    }
    int childCount() const override { return accion->menu() != nullptr ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* h) const override
    {
        return h != nullptr && accion->menu() != nullptr && h->object() == accion->menu() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return Limpio(accion->text());
        if (t == QAccessible::Accelerator)
            return Teclas().join(QLatin1Char(';'));
        return QString();
    }
    void setText(QAccessible::Text, const QString&) override { }
    QAccessible::Role role() const override
    {
        return accion->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.disabled = !accion->isEnabled();
        s.focusable = !accion->isSeparator();
        s.hasPopup = accion->menu() != nullptr;
        if (auto* m = qobject_cast<QMenu*>(Dueno()))
            s.focused = s.hotTracked = m->activeAction() == accion;
        else if (auto* b = qobject_cast<QMenuBar*>(Dueno()))
            s.focused = s.hotTracked = b->activeAction() == accion;
        return s;
    }
    QRect rect() const override
    {
        QWidget* d = Dueno();
        QRect r;
        if (auto* m = qobject_cast<QMenu*>(d))
            r = m->actionGeometry(accion);
        else if (auto* b = qobject_cast<QMenuBar*>(d))
            r = b->actionGeometry(accion);
        // actionGeometry counts from the owner's corner, while a screen reader wants screen
        // coordinates.
        return d != nullptr ? QRect(d->mapToGlobal(r.topLeft()), r.size()) : QRect();
    }

    QStringList actionNames() const override
    {
        if (!accion->isEnabled() || accion->isSeparator())
            return {};
        return {accion->menu() != nullptr ? showMenuAction() : pressAction()};
    }
    void doAction(const QString& nombre) override
    {
        // Disabled items and separators offer no names, so they are turned away here, as is a
        // press on an item that has a submenu.
        if (!actionNames().contains(nombre))
            return;
        if (auto* b = qobject_cast<QMenuBar*>(Dueno()))
            b->setActiveAction(accion);
        else if (auto* m = qobject_cast<QMenu*>(Dueno()); m != nullptr && accion->menu() != nullptr)
            m->setActiveAction(accion);
        else
            accion->trigger();
    }
    QStringList keyBindingsForAction(const QString& nombre) const override
    {
        return nombre == pressAction() || nombre == showMenuAction() ? Teclas() : QStringList();
    }

private:
    // Becomes null by itself when the action is deleted, while Qt may still hold this interface.
    QPointer<QAction> accion;

    QWidget* Dueno() const
    {
        if (accion == nullptr)
            return nullptr;
        // An action may be tied to several objects; the first menu or menu bar among them counts
        // as its owner.
        for (QObject* o : accion->associatedObjects())
            if (qobject_cast<QMenu*>(o) != nullptr || qobject_cast<QMenuBar*>(o) != nullptr)
                return static_cast<QWidget*>(o);
        return nullptr;
    }
    static QString Limpio(QString s)
    {
        // "&Guardar" becomes "Guardar": the removal brings the "G" to the place of the mark, and
        // the loop goes on behind it.
        for (int i = 0; i < s.size(); i++)
            if (s[i] == QLatin1Char('&'))
                s.remove(i, 1);   // "&&" leaves one "&", which the loop then steps over
        return s;
    }
    QStringList Teclas() const
    {
        QStringList r;
        QString letra;
        QString t = accion->text();
        // Finds the letter after the first single "&"; a pair is a literal sign and is skipped
        // whole. In "R&&D &Ver" the pair at 1 and 2 is passed over and the mark at 5 gives "V". An
        // "&" at the very end marks nothing.
        for (int i = 0; i + 1 < t.size(); i++) {
            if (t[i] != QLatin1Char('&'))
                continue;
            if (t[i + 1] != QLatin1Char('&')) {
                letra = t[i + 1].toUpper();
                break;
            }
            i++;
        }
        if (!letra.isEmpty())
            r << (qobject_cast<QMenuBar*>(Dueno()) != nullptr ? QStringLiteral("Alt+") + letra : letra);
        if (!accion->shortcut().isEmpty())
            r << accion->shortcut().toString(QKeySequence::PortableText);
        return r;
    }
};

// A null result leaves the object to Qt's other factories. Qt keeps the interface returned here
// and deletes it itself.
QAccessibleInterface* Fabrica(const QString& clase, QObject* o)
{
    return clase == QLatin1String("QAction") ? new ItemMenuAccesible(static_cast<QAction*>(o)) : nullptr;
}

}   // namespace

// Qt asks the factory installed last first, so this one goes before its own. An action already
// asked about keeps the interface it has, so this must come before the first query.
void PmQtInstalarMenusAccesibles()
{
    QAccessible::installFactory(Fabrica);
}

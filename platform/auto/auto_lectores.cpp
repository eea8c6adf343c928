// SPDX-License-Identifier: GPL-3.0-or-later
// The automation's readers: what a test can see of the windows, in UTF-8.
#include "platform/auto/pmauto.h"
#include "platform/pm/giratorio.h"
#include "platform/pm/marco.h"
#include "platform/qt/qt.h"
#include "platform/qt/qt_cajamsg.h"

#include <QAccessible>
#include <QApplication>
#include <QFileDialog>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QSpinBox>

namespace {

std::string Utf8(const QString& s)
{
    return s.toUtf8().toStdString();
}

// "&Guardar\tAlt+G" as shown: "Guardar\tAlt+G".
QString SinMnemonico(QString s)
{
    // A doubled "&&" stands for a literal ampersand, so it is parked on a private-use character
    // while the single ones are removed, then put back: "A && &B" gives "A & B". Removing first
    // would lose both.
    s.replace(QLatin1String("&&"), QChar(0xE000));
    s.remove(QLatin1Char('&'));
    s.replace(QChar(0xE000), QLatin1Char('&'));
    return s;
}

// A window a test looks into has its widgets, as if it had been shown.
Ventana* Realizada(HWND hwnd)
{
    Ventana* v = PmVentana(hwnd);
    if (v == nullptr)
        return nullptr;
    PmQtRealizar(v);
    // The handle is looked up again instead of reusing the pointer, so a window that goes away
    // while it is being realised yields nullptr.
    v = PmVentana(hwnd);
    return v != nullptr && v->widget ? v : nullptr;
}

} // namespace

std::string PmAutoUtf8(const char* cp850)
{
    return Utf8(PmQtDe850(cp850));
}

bool PmAutoCp850(const char* utf8, std::string* cp850)
{
    // A null text is converted as the empty one; the result is false when PmQtA850 refuses the
    // text.
    return PmQtA850(QString::fromUtf8(utf8 != nullptr ? utf8 : ""), cp850);
}

std::string PmAutoTitulo(HWND hwnd)
{
    Ventana* v = PmVentana(hwnd);
    if (v == nullptr)
        return "";
    // A message box keeps its title in its own record, so that is tried before the general text.
    // Nothing is realised here, and an unknown handle gives the empty text.
    if (const PmQtCajaMsg* c = PmQtCajaMsgDe(v))
        return Utf8(PmQtDe850(c->titulo));
    return Utf8(PmQtDe850(PmTextoActual(v)));
}

std::string PmAutoTextoItem(HWND dlg, ULONG id)
{
    return PmAutoTitulo(WinWindowFromID(dlg, id));
}

std::vector<std::string> PmAutoItems(HWND lista)
{
    std::vector<std::string> r;
    Ventana* v = Realizada(lista);
    // The type check is what makes the cast to QListWidget valid. A window that is no list box
    // gives the same empty vector as a list without rows.
    if (v == nullptr || v->tipo != PM_LISTA)
        return r;
    auto* l = static_cast<QListWidget*>(PmQtWidget(v));
    for (int i = 0; i < l->count(); i++)
        r.push_back(Utf8(l->item(i)->text()));
    return r;
}

LONG PmAutoValorSpin(HWND spin)
{
    Ventana* v = PmVentana(spin);
    if (v == nullptr || v->tipo != PM_SPIN)
        return 0;
    // A spin button without a widget answers from the layer's own record, so reading the value
    // never creates the widget.
    return v->widget ? static_cast<QSpinBox*>(PmQtWidget(v))->value() : PmGiroDe(v)->valor;
}

HWND PmAutoFoco()
{
    return WinQueryFocus(HWND_DESKTOP);
}

HWND PmAutoActiva()
{
    // The modal widget comes before the active window, so a dialog open over a frame is the one
    // reported. Either may be a control's or a frame's widget; PmMarcoDe leads to the frame.
    for (QWidget* w : {QApplication::activeModalWidget(), QApplication::activeWindow()})
        if (Ventana* v = PmQtVentanaDeObjeto(w))
            return PmMarcoDe(v)->hwnd;
    // When Qt's answers lead to no window of the layer, the list is walked from its end and the
    // last mapped window is taken.
    std::vector<HWND> todas = PmTodas();
    for (auto i = todas.rbegin(); i != todas.rend(); ++i)
        if (Ventana* v = PmVentana(*i); PmMapeada(v))
            return *i;
    return NULLHANDLE;
}

ULONG PmAutoIdVentana(HWND hwnd)
{
    Ventana* v = PmVentana(hwnd);
    return v != nullptr ? v->id : 0;
}

std::string PmAutoNombreAccesible(HWND hwnd)
{
    Ventana* v = Realizada(hwnd);
    QAccessibleInterface* i = v != nullptr ? QAccessible::queryAccessibleInterface(PmQtWidget(v)) : nullptr;
    return i != nullptr ? Utf8(i->text(QAccessible::Name)) : "";
}

std::string PmAutoTeclaAccesible(HWND hwnd)
{
    Ventana* v = Realizada(hwnd);
    QAccessibleInterface* i = v != nullptr ? QAccessible::queryAccessibleInterface(PmQtWidget(v)) : nullptr;
    QAccessibleActionInterface* a = i != nullptr ? i->actionInterface() : nullptr;
    // Only the first action counts, and only its first key; value(0) gives an empty string when
    // that action has no key.
    if (a == nullptr || a->actionNames().isEmpty())
        return "";
    return Utf8(a->keyBindingsForAction(a->actionNames().first()).value(0));
}

bool PmAutoVisible(HWND hwnd)
{
    Ventana* v = PmVentana(hwnd);
    // A window not yet realised counts as hidden and is left unrealised. Qt's isVisible also needs
    // the ancestors to be shown.
    return v != nullptr && v->widget && PmQtWidget(v)->isVisible();
}

bool PmAutoMinimizada(HWND frame)
{
    Ventana* v = PmVentana(frame);
    return v != nullptr && v->minimizada;
}

bool PmAutoEnListaVentanas(HWND frame)
{
    PmDatosMarco* m = PmDatosMarcoDe(PmVentana(frame));
    // The flag and the visibility must both hold: a frame made without FCF_TASKLIST gives false
    // even if its entry is set to SWL_VISIBLE.
    return m != nullptr && (m->controles & FCF_TASKLIST) && m->visibilidadLista == SWL_VISIBLE;
}

// A realised list box's widget with its rows laid out; nullptr for anything else.
static QListWidget* ListaDispuesta(HWND lista)
{
    Ventana* v = Realizada(lista);
    if (v == nullptr || v->tipo != PM_LISTA)
        return nullptr;
    auto* l = static_cast<QListWidget*>(PmQtWidget(v));
    // Qt puts off a view's layout, so scroll ranges and row rectangles could be stale until this
    // runs.
    l->doItemsLayout();
    // This delivers the posted events of every object in the thread, not just the list's, so other
    // handlers may run during what looks like a plain read.
    QCoreApplication::sendPostedEvents();
    return l;
}

void PmAutoPosicionLista(HWND lista, int* fila, int* abajo, int* derecha)
{
    *fila = -1;
    *abajo = *derecha = 0;
    QListWidget* l = ListaDispuesta(lista);
    if (l == nullptr)
        return;
    // In Qt a row can be current without being selected. Such a row is reported as -1, since the
    // list does not show it as chosen.
    if (QListWidgetItem* actual = l->currentItem(); actual != nullptr && actual->isSelected())
        *fila = l->currentRow();
    *abajo = l->verticalScrollBar()->value();
    *derecha = l->horizontalScrollBar()->value();
}

void PmAutoFilasLista(HWND lista, int* altoFila, int* altoVista)
{
    *altoFila = *altoVista = 0;
    QListWidget* l = ListaDispuesta(lista);
    // An empty list has no item 0 to measure, so both heights stay 0, the view's too.
    if (l == nullptr || l->count() == 0)
        return;
    *altoFila = l->visualItemRect(l->item(0)).height();
    *altoVista = l->viewport()->height();
}

bool PmAutoTieneScrollHorizontal(HWND lista)
{
    Ventana* v = Realizada(lista);
    if (v == nullptr || v->tipo != PM_LISTA)
        return false;
    auto* l = static_cast<QListWidget*>(PmQtWidget(v));
    // The view lays its items out later; have it done now.
    l->doItemsLayout();
    QCoreApplication::sendPostedEvents();
    // isVisibleTo asks whether the bar would show if the list itself were shown, so the answer
    // holds even while the window is hidden.
    return l->horizontalScrollBar()->isVisibleTo(l);
}

ULONG PmAutoControlesFrame(HWND frame)
{
    return PmControlesDe(PmVentana(frame));
}

std::vector<HWND> PmAutoVentanasAbiertas()
{
    std::vector<HWND> r;
    for (HWND h : PmTodas())
        if (PmVentana(h)->padre == HWND_DESKTOP)
            r.push_back(h);
    return r;
}

std::vector<std::string> PmAutoMenu(HWND frame)
{
    std::vector<std::string> r;
    Ventana* v = Realizada(frame);
    // The search goes through all descendants, so the bar need not be a direct child of the
    // frame's widget.
    QMenuBar* barra = v != nullptr ? PmQtWidget(v)->findChild<QMenuBar*>() : nullptr;
    if (barra == nullptr)
        return r;
    // An item's key is shown after its text, as "\t" separates them in the menu's own text.
    auto comoSeVe = [](const QAction* a) {
        QString s = SinMnemonico(a->text());
        // PortableText keeps the key names independent of the locale, so expected texts such as
        // "Alt+G" match everywhere.
        if (!a->shortcut().isEmpty())
            s += QLatin1Char('\t') + a->shortcut().toString(QKeySequence::PortableText);
        return s;
    };
    // Each title is followed by its own entries: a menu "&Archivo" holding "&Guardar" with Alt+G
    // and a separator gives "Archivo", "Archivo/Guardar\tAlt+G", "Archivo/-". The walk is one
    // level deep: a submenu appears by its title, without its entries.
    for (QAction* a : barra->actions()) {
        QString titulo = comoSeVe(a);
        r.push_back(Utf8(titulo));
        if (a->menu() != nullptr)
            for (QAction* b : a->menu()->actions())
                r.push_back(Utf8(titulo + QLatin1Char('/') + (b->isSeparator() ? QStringLiteral("-") : comoSeVe(b))));
    }
    return r;
}

bool PmAutoGeometriaQt(HWND hwnd, LONG* x, LONG* y, LONG* cx, LONG* cy)
{
    Ventana* v = Realizada(hwnd);
    if (v == nullptr)
        return false;
    // For a top-level window geometry() leaves out the window manager's frame. On a false return
    // the outputs are untouched.
    QRect g = PmQtWidget(v)->geometry();
    *x = g.x();
    *y = g.y();
    *cx = g.width();
    *cy = g.height();
    return true;
}

void PmAutoBaseDialogo(LONG* cx, LONG* cy)
{
    PmBaseDialogo(cx, cy);
}

std::string PmAutoCajaTexto(HWND caja)
{
    Ventana* v = PmVentana(caja);
    return v != nullptr && v->tipo == PM_CAJA ? Utf8(PmQtDe850(v->texto)) : "";
}

ULONG PmAutoCajaEstilo(HWND caja)
{
    Ventana* v = PmVentana(caja);
    // A result of 0 may mean a box with no style bits or a handle that is no message box.
    return v != nullptr && PmQtCajaMsgDe(v) != nullptr ? PmQtCajaMsgDe(v)->estilo : 0;
}

namespace {

QFileDialog* DialogoArchivo(HWND dlg)
{
    Ventana* v = PmVentana(dlg);
    // Unlike Realizada, this never creates the widget: until the dialog has one, the readers below
    // return empty texts.
    return v != nullptr && v->tipo == PM_ARCHIVO && v->widget ? static_cast<QFileDialog*>(PmQtWidget(v)) : nullptr;
}

} // namespace

std::string PmAutoArchivoTitulo(HWND dlg)
{
    QFileDialog* f = DialogoArchivo(dlg);
    return f != nullptr ? Utf8(f->windowTitle()) : "";
}

std::string PmAutoArchivoBoton(HWND dlg)
{
    QFileDialog* f = DialogoArchivo(dlg);
    return f != nullptr ? Utf8(f->labelText(QFileDialog::Accept)) : "";
}

std::string PmAutoArchivoDirectorio(HWND dlg)
{
    QFileDialog* f = DialogoArchivo(dlg);
    // The path stays in host form, with "/" between directories, and is not turned into a drive
    // name.
    return f != nullptr ? Utf8(f->directory().absolutePath()) : "";
}

std::string PmAutoArchivoFiltro(HWND dlg)
{
    QFileDialog* f = DialogoArchivo(dlg);
    return f != nullptr ? Utf8(f->selectedNameFilter()) : "";
}

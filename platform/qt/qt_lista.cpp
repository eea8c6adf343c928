// SPDX-License-Identifier: GPL-3.0-or-later
// List boxes (WC_LISTBOX) over QListWidget: the widget takes the entry's
// items, at once or, after its updates were off, in one go (emptied and
// filled anew, one clear and the insertions). LS_HORZSCROLL gives a
// horizontal scroll bar when a line is wider than the box; without it lines
// are cut at the edge. A list that has the focus always has a current line,
// which shows the focus and is what a screen reader reads. A list box shows
// whole rows: it keeps the top edge its window gives it and gives up, at the
// bottom, what is left of its height below the last whole row (less than a
// row; at least one row stays).
#include "platform/pm/lista.h"
#include "platform/qt/qt.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QListWidget>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTimer>

#include <algorithm>

namespace {

// Rows tall enough for accented capitals: the style makes a row as tall as
// the font's ascent and descent, and in many faces the accent of an "Í" or
// an "Á" reaches above the ascent. The text stays centred in its row. The
// overshoot is measured once a font: every row asks.
class FilaAlta : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override
    {
        QSize s = QStyledItemDelegate::sizeHint(opcion, indice);
        if (!medida || opcion.font != fuente) {
            medida = true;
            fuente = opcion.font;
            QFontMetrics fm(fuente);
            sobra = -fm.boundingRect(QStringLiteral("ÁÉÍÓÚÑÀÈÌÒÙÂÊÎÔÛÄËÏÖÜÃÕÇ")).top() - fm.ascent();
        }
        if (sobra > 0)
            s.setHeight(s.height() + 2 * sobra);
        return s;
    }

private:
    mutable bool medida = false;
    mutable QFont fuente;   // the one sobra was measured in
    mutable int sobra = 0;
};

class ListaPm : public QListWidget {
public:
    using QListWidget::QListWidget;

    // The height of whole rows within the one its window gave it, also below
    // the horizontal scroll bar once that shows.
    void FilasEnteras()
    {
        if (pedido <= 0)
            return;
        QStyleOptionViewItem opcion;
        initViewItemOption(&opcion);
        opcion.features |= QStyleOptionViewItem::HasDisplay;
        opcion.text = QStringLiteral("Áy");
        int fila = std::max(itemDelegate()->sizeHint(opcion, QModelIndex()).height() + spacing(), 1);
        int resto = 2 * frameWidth();
        if (horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff
            && horizontalScrollBar()->maximum() > horizontalScrollBar()->minimum())
            resto += horizontalScrollBar()->sizeHint().height();
        int alto = std::min(pedido, resto + std::max((pedido - resto) / fila, 1) * fila);
        if (alto != height()) {
            ajustando = true;
            resize(width(), alto);
            ajustando = false;
        }
    }

protected:
    void focusInEvent(QFocusEvent* e) override
    {
        QListWidget::focusInEvent(e);
        QTimer::singleShot(0, this, [this] { LineaConFoco(); });
    }
    // The widget's own resizes (the viewport's come to resizeEvent too): the
    // height its window gives it.
    bool event(QEvent* e) override
    {
        bool r = QListWidget::event(e);
        if (e->type() == QEvent::Resize && !ajustando) {
            pedido = static_cast<QResizeEvent*>(e)->size().height();
            FilasEnteras();
        }
        return r;
    }
    // The scroll bars come and go here: a line wider than the box brings
    // the horizontal one.
    void updateGeometries() override
    {
        QListWidget::updateGeometries();
        FilasEnteras();
    }
    void changeEvent(QEvent* e) override
    {
        QListWidget::changeEvent(e);
        if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange)
            FilasEnteras();
    }

private:
    int pedido = 0;           // the height its window gave it
    bool ajustando = false;   // the resize is its own

    // A line current and selected once the list is focused, and told to a
    // screen reader after Qt has told it of the list: Qt may have made the
    // line current first, and the reader would stay on the list.
    void LineaConFoco()
    {
        if (!hasFocus() || count() == 0)
            return;
        if (selectedItems().isEmpty())
            setCurrentRow(currentIndex().isValid() ? currentRow() : 0);
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(this);
        QAccessibleTableInterface* t = i != nullptr ? i->tableInterface() : nullptr;
        if (t == nullptr)
            return;
        QAccessibleEvent foco(this, QAccessible::Focus);
        foco.setChild(i->indexOfChild(t->cellAt(currentRow(), 0)));
        QAccessible::updateAccessibility(&foco);
    }
};

QListWidget* Lista(Ventana* v)
{
    return static_cast<QListWidget*>(PmQtWidget(v));
}

void Rellenar(Ventana* v)
{
    // The widget's items take the new lines: changing an item's text costs
    // Qt far less than deleting every item and making new ones. As a list
    // emptied and filled, it shows its top left, and has no current line
    // unless it has the focus: then its first line is current.
    QListWidget* l = Lista(v);
    PmLista* d = PmListaDe(v);
    int nuevas = static_cast<int>(d->items.size());
    if (l->count() > nuevas)
        l->model()->removeRows(nuevas, l->count() - nuevas);
    for (int i = 0; i < l->count(); i++)
        l->item(i)->setText(PmQtDe850(d->items[static_cast<std::size_t>(i)]));
    QStringList resto;
    for (auto i = d->items.begin() + l->count(); i != d->items.end(); ++i)
        resto.append(PmQtDe850(*i));
    l->addItems(resto);
    l->selectionModel()->clear();
    l->verticalScrollBar()->setValue(l->verticalScrollBar()->minimum());
    l->horizontalScrollBar()->setValue(l->horizontalScrollBar()->minimum());
    d->pendientes.clear();
    d->vaciada = false;
    // Other lines, even in reused items: a screen reader drops what it knew of
    // them, and so reads the focused list anew, its name and its first line.
    if (QAccessible::isActive()) {
        QAccessibleTableModelChangeEvent e(l, QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&e);
    }
    if (l->hasFocus() && l->count() > 0)
        l->setCurrentRow(0);
    PmQtAvisarCambio(v);
}

QWidget* Crear(Ventana* v, QWidget* padre)
{
    auto* l = new ListaPm(padre);
    l->setFocusPolicy((v->estilo & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->setTextElideMode(Qt::ElideNone);
    l->setHorizontalScrollBarPolicy((v->estilo & LS_HORZSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    l->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    l->setItemDelegate(new FilaAlta(l));
    return l;
}

void AlWidget(Ventana* v)
{
    // An emptied list, or a widget that has no items yet (a new one), takes
    // them all.
    PmLista* d = PmListaDe(v);
    if (d->vaciada || Lista(v)->count() == 0) {
        Rellenar(v);
        return;
    }
    for (const PmCambioLista& c : d->pendientes)
        if (c.insertar)
            Lista(v)->insertItem(c.indice, PmQtDe850(c.texto));
        else
            delete Lista(v)->takeItem(c.indice);
    d->pendientes.clear();
}

}   // namespace

extern const PmQtClase PmQtClaseLista = {
    .crear = Crear, .alWidget = AlWidget, .usaTecla = [](const QKeyEvent*) { return true; }};

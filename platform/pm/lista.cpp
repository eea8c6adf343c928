// List boxes (WC_LISTBOX) over QListWidget. The entry keeps the items in the
// program's own code page 850, so what LM_QUERYITEMTEXT returns is exactly
// what was inserted, with or without a widget. While the list's updates are
// off its widget is left alone: the changes wait and go to it in one go when
// they are switched on again (emptying it and filling it anew costs Qt one
// clear and the insertions). LS_HORZSCROLL gives a horizontal scroll bar when
// a line is wider than the box; without it lines are cut at the edge.
#include "platform/pm/interno.h"

#include <QListWidget>
#include <QStyledItemDelegate>

namespace {

// Rows tall enough for accented capitals: the style makes a row as tall as
// the font's ascent and descent, and in many faces the accent of an "Í" or
// an "Á" reaches above the ascent. The text stays centred in its row.
class FilaAlta : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override
    {
        QSize s = QStyledItemDelegate::sizeHint(opcion, indice);
        QFontMetrics fm(opcion.font);
        int sobra = -fm.boundingRect(QStringLiteral("ÁÉÍÓÚÑÀÈÌÒÙÂÊÎÔÛÄËÏÖÜÃÕÇ")).top() - fm.ascent();
        if (sobra > 0)
            s.setHeight(s.height() + 2 * sobra);
        return s;
    }
};

QListWidget* Lista(Ventana* v)
{
    return static_cast<QListWidget*>(v->widget.data());
}

// The change goes to the widget now, or waits while updates are off.
void Cambiar(Ventana* v, bool insertar, int indice)
{
    if (!v->widget)
        return;
    if (v->actualizar) {
        if (insertar)
            Lista(v)->insertItem(indice, PmDe850(v->items[static_cast<std::size_t>(indice)]));
        else
            delete Lista(v)->takeItem(indice);
        return;
    }
    if (v->items.empty()) {
        // Whatever waited is moot: the widget is emptied and filled anew.
        v->pendientes.clear();
        v->vaciada = true;
    } else if (!v->vaciada) {
        v->pendientes.push_back({insertar, indice, insertar ? v->items[static_cast<std::size_t>(indice)] : ""});
    }
}

} // namespace

QWidget* PmCrearLista(Ventana* v, QWidget* padre)
{
    auto* l = new QListWidget(padre);
    l->setFocusPolicy((v->estilo & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->setTextElideMode(Qt::ElideNone);
    l->setHorizontalScrollBarPolicy((v->estilo & LS_HORZSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    l->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    l->setItemDelegate(new FilaAlta(l));
    return l;
}

void PmListaRellenar(Ventana* v)
{
    QListWidget* l = Lista(v);
    l->clear();
    QStringList lineas;
    lineas.reserve(static_cast<qsizetype>(v->items.size()));
    for (const std::string& s : v->items)
        lineas.append(PmDe850(s));
    l->addItems(lineas);
    v->pendientes.clear();
    v->vaciada = false;
}

void PmListaAlWidget(Ventana* v)
{
    if (v->vaciada) {
        PmListaRellenar(v);
        return;
    }
    for (const PmCambioLista& c : v->pendientes)
        if (c.insertar)
            Lista(v)->insertItem(c.indice, PmDe850(c.texto));
        else
            delete Lista(v)->takeItem(c.indice);
    v->pendientes.clear();
}

MRESULT ListaProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    Ventana* v = PmVentana(hwnd);
    if (v == nullptr)
        return MRFROMLONG(0);
    std::deque<std::string>& items = v->items;
    int cantidad = static_cast<int>(items.size());
    switch (msg) {
    case LM_INSERTITEM: {
        int indice = static_cast<SHORT>(SHORT1FROMMP(mp1));
        if (indice < 0 || indice > cantidad)
            indice = cantidad;   // LIT_END and the sorting codes append
        const char* texto = static_cast<const char*>(PVOIDFROMMP(mp2));
        items.insert(items.begin() + indice, texto != nullptr ? texto : "");
        Cambiar(v, true, indice);
        return MRFROMLONG(indice);
    }
    case LM_DELETEITEM: {
        int indice = static_cast<SHORT>(SHORT1FROMMP(mp1));
        if (indice >= 0 && indice < cantidad) {
            items.erase(items.begin() + indice);
            Cambiar(v, false, indice);
        }
        return MRFROMLONG(items.size());
    }
    case LM_DELETEALL:
        items.clear();
        if (v->widget && v->actualizar)
            Lista(v)->clear();
        else if (v->widget)
            Cambiar(v, false, 0);
        return MRFROMLONG(TRUE);
    case LM_QUERYITEMCOUNT: return MRFROMLONG(cantidad);
    case LM_QUERYITEMTEXT: {
        int indice = static_cast<SHORT>(SHORT1FROMMP(mp1));
        LONG tam = SHORT2FROMMP(mp1);
        PSZ destino = static_cast<PSZ>(PVOIDFROMMP(mp2));
        static const std::string vacio;
        const std::string& s = indice >= 0 && indice < cantidad ? items[static_cast<std::size_t>(indice)] : vacio;
        return MRFROMLONG(PmCopiarAcotado(s, tam, destino));
    }
    case WM_CHAR:
        return PmPasarAlDueno(hwnd, msg, mp1, mp2);
    default:
        return MRFROMLONG(0);
    }
}

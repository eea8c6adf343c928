// List boxes (WC_LISTBOX) over QListWidget. Each item keeps the program's own
// code page 850 bytes, so what LM_QUERYITEMTEXT returns is exactly what was
// inserted. LS_HORZSCROLL gives a horizontal scroll bar when a line is wider
// than the box; without it lines are cut at the edge.
#include "platform/pm/interno.h"

#include <QByteArray>
#include <QListWidget>
#include <QStyledItemDelegate>

namespace {

constexpr int ROL_850 = Qt::UserRole + 1;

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

QListWidget* Lista(HWND hwnd)
{
    Ventana* v = PmVentana(hwnd);
    return v != nullptr && v->widget ? static_cast<QListWidget*>(v->widget.data()) : nullptr;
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

MRESULT ListaProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    QListWidget* l = Lista(hwnd);
    if (l == nullptr)
        return MRFROMLONG(0);
    switch (msg) {
    case LM_INSERTITEM: {
        int indice = static_cast<SHORT>(SHORT1FROMMP(mp1));
        if (indice < 0 || indice > l->count())
            indice = l->count();   // LIT_END and the sorting codes append
        const char* texto = static_cast<const char*>(PVOIDFROMMP(mp2));
        std::string s = texto != nullptr ? texto : "";
        auto* item = new QListWidgetItem(PmDe850(s));
        item->setData(ROL_850, QByteArray(s.data(), static_cast<qsizetype>(s.size())));
        l->insertItem(indice, item);
        return MRFROMLONG(indice);
    }
    case LM_DELETEITEM: {
        int indice = static_cast<SHORT>(SHORT1FROMMP(mp1));
        if (indice >= 0 && indice < l->count())
            delete l->takeItem(indice);
        return MRFROMLONG(l->count());
    }
    case LM_DELETEALL:
        l->clear();
        return MRFROMLONG(TRUE);
    case LM_QUERYITEMCOUNT:
        return MRFROMLONG(l->count());
    case LM_QUERYITEMTEXT: {
        int indice = static_cast<SHORT>(SHORT1FROMMP(mp1));
        LONG tam = SHORT2FROMMP(mp1);
        PSZ destino = static_cast<PSZ>(PVOIDFROMMP(mp2));
        std::string s;
        if (indice >= 0 && indice < l->count())
            s = l->item(indice)->data(ROL_850).toByteArray().toStdString();
        return MRFROMLONG(PmCopiarAcotado(s, tam, destino));
    }
    case WM_CHAR:
        return PmPasarAlDueno(hwnd, msg, mp1, mp2);
    default:
        return MRFROMLONG(0);
    }
}

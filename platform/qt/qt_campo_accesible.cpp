// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader reads of an entry field's text, and of a spin button's
// (whose interface asks its line's): Qt 6.4's own text interface of a line
// edit never returns from a query for the word or sentence at the text's end,
// and reads the line at a caret there without its last letter. This one
// answers every query by offset itself: characters (grapheme clusters), words
// and sentences by Unicode's rules, the field's one line, the caret and the
// selection, and the field's editing.
#include "platform/qt/qt.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <vector>

namespace {

// Where the items of a kind meet, from 0 to the text's length: characters;
// words, each from its start to the next word's (the blanks after it
// included), as screen readers count words; sentences; one line holds it all.
std::vector<int> Cortes(const QString& t, QAccessible::TextBoundaryType tipo)
{
    const int largo = static_cast<int>(t.size());
    std::vector<int> cortes{0};
    if (largo > 0
        && (tipo == QAccessible::CharBoundary || tipo == QAccessible::WordBoundary
            || tipo == QAccessible::SentenceBoundary)) {
        QTextBoundaryFinder f(tipo == QAccessible::CharBoundary   ? QTextBoundaryFinder::Grapheme
                              : tipo == QAccessible::WordBoundary ? QTextBoundaryFinder::Word
                                                                  : QTextBoundaryFinder::Sentence,
                              t);
        // Each step goes forward, and past the end the finder answers -1.
        for (qsizetype p = f.toNextBoundary(); p > 0 && p < largo; p = f.toNextBoundary())
            if (tipo != QAccessible::WordBoundary || (f.boundaryReasons() & QTextBoundaryFinder::StartOfItem))
                cortes.push_back(static_cast<int>(p));
    }
    if (largo > 0)
        cortes.push_back(largo);
    return cortes;
}

class CampoAccesible : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface {
public:
    explicit CampoAccesible(QLineEdit* e)
        : QAccessibleWidget(e, QAccessible::EditableText)
    {
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        switch (t) {
        case QAccessible::TextInterface: return static_cast<QAccessibleTextInterface*>(this);
        case QAccessible::EditableTextInterface: return static_cast<QAccessibleEditableTextInterface*>(this);
        default: return QAccessibleWidget::interface_cast(t);
        }
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? Visible() : QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString& texto) override
    {
        if (t == QAccessible::Value && !Linea()->isReadOnly())
            Linea()->setText(texto);
        else
            QAccessibleWidget::setText(t, texto);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = !Linea()->isReadOnly();
        s.readOnly = Linea()->isReadOnly();
        s.selectableText = true;
        s.passwordEdit = Linea()->echoMode() != QLineEdit::Normal;
        return s;
    }

    // ------------------------------------------------------------- text
    int characterCount() const override { return static_cast<int>(Visible().size()); }
    QString text(int a, int b) const override
    {
        const int largo = characterCount();
        a = std::clamp(a, 0, largo);
        b = std::clamp(b < 0 ? largo : b, a, largo);
        return Visible().mid(a, b - a);
    }
    int cursorPosition() const override { return Linea()->cursorPosition(); }
    void setCursorPosition(int p) override { Linea()->setCursorPosition(p); }
    int selectionCount() const override { return Linea()->hasSelectedText() ? 1 : 0; }
    void selection(int i, int* a, int* b) const override
    {
        *a = *b = -1;
        if (i == 0 && Linea()->hasSelectedText()) {
            *a = static_cast<int>(Linea()->selectionStart());
            *b = *a + static_cast<int>(Linea()->selectionLength());
        }
    }
    void addSelection(int a, int b) override { setSelection(0, a, b); }
    void removeSelection(int i) override
    {
        if (i == 0)
            Linea()->deselect();
    }
    void setSelection(int i, int a, int b) override
    {
        if (i == 0)
            Linea()->setSelection(a, b - a);
    }

    QString textAtOffset(int o, QAccessible::TextBoundaryType tipo, int* a, int* b) const override
    {
        return Item(o, tipo, 0, a, b);
    }
    QString textBeforeOffset(int o, QAccessible::TextBoundaryType tipo, int* a, int* b) const override
    {
        return Item(o, tipo, -1, a, b);
    }
    QString textAfterOffset(int o, QAccessible::TextBoundaryType tipo, int* a, int* b) const override
    {
        return Item(o, tipo, 1, a, b);
    }

    // The caret's rectangle, moved by the width of the text between the
    // caret and the offset: the line scrolls as the caret does.
    QRect characterRect(int o) const override
    {
        const QString t = Visible();
        if (o < 0 || o > t.size())
            return QRect();
        QRect cursor = Linea()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        QFontMetrics fm(Linea()->font());
        int x = cursor.x() + fm.horizontalAdvance(t.left(o)) - fm.horizontalAdvance(t.left(cursorPosition()));
        int ancho = o < t.size() ? fm.horizontalAdvance(t.mid(o, 1)) : 1;
        return QRect(Linea()->mapToGlobal(QPoint(x, cursor.y())), QSize(std::max(ancho, 1), cursor.height()));
    }
    int offsetAtPoint(const QPoint& p) const override
    {
        QPoint local = Linea()->mapFromGlobal(p);
        return Linea()->rect().contains(local) ? Linea()->cursorPositionAt(local) : -1;
    }
    void scrollToSubstring(int a, int b) override
    {
        Linea()->setCursorPosition(b);
        Linea()->setCursorPosition(a);
    }
    QString attributes(int o, int* a, int* b) const override
    {
        *a = *b = o < 0 || o > characterCount() ? -1 : 0;
        if (*b == 0)
            *b = characterCount();
        return QString();
    }

    // ---------------------------------------------------------- editing
    void deleteText(int a, int b) override { replaceText(a, b, QString()); }
    void insertText(int o, const QString& t) override { replaceText(o, o, t); }
    void replaceText(int a, int b, const QString& t) override
    {
        if (Linea()->isReadOnly())
            return;
        Linea()->setSelection(a, b - a);
        Linea()->insert(t);
    }

private:
    QLineEdit* Linea() const { return static_cast<QLineEdit*>(widget()); }
    // What the field shows: a hidden text is no text to read.
    QString Visible() const { return Linea()->echoMode() == QLineEdit::Normal ? Linea()->text() : QString(); }

    // The item of the kind at offset o (-1 the text's end, -2 the caret), or
    // the one before it (paso -1) or after it (paso 1). At the end, the item
    // at the offset is the last one (the word or line just typed), but no
    // character; before it is the last item, after it none. No item, or an
    // offset outside the text, gives "" at the offset (-1 for outside).
    QString Item(int o, QAccessible::TextBoundaryType tipo, int paso, int* a, int* b) const
    {
        const QString t = Visible();
        const int largo = static_cast<int>(t.size());
        if (o == -1)
            o = largo;
        else if (o == -2)
            o = cursorPosition();
        if (o < 0 || o > largo) {
            *a = *b = -1;
            return QString();
        }
        std::vector<int> cortes = Cortes(t, tipo);
        const int items = static_cast<int>(cortes.size()) - 1;
        // The item holding o; at the end, the place after the last one.
        int i = static_cast<int>(std::upper_bound(cortes.begin(), cortes.end(), o) - cortes.begin()) - 1;
        if (o == largo)
            i = paso == 0 && tipo != QAccessible::CharBoundary ? items - 1 : items;
        i += paso;
        if (i < 0 || i >= items) {
            *a = *b = i < 0 ? 0 : largo;
            return QString();
        }
        *a = cortes[static_cast<std::size_t>(i)];
        *b = cortes[static_cast<std::size_t>(i) + 1];
        return t.mid(*a, *b - *a);
    }
};

QAccessibleInterface* Fabrica(const QString& clase, QObject* o)
{
    return clase == QLatin1String("QLineEdit") ? new CampoAccesible(static_cast<QLineEdit*>(o)) : nullptr;
}

}   // namespace

void PmQtInstalarCamposAccesibles()
{
    QAccessible::installFactory(Fabrica);
}

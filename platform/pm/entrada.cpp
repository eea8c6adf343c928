// Entry fields (WC_ENTRYFIELD) over QLineEdit: at most 32 characters unless
// EM_SETTEXTLIMIT says otherwise, and only characters that code page 850 can
// hold, so whatever is typed can be read back into the program's buffers.
// ES_MARGIN draws a frame. Until it is realised the entry keeps the text and
// the limit.
#include "platform/pm/interno.h"

#include <QLineEdit>
#include <QValidator>

namespace {

class Validador850 : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& texto, int&) const override
    {
        std::string s;
        return PmA850(texto, &s) ? Acceptable : Invalid;
    }
};

} // namespace

QWidget* PmCrearEntrada(Ventana* v, QWidget* padre)
{
    auto* e = new QLineEdit(padre);
    e->setMaxLength(v->limite);
    e->setValidator(new Validador850(e));
    e->setFrame((v->estilo & ES_MARGIN) != 0);
    e->setFocusPolicy((v->estilo & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
    e->setText(PmDe850(v->texto));
    return e;
}

void PmCortarEntrada(Ventana* v)
{
    // As QLineEdit does with a text longer than its limit; each code page
    // 850 byte is one character.
    if (v->texto.size() > static_cast<std::size_t>(v->limite))
        v->texto.resize(static_cast<std::size_t>(v->limite));
}

MRESULT EntradaProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    Ventana* v = PmVentana(hwnd);
    if (v == nullptr)
        return MRFROMLONG(0);
    switch (msg) {
    case EM_SETTEXTLIMIT:
        v->limite = SHORT1FROMMP(mp1);
        if (v->widget)
            static_cast<QLineEdit*>(v->widget.data())->setMaxLength(v->limite);
        else
            PmCortarEntrada(v);
        return MRFROMLONG(TRUE);
    case WM_CHAR:
        return PmPasarAlDueno(hwnd, msg, mp1, mp2);
    default:
        return MRFROMLONG(0);
    }
}

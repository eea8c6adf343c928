// SPDX-License-Identifier: GPL-3.0-or-later
// Entry fields (WC_ENTRYFIELD) over QLineEdit: typing stops at the entry's
// limit (which the core cuts texts to), and only
// characters that code page 850 can hold, so whatever is typed can be read
// back into the program's buffers. ES_MARGIN draws a frame; the line
// (campo.cpp) shows accents and descenders whole.
#include "platform/qt/campo.h"
#include "platform/qt/qt.h"

#include <QKeyEvent>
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

QWidget* Crear(Ventana* v, QWidget* padre)
{
    QLineEdit* e = PmNuevoCampo(padre, (v->estilo & ES_MARGIN) != 0);
    e->setMaxLength(v->limite);
    e->setValidator(new Validador850(e));
    e->setFocusPolicy((v->estilo & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
    e->setText(PmDe850(v->texto));
    return e;
}

// A text the program set replaces the field's, its cursor at the end. What
// the user typed stays otherwise: a new limit cuts it as the core cuts its
// own texts (each code page 850 byte is one character).
void AlWidget(Ventana* v)
{
    auto* e = static_cast<QLineEdit*>(PmWidget(v));
    e->setMaxLength(v->limite);
    if (v->textoNuevo)
        e->setText(PmDe850(v->texto));
}

void DelWidget(Ventana* v, bool)
{
    // It only ever holds characters that have a form.
    PmA850(static_cast<QLineEdit*>(PmWidget(v))->text(), &v->texto);
}

// The arrows up and down and the page keys move among the window's fields.
bool UsaTecla(const QKeyEvent* e)
{
    int k = e->key();
    return k != Qt::Key_Up && k != Qt::Key_Down && k != Qt::Key_PageUp && k != Qt::Key_PageDown;
}

}   // namespace

extern const PmClaseQt PmClaseEntrada = {
    .crear = Crear, .alWidget = AlWidget, .delWidget = DelWidget, .usaTecla = UsaTecla};

// SPDX-License-Identifier: GPL-3.0-or-later
// Entry fields (WC_ENTRYFIELD) over QLineEdit: typing stops at the entry's
// limit (which the core cuts texts to). A letter of any script may be typed:
// the program reads it in its readable code page 850 form (a Greek name in
// Latin letters, Ł as L), and a character that has none is refused as it is
// typed. ES_MARGIN draws a frame; the line (qt_campo.cpp) shows accents and
// descenders whole.
#include "platform/os/os_transliteracion.h"
#include "platform/pm/entrada.h"
#include "platform/qt/qt.h"
#include "platform/qt/qt_campo.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>

#include <algorithm>
#include <cstring>

namespace {

// The field's text in code page 850, at most limite bytes.
unsigned A850(const QString& texto, int limite, std::string* s)
{
    QByteArray utf8 = texto.toUtf8();
    s->assign(static_cast<std::size_t>(std::max(limite, 0)) + 1, '\0');
    unsigned r = OsTransliterarA850(utf8.constData(), static_cast<std::size_t>(utf8.size()), s->data(), s->size());
    s->resize(std::strlen(s->c_str()));
    return r;
}

class ValidadorLegible : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& texto, int&) const override
    {
        std::string s;
        return (A850(texto, 0, &s) & OS_SIN_FORMA) != 0 ? Invalid : Acceptable;
    }
};

QWidget* Crear(Ventana* v, QWidget* padre)
{
    QLineEdit* e = PmQtNuevoCampo(padre, (v->estilo & ES_MARGIN) != 0);
    e->setMaxLength(PmEntradaDe(v)->limite);
    e->setValidator(new ValidadorLegible(e));
    e->setFocusPolicy((v->estilo & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
    e->setText(PmQtDe850(v->texto));
    return e;
}

// A text the program set replaces the field's, its cursor at the end. What
// the user typed stays otherwise: a new limit cuts it as the core cuts its
// own texts (each code page 850 byte is one character).
void AlWidget(Ventana* v)
{
    auto* e = static_cast<QLineEdit*>(PmQtWidget(v));
    e->setMaxLength(PmEntradaDe(v)->limite);
    if (v->textoNuevo)
        e->setText(PmQtDe850(v->texto));
}

void DelWidget(Ventana* v, bool)
{
    A850(static_cast<QLineEdit*>(PmQtWidget(v))->text(), PmEntradaDe(v)->limite, &v->texto);
}

// The arrows up and down and the page keys move among the window's fields.
bool UsaTecla(const QKeyEvent* e)
{
    int k = e->key();
    return k != Qt::Key_Up && k != Qt::Key_Down && k != Qt::Key_PageUp && k != Qt::Key_PageDown;
}

}   // namespace

extern const PmQtClase PmQtClaseEntrada = {
    .crear = Crear, .alWidget = AlWidget, .delWidget = DelWidget, .usaTecla = UsaTecla};

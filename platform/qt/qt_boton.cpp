// SPDX-License-Identifier: GPL-3.0-or-later
// Push buttons (WC_BUTTON) over QPushButton. A click reaches the owner as
// WM_COMMAND (the adapter connects it). In a dialog BS_DEFAULT shows the
// default button and "~" gives an Alt+letter mnemonic; in a standard frame's
// client the accelerator table owns the keys, so the mnemonic is shown but
// never becomes a Qt shortcut. A text the program sets, and a click it
// gives, reach the widget as the entry's state.
#include "platform/pm/boton.h"
#include "platform/pm/marco.h"
#include "platform/qt/qt.h"
#include "platform/qt/qt_accesible.h"

#include <QKeyEvent>

namespace {

void Texto(Ventana* v)
{
    auto* b = static_cast<QPushButton*>(PmQtWidget(v));
    b->setText(PmQtTextoMnemonico(v->texto));
    Ventana* marco = PmMarcoDe(PmVentana(v->padre));
    if (!PmEsDialogo(marco))
        b->setShortcut(QKeySequence());
    b->setAccessibleName(PmQtTextoSinMarca(v->texto));
}

QWidget* Crear(Ventana* v, QWidget* padre)
{
    auto* b = new PmQtBoton(padre);
    v->widget = b;
    b->setAutoDefault(false);
    b->setFocusPolicy((v->estilo & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
    Ventana* marco = PmMarcoDe(PmVentana(v->padre));
    b->setDefault((v->estilo & BS_DEFAULT) && PmEsDialogo(marco));
    Texto(v);
    PmQtConectarBoton(v);
    return b;
}

// A click as the user's: pressed and released, which a screen reader sees.
void AlWidget(Ventana* v)
{
    if (v->textoNuevo)
        Texto(v);
    if (PmBoton* b = PmBotonDe(v); b->pulsado) {
        b->pulsado = false;
        static_cast<QPushButton*>(PmQtWidget(v))->click();
    }
}

// Space presses it; every other key means something to the window.
bool UsaTecla(const QKeyEvent* e)
{
    return e->key() == Qt::Key_Space && !(e->modifiers() & Qt::ControlModifier);
}

}   // namespace

extern const PmQtClase PmQtClaseBoton = {.crear = Crear, .alWidget = AlWidget, .usaTecla = UsaTecla};

// SPDX-License-Identifier: GPL-3.0-or-later
// Push buttons (WC_BUTTON) over QPushButton. A click reaches the owner as
// WM_COMMAND (the adapter connects it). In a dialog BS_DEFAULT shows the
// default button and "~" gives an Alt+letter mnemonic; in a standard frame's
// client the accelerator table owns the keys, so the mnemonic is shown but
// never becomes a Qt shortcut. A button is pressed as a click, and its
// mnemonic letter matched letter case aside.
#include "platform/qt/accesible.h"
#include "platform/qt/qt.h"

#include <QKeyEvent>

namespace {

QWidget* Crear(Ventana* v, QWidget* padre)
{
    auto* b = new BotonPm(padre);
    v->widget = b;
    b->setAutoDefault(false);
    b->setFocusPolicy((v->estilo & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
    Ventana* marco = PmMarcoDe(PmVentana(v->padre));
    b->setDefault((v->estilo & BS_DEFAULT) && marco != nullptr && marco->dialogo);
    PmBotonTexto(v);
    PmConectarBoton(v);
    return b;
}

// Space presses it; every other key means something to the window.
bool UsaTecla(const QKeyEvent* e)
{
    return e->key() == Qt::Key_Space && !(e->modifiers() & Qt::ControlModifier);
}

}   // namespace

extern const PmClaseQt PmClaseBoton = {.crear = Crear, .usaTecla = UsaTecla};

void PmBotonTexto(Ventana* v)
{
    auto* b = static_cast<QPushButton*>(PmWidget(v));
    b->setText(PmTextoMnemonico(v->texto));
    Ventana* marco = PmMarcoDe(PmVentana(v->padre));
    if (marco == nullptr || !marco->dialogo)
        b->setShortcut(QKeySequence());
    b->setAccessibleName(PmTextoSinMarca(v->texto));
}

void PmQtPulsar(Ventana* boton)
{
    static_cast<QPushButton*>(PmWidget(boton))->click();
}

bool PmQtEsMnemonico(const Ventana* boton, USHORT caracter)
{
    QChar letra = PmDe850(std::string(1, static_cast<char>(caracter))).at(0).toLower();
    return PmMnemonico(boton->texto).toLower() == letra;
}

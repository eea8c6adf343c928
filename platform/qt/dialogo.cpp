// A dialog's widget, modal; its labels' buddies; pressing its buttons and
// matching their mnemonics.
#include "platform/qt/accesible.h"
#include "platform/qt/qt.h"

#include <QLabel>
#include <QPushButton>

// Creates application-modal dialog windows, ties labels to their companion controls once both have
// widgets, and clicks or matches buttons for the keyboard.
QWidget* PmCrearDialogo(Ventana* d)
{
    auto* w = new VentanaPm(nullptr, PmBanderasMarco(d->controles, true));
    w->setWindowModality(Qt::ApplicationModal);
    w->setWindowTitle(PmDe850(d->texto));
    w->setAccessibleName(PmTextoSinMarca(d->texto));
    return w;
}

void PmAplicarEtiquetas(Ventana* v)
{
    if (v == nullptr || !v->widget || v->tipo != PM_ESTATICO)
        return;
    if (Ventana* c = PmVentana(v->companero); c != nullptr && c->widget) {
        static_cast<QLabel*>(PmWidget(v))->setBuddy(PmWidget(c));
        // The text follows the buddy because a label shows its mnemonic only once it has one.
        PmEstaticoTexto(v);
    }
}

void PmQtPulsar(Ventana* boton)
{
    // Qt ignores click() on a disabled button.
    static_cast<QPushButton*>(PmWidget(boton))->click();
}

bool PmQtEsMnemonico(const Ventana* boton, USHORT caracter)
{
    // Only the low byte counts, read as code page 850; 0x47 gives "g".
    QChar letra = PmDe850(std::string(1, static_cast<char>(caracter))).at(0).toLower();
    return PmMnemonico(boton->texto).toLower() == letra;
}

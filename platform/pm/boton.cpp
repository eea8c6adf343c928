// Push buttons (WC_BUTTON) over QPushButton. A click reaches the owner as
// WM_COMMAND (the adapter connects it). In a dialog BS_DEFAULT shows the
// default button and "~" gives an Alt+letter mnemonic; in a standard frame's
// client the accelerator table owns the keys, so the mnemonic is shown but
// never becomes a Qt shortcut.
#include "platform/pm/accesible.h"
#include "platform/pm/interno.h"

QWidget* PmCrearBoton(Ventana* v, QWidget* padre)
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

void PmBotonTexto(Ventana* v)
{
    auto* b = static_cast<QPushButton*>(v->widget.data());
    b->setText(PmTextoMnemonico(v->texto));
    Ventana* marco = PmMarcoDe(PmVentana(v->padre));
    if (marco == nullptr || !marco->dialogo)
        b->setShortcut(QKeySequence());
    b->setAccessibleName(PmTextoSinMarca(v->texto));
}

bool PmEsBotonPulsable(Ventana* v)
{
    return v != nullptr && v->tipo == PM_BOTON && !(v->estilo & WS_DISABLED);
}

MRESULT PmPasarAlDueno(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    Ventana* v = PmVentana(hwnd);
    return v != nullptr ? WinSendMsg(v->dueno, msg, mp1, mp2) : MRFROMLONG(0);
}

// Space is the button's own (Qt clicks it); every other key reaches the
// owner: Enter, the arrows and the letters mean something to the window.
MRESULT BotonProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    if (msg == WM_CHAR)
        return PmPasarAlDueno(hwnd, msg, mp1, mp2);
    return MRFROMLONG(0);
}

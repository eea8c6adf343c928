// SPDX-License-Identifier: GPL-3.0-or-later
// Push buttons (WC_BUTTON). A click reaches the owner as WM_COMMAND; the
// widget is the toolkit half's (qt_boton.cpp there). A letter is the button's
// mnemonic whatever its case, as the toolkit compares letters.
#include "platform/pm/boton.h"
#include "platform/cp850.h"

namespace {

// Code page 850's capitals are those of ASCII and of Latin-1.
char32_t Minuscula(char32_t u)
{
    bool mayuscula = (u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7);
    return mayuscula ? u + 0x20 : u;
}

}   // namespace

bool PmEsMnemonico(const Ventana* boton, USHORT caracter)
{
    std::size_t i = boton->texto.find('~');
    if (i == std::string::npos || i + 1 >= boton->texto.size() || caracter == 0 || caracter > 0xFF)
        return false;
    unsigned char letra = static_cast<unsigned char>(boton->texto[i + 1]);
    return Minuscula(Cp850AUnicode(letra)) == Minuscula(Cp850AUnicode(static_cast<unsigned char>(caracter)));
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
MRESULT PmBotonProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    if (msg == WM_CHAR)
        return PmPasarAlDueno(hwnd, msg, mp1, mp2);
    return MRFROMLONG(0);
}

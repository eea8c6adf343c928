// SPDX-License-Identifier: GPL-3.0-or-later
// What only the toolkit can do: message boxes and the file dialog start it;
// painting happens inside its paint events, so it is there already. A run in a
// terminal has its message boxes told on standard error instead.
#include "platform/cp850.h"
#include "platform/pm/controlador.h"

#include <cstdio>

namespace {

struct CajasEnTerminal {
    bool activas = false;
    int errores = 0;
};

CajasEnTerminal& Terminal()
{
    static CajasEnTerminal t;
    return t;
}

// The text on standard error, answered as Esc answers the box: OK where OK
// is the only button, else Cancel, or No where there is no Cancel.
ULONG ContarEnTerminal(PCSZ texto, ULONG estilo)
{
    std::string utf8 = "festin: ";
    for (const char* p = texto != nullptr ? texto : ""; *p != '\0'; p++)
        AgregarUtf8(&utf8, Cp850AUnicode(static_cast<unsigned char>(*p)));
    std::fprintf(stderr, "%s\n", utf8.c_str());
    if ((estilo & 0x0F0) == MB_ERROR)
        Terminal().errores++;
    ULONG botones = estilo & 0x0F;
    return botones == MB_OK ? MBID_OK : botones == MB_YESNO ? MBID_NO : MBID_CANCEL;
}

}   // namespace

void PmCajasEnTerminal(bool si)
{
    Terminal() = {si, 0};
}

int PmErroresEnTerminal()
{
    return Terminal().errores;
}

ULONG WinMessageBox(HWND, HWND dueno, PCSZ texto, PCSZ titulo, ULONG, ULONG estilo)
{
    if (Terminal().activas)
        return ContarEnTerminal(texto, estilo);
    return PmArrancarQt()->cajaMensaje(dueno, texto, titulo, estilo);
}

HWND WinFileDlg(HWND, HWND dueno, FILEDLG* dlg)
{
    return dlg != nullptr ? PmArrancarQt()->dialogoArchivo(dueno, dlg) : NULLHANDLE;
}

HPS WinBeginPaint(HWND hwnd, HPS, RECTL* rcl)
{
    return PmElControlador()->empezarPintura(hwnd, rcl);
}

BOOL WinFillRect(HPS hps, const RECTL* rcl, LONG color)
{
    return PmElControlador()->llenarRectangulo(hps, rcl, color);
}

BOOL WinEndPaint(HPS hps)
{
    return PmElControlador()->terminarPintura(hps);
}

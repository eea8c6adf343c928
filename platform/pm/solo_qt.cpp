// What only the toolkit can do: message boxes, the file dialog and painting
// (which happens inside the toolkit's paint events) go straight to it.
#include "platform/pm/controlador.h"

ULONG WinMessageBox(HWND, HWND dueno, PCSZ texto, PCSZ titulo, ULONG, ULONG estilo)
{
    return PmQt()->cajaMensaje(dueno, texto, titulo, estilo);
}

HWND WinFileDlg(HWND, HWND dueno, FILEDLG* dlg)
{
    return dlg != nullptr ? PmQt()->dialogoArchivo(dueno, dlg) : NULLHANDLE;
}

HPS WinBeginPaint(HWND hwnd, HPS, RECTL* rcl)
{
    return PmQt()->empezarPintura(hwnd, rcl);
}

BOOL WinFillRect(HPS hps, const RECTL* rcl, LONG color)
{
    return PmQt()->llenarRectangulo(hps, rcl, color);
}

BOOL WinEndPaint(HPS hps)
{
    return PmQt()->terminarPintura(hps);
}

// What only the toolkit can do: message boxes and the file dialog start it;
// painting happens inside its paint events, so it is there already.
#include "platform/pm/controlador.h"

ULONG WinMessageBox(HWND, HWND dueno, PCSZ texto, PCSZ titulo, ULONG, ULONG estilo)
{
    return PmArrancarQt()->cajaMensaje(dueno, texto, titulo, estilo);
}

HWND WinFileDlg(HWND, HWND dueno, FILEDLG* dlg)
{
    return dlg != nullptr ? PmArrancarQt()->dialogoArchivo(dueno, dlg) : NULLHANDLE;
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

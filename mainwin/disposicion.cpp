// SPDX-License-Identifier: GPL-3.0-or-later
// The client area: the places of the controls for the client's size (worked
// out by CalcularDisposicion, applied on every WM_SIZE with the colours of
// labels and values) and the painting of the background.
#include "mainwin/principal.h"

#include "comun/avisos.h"

static tLugar Mover(LONG x, LONG y)
{
    return tLugar {x, y, 0, 0, false};
}

static tLugar MoverMedir(LONG x, LONG y, LONG cx, LONG cy)
{
    return tLugar {x, y, cx, cy, true};
}

tDisposicion CalcularDisposicion(LONG W, LONG H, LONG h, LONG w, long altoPantalla)
{
    // The button width is taken in floating point and cut to whole pixels.
    LONG L = static_cast<LONG>(W / 5.5);
    LONG E = (W - 5 * L) / 6;
    LONG S = (H - 70 - 3 * h) / 4;
    // Values sit a row offset above the bottom of the rows; taller screens
    // have a larger one, and the position text one less than the others.
    LONG d = altoPantalla > 700 ? 51 : 46;
    LONG dResumen = altoPantalla > 700 ? 50 : 46;
    LONG xValor = 5 * E + w + 2 * L;

    tDisposicion r;
    r.Editar = MoverMedir(E, 10, L, 25);
    r.Nueva = MoverMedir(2 * E + L, 10, L, 25);
    r.Borrar = MoverMedir(3 * E + 2 * L, 10, L, 25);
    r.Anterior = MoverMedir(4 * E + 3 * L, 10, L, 25);
    r.Siguiente = MoverMedir(5 * E + 4 * L, 10, L, 25);
    r.ContTotal = MoverMedir(E, 50, 2 * L + E, H - 60);
    r.ContFicha = MoverMedir(3 * E + 2 * L, 50, 3 * L + 2 * E, H - 60);
    r.NombreS = Mover(4 * E + 2 * L, 3 * S + 2 * h + 50);
    r.ApellidoS = Mover(4 * E + 2 * L, 2 * S + h + 50);
    r.FechaS = Mover(4 * E + 2 * L, S + 50);
    r.Nombre = MoverMedir(xValor, 3 * S + 2 * h + d, W - 20 - xValor, 20);
    r.Apellido = MoverMedir(xValor, 2 * S + h + d, W - 20 - xValor, 20);
    r.Fecha = Mover(xValor, S + d);
    r.EdadS = Mover(2 * E, S + 50);
    r.Edad = Mover(65, S + d);
    r.ResumenS = Mover(40, 3 * S + 2 * h + 50);
    r.Resumen = Mover(52, 2 * S + h + dResumen);
    return r;
}

static void Colocar(HWND hwnd, const tLugar& lugar)
{
    WinSetWindowPos(hwnd, NULLHANDLE, lugar.x, lugar.y, lugar.cx, lugar.cy,
                    lugar.ConTamano ? SWP_MOVE | SWP_SIZE : SWP_MOVE);
}

static void Colorear(HWND hwnd, LONG* color)
{
    WinSetPresParam(hwnd, PP_FOREGROUNDCOLOR, sizeof(LONG), color);
}

MRESULT DisponerControles(HWND hwnd)
{
    // The frame may be sized before the controls exist.
    if (hwndTextoNombreS == NULLHANDLE)
        return 0;
    SWP cliente {}, etiqueta {};
    RECTL nacimiento {};
    WinQueryWindowPos(hwnd, &cliente);
    WinQueryWindowPos(hwndTextoNombreS, &etiqueta);
    WinQueryWindowRect(hwndTextoFechaS, &nacimiento);
    tDisposicion r = CalcularDisposicion(cliente.cx, cliente.cy, etiqueta.cy, nacimiento.xRight, ScreenSizeY);

    Colocar(hwndBotonEditar, r.Editar);
    Colocar(hwndBotonNuevo, r.Nueva);
    Colocar(hwndBotonBorrar, r.Borrar);
    Colocar(hwndBotonAnterior, r.Anterior);
    Colocar(hwndBotonSiguiente, r.Siguiente);
    Colocar(hwndContTotal, r.ContTotal);
    Colocar(hwndContFicha, r.ContFicha);
    Colorear(hwndTextoNombreS, &lColorNegro);
    Colorear(hwndTextoApellidoS, &lColorNegro);
    Colorear(hwndTextoFechaS, &lColorNegro);
    Colorear(hwndTextoNombre, &lColorMarron);
    Colorear(hwndTextoApellido, &lColorMarron);
    Colorear(hwndTextoFecha, &lColorMarron);
    Colocar(hwndTextoNombreS, r.NombreS);
    Colocar(hwndTextoApellidoS, r.ApellidoS);
    Colocar(hwndTextoFechaS, r.FechaS);
    Colocar(hwndTextoNombre, r.Nombre);
    Colorear(hwndEdadS, &lColorNegro);
    Colocar(hwndEdadS, r.EdadS);
    Colocar(hwndTextoApellido, r.Apellido);
    Colocar(hwndTextoFecha, r.Fecha);
    Colorear(hwndEdad, &lColorMarron);
    Colocar(hwndEdad, r.Edad);
    Colorear(hwndResumenS, &lColorNegro);
    Colocar(hwndResumenS, r.ResumenS);
    Colorear(hwndResumen, &lColorMarron);
    Colocar(hwndResumen, r.Resumen);
    return 0;
}

MRESULT PintarCliente(HWND hwnd)
{
    RECTL zona {};
    HPS hps = WinBeginPaint(hwnd, NULLHANDLE, &zona);
    WinFillRect(hps, &zona, SYSCLR_WINDOW);
    WinEndPaint(hps);
    return 0;
}

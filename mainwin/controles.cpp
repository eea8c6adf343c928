// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controls: their creation and the frame's place on the
// screen, the focus on the current button, and the shown record's texts.
#include "mainwin/principal.h"

#include "calendar/textos.h"
#include "comun/avisos.h"
#include "comun/cadenas.h"
#include "resources/recursos.h"
#include "store/ficha.h"
#include "store/nombres.h"

// Both boxes and texts are static controls, so they take no input; the buttons alone are tab
// stops.
#define ESTILO_BOTON (WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON)
#define ESTILO_CAJA (WS_VISIBLE | SS_GROUPBOX)
#define ESTILO_VALOR (WS_VISIBLE | SS_TEXT | DT_LEFT | DT_TOP)
#define ESTILO_ETIQUETA (WS_VISIBLE | SS_TEXT | SS_AUTOSIZE)

// A child of the client at (0, 0), owned by the client, on top of the others.
static HWND CrearHijo(PCSZ clase, PCSZ texto, ULONG estilo, LONG cx, LONG cy, ULONG id)
{
    // The client is owner as well as parent, so a button press reaches it as WM_COMMAND carrying
    // the id given here.
    return WinCreateWindow(hwndClient, clase, texto, estilo, 0, 0, cx, cy, hwndClient, HWND_TOP, id,
                           nullptr, nullptr);
}

// Every control must exist before the frame is sized: the layout pass returns early without them,
// and they would stay piled up at (0, 0).
void CrearControles()
{
    EscribirTitulo();

    // The buttons and the two boxes start with no size; the layout gives them one from the
    // client's width and height.
    hwndBotonNuevo = CrearHijo(WC_BUTTON, "~Nueva", ESTILO_BOTON, 0, 0, IDB_NUEVA);
    hwndBotonEditar = CrearHijo(WC_BUTTON, "~Editar", ESTILO_BOTON, 0, 0, IDB_EDITAR);
    hwndBotonBorrar = CrearHijo(WC_BUTTON, "~Borrar", ESTILO_BOTON, 0, 0, IDB_BORRAR);
    hwndBotonSiguiente = CrearHijo(WC_BUTTON, "~Siguiente", ESTILO_BOTON, 0, 0, IDB_SIGUIENTE);
    hwndBotonAnterior = CrearHijo(WC_BUTTON, "~Anterior", ESTILO_BOTON, 0, 0, IDB_ANTERIOR);
    hwndContFicha = CrearHijo(WC_STATIC, "Ficha", ESTILO_CAJA, 0, 0, 0);
    hwndContTotal = CrearHijo(WC_STATIC, "Resumen", ESTILO_CAJA, 0, 0, 0);
    hwndTextoNombre = CrearHijo(WC_STATIC, "", ESTILO_VALOR, 138, 20, 0);
    hwndTextoApellido = CrearHijo(WC_STATIC, "", ESTILO_VALOR, 138, 20, 0);
    // The layout only moves the date, position and age values, so the sizes given here are the
    // ones they keep. The two name values are resized.
    hwndTextoFecha = CrearHijo(WC_STATIC, "", ESTILO_VALOR, 100, 20, 0);
    // With SS_AUTOSIZE, -1 lets a label take the size of its text. The layout then reads this
    // label's height and the width of "Nacimiento:" to place the rest.
    hwndTextoNombreS = CrearHijo(WC_STATIC, "Nombres:", ESTILO_ETIQUETA, -1, -1, 0);
    hwndTextoApellidoS = CrearHijo(WC_STATIC, "Apellidos:", ESTILO_ETIQUETA, -1, -1, 0);
    hwndTextoFechaS = CrearHijo(WC_STATIC, "Nacimiento:", ESTILO_ETIQUETA, -1, -1, 0);
    hwndResumenS = CrearHijo(WC_STATIC, "Actual/Total", ESTILO_ETIQUETA, -1, -1, 0);
    hwndEdadS = CrearHijo(WC_STATIC, "Edad:", ESTILO_ETIQUETA, -1, -1, 0);
    hwndResumen = CrearHijo(WC_STATIC, "", ESTILO_VALOR, 80, 20, 0);
    hwndEdad = CrearHijo(WC_STATIC, "", ESTILO_VALOR, 80, 20, 0);

    // Sizing the frame sizes the client, whose WM_SIZE lays the controls out.
    AsegurarTamanoPantalla();
    // A 1024x768 screen gives a 512x256 frame at (256, 256), centred; a 640x480 one gives the
    // minimum, 400x200 at (120, 140).
    LONG ancho = ScreenSizeX < 1000 ? 400 : ScreenSizeX / 2;
    LONG alto = ScreenSizeY < 700 ? 200 : ScreenSizeY / 3;
    LONG x = (ScreenSizeX - ancho) / 2;
    LONG y = ScreenSizeY < 700 ? (ScreenSizeY - 200) / 2 : ScreenSizeY / 3;
    WinSetWindowPos(hwndFrame, NULLHANDLE, x, y, ancho, alto, SWP_SIZE | SWP_MOVE | SWP_ACTIVATE);

    ActivarBotonActual();
}

// Callers set BotonActual first; a value outside the five buttons leaves the focus where it was.
void ActivarBotonActual()
{
    HWND boton;
    switch (BotonActual) {
    case BOTON_EDITAR: boton = hwndBotonEditar; break;
    case BOTON_NUEVA: boton = hwndBotonNuevo; break;
    case BOTON_BORRAR: boton = hwndBotonBorrar; break;
    case BOTON_ANTERIOR: boton = hwndBotonAnterior; break;
    case BOTON_SIGUIENTE: boton = hwndBotonSiguiente; break;
    default: return;
    }
    WinSetFocus(HWND_DESKTOP, boton);
}

void TextoCampo(char (&texto)[33], const char (&campo)[33])
{
    // The buffer may arrive uninitialised or still holding the previous field.
    texto[0] = '\0';
    // The limit of 32 bytes stops the reading at the field's end when it has no NUL, and leaves
    // room for one in the text.
    AgregarParte(texto, sizeof texto, campo, sizeof texto - 1);
}

// Only displays: callers update Regs and FichaActual beforehand.
void MostrarFicha()
{
    // At start-up the data file is loaded before the controls exist.
    if (hwndTextoNombre == NULLHANDLE)
        return;
    // Regs is the index of the last record, so -1 means an empty table. FichaActual may then be -1
    // too and must not index Ficha.
    if (Regs == -1) {
        WinSetWindowText(hwndTextoNombre, "");
        WinSetWindowText(hwndTextoApellido, "");
        WinSetWindowText(hwndTextoFecha, "");
        WinSetWindowText(hwndResumen, "000/000");
        WinSetWindowText(hwndEdad, "");
        return;
    }
    const tFicha& r = Ficha[FichaActual];
    char texto[33];
    TextoCampo(texto, r.Nom);
    WinSetWindowText(hwndTextoNombre, texto);
    TextoCampo(texto, r.Ape);
    WinSetWindowText(hwndTextoApellido, texto);
    WinSetWindowText(hwndTextoFecha, Fecha2Txt(r.FDia, r.FMes, r.FAnio).c);
    WinSetWindowText(hwndResumen, ResFicha().c);
    WinSetWindowText(hwndEdad, ResEdad().c);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: its seventeen controls and their layout, the record shown,
// the commands of the menu, keys and buttons, the edit dialog, the About box.
#pragma once

#include "comun/globales.h"

void CrearControles();
void ActivarBotonActual();
void MostrarFicha();
MRESULT ClientWndProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT EditDlgProc(HWND hWnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT AboutDlgProc(HWND hWnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// A name field of a record, which may lack its NUL, as a text of at most 32 bytes.
void TextoCampo(char (&texto)[33], const char (&campo)[33]);

// The place of one control; ConTamano false when the control is only moved
// and keeps the size it has.
struct tLugar {
    LONG x, y, cx, cy;
    bool ConTamano;
};

// Where the layout pass puts every control of a client W wide and H high,
// with labels h high, the "Nacimiento:" label w wide, on a screen altoPantalla
// pixels high.
struct tDisposicion {
    tLugar Editar, Nueva, Borrar, Anterior, Siguiente;
    tLugar ContTotal, ContFicha;
    tLugar NombreS, ApellidoS, FechaS;
    tLugar Nombre, Apellido, Fecha;
    tLugar EdadS, Edad, ResumenS, Resumen;
};
tDisposicion CalcularDisposicion(LONG W, LONG H, LONG h, LONG w, long altoPantalla);

// The client window's sizing and painting branches.
MRESULT DisponerControles(HWND hwnd);
MRESULT PintarCliente(HWND hwnd);

// The main window: its seventeen controls and their layout, the record shown,
// the commands of the menu, keys and buttons, the edit dialog, the About box.
#pragma once

#include "platform/pm/pm.h"

extern HWND hwndBotonNuevo, hwndBotonEditar, hwndBotonBorrar, hwndBotonSiguiente, hwndBotonAnterior;
extern HWND hwndContFicha, hwndContTotal;
extern HWND hwndTextoNombre, hwndTextoApellido, hwndTextoFecha;
extern HWND hwndTextoNombreS, hwndTextoApellidoS, hwndTextoFechaS, hwndResumenS, hwndEdadS;
extern HWND hwndResumen, hwndEdad;
extern char BotonActual;   // 1 Editar, 2 Nueva, 3 Borrar, 4 Anterior, 5 Siguiente
extern char Accion;        // 11 edit the shown record, 12 a new one
extern LONG lColorMarron;
extern LONG lColorNegro;

void CrearControles();
void ActivarBotonActual();
void MostrarFicha();
MRESULT ClientWndProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT EditDlgProc(HWND hWnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT AboutDlgProc(HWND hWnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// SPDX-License-Identifier: GPL-3.0-or-later
// The help box of the command line.
#include "platform/cp850.h"
#include "shell/arranque.h"
#include "shell/ventana.h"

// Puts the command line's help in a single message box owned by the main frame, with only an OK
// button. It reads no state besides hwndFrame and returns nothing to its caller.
void MostrarAyuda()
{
    // Adjacent literals are joined before the _850 suffix applies, so the one on the last piece
    // covers the whole text, accents in earlier lines such as "aparición" included.
    WinMessageBox(HWND_DESKTOP, hwndFrame,
                  "La sintaxis es la siguiente:\n"
                  "Festin [/F:NombArch.Ext] [/V:x]\n"
                  "        [/P:xx] [/D] [/S] [/M] [/?]\n"
                  "\n"
                  "  /F:NombArch.Ext : para utilizar el\n"
                  "                      archivo NombArch.Ext\n"
                  "  /V:x : Si x es S fuerza la aparición de\n"
                  "         la ventana de información.\n"
                  "         Si x es N y no hay información la\n"
                  "         ventana no aparece (por omisión).\n"
                  "  /P:xx : para los festinaños de los\n"
                  "          proximos xx días.\n"
                  "  /D : para los festinaños del dia.\n"
                  "  /S : para los festinaños de la semana.\n"
                  "  /M : para los festinaños del mes.\n"
                  "  /? : Para ver esta pantalla.\n"
                  "\n"
                  "Ejecute Festin sin parámetros para ingresar en la pantalla principal."_850,
                  "Ayuda de Parámetros"_850, 0, MB_OK);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// What every window of the program shares: the warning box that refuses an
// input or reports a failure, the screen size and the centring of dialogs
// and report windows.
#pragma once

#include "platform/pm/pm.h"

// The modal "¡ATENCION!" box with an OK button and the error icon.
void Avisar(HWND dueno, const char* Mensaje);

// ScreenSizeX and ScreenSizeY from the screen.
void LeerTamanoPantalla();
// LeerTamanoPantalla unless they were read already: called by whatever places
// a window, so a run that shows nothing never asks the screen.
void AsegurarTamanoPantalla();

// Centres a dialog or report window on the screen (at WM_INITDLG).
void CentrarVentana(HWND hwnd);

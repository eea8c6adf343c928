// What every window of the program shares: the warning box that refuses an
// input or reports a failure, and the centring of dialogs and report windows.
#pragma once

#include "platform/pm/pm.h"

// The modal "¡ATENCION!" box with an OK button and the error icon.
void Avisar(HWND dueno, const char* Mensaje);

// Centres a dialog or report window on the screen (at WM_INITDLG).
void CentrarVentana(HWND hwnd);

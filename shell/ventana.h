// The window side of the program: anchor block, queue, the main frame with
// its menu, accelerators and icon, the main message loop, the screen size.
#pragma once

#include "platform/pm/pm.h"

extern HAB hab;
extern HMQ hmq;
extern HWND hwndFrame;
extern HWND hwndClient;
extern char ClassName[11];
extern ULONG FrameFlags;
extern long ScreenSizeX;   // screen width + 2
extern long ScreenSizeY;   // screen height

void InicializarVentana();
void CicloDeMensajes();
void FinalizarVentana();
// Centres a dialog or report window on the screen (at WM_INITDLG).
void CentrarVentana(HWND hwnd);

// The window side of the program: anchor block, queue, the main frame with
// its menu, accelerators and icon, the main message loop, the screen size.
#pragma once

#include "comun/globales.h"

// ScreenSizeX and ScreenSizeY from the screen.
void LeerTamanoPantalla();
void InicializarVentana();
void CicloDeMensajes();
void FinalizarVentana();

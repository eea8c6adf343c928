// SPDX-License-Identifier: GPL-3.0-or-later
// The window side of the program: anchor block, queue, the main frame with
// its menu, accelerators and icon, the main message loop.
#pragma once

#include "comun/globales.h"

void InicializarVentana();
void CicloDeMensajes();
void FinalizarVentana();

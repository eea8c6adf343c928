// SPDX-License-Identifier: GPL-3.0-or-later
// Shared fixtures of the window tests: message boxes read and answered, and
// the window side brought up headless as a run of the program has it.
#pragma once

#include "platform/pm/pm.h"
#include "tests/apoyo_datos.h"

#include <string>

// A message box as a test saw it.
struct Caja {
    std::string texto, titulo;
    ULONG estilo = 0;
    bool vista = false;
};
// The next message box is read into *caja and answered with mbid.
void ResponderCaja(Caja* caja, ULONG mbid);

// Today, the screen, the automation (with its time-out for a step, 5000 ms
// as PmAutoIniciar's own) and the main frame (InicializarVentana), as a run of
// the program has them before its switches.
void LevantarVentanas(int dia, int mes, int anio, long cx = 1024, long cy = 768, int tiempoMaximoMs = 5000);
// Destroys the frame and checks no step is pending, no window went
// unanswered and none was left open.
void BajarVentanas();

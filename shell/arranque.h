// SPDX-License-Identifier: GPL-3.0-or-later
// The program's entry: today's date, the program's own directory, the
// command-line switches in order, and the main window when they ask for it.
#pragma once

#include "comun/globales.h"

// The whole run: start-up, switches, main window, shutdown. Returns 0, or
// for --texto and --aviso the status of such a run.
int FestinMain(int argc, char* argv[]);
// One argument through the switch table.
void AplicarArgumento(const char* Argumento);
// The number carried by a /P switch.
int NroArg(const char* Argumento);
void MostrarAyuda();

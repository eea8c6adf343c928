// The program's entry: today's date, the program's own directory, the
// command-line switches in order, and the main window when they ask for it.
#pragma once

#include "platform/os/os.h"
#include "platform/pm/pm.h"

extern dosdate_t Fecha;        // today, read once at start
extern char AndarIngreso;      // enter the main window after the command line
extern char CerrarFestinDlg;   // do not show a report that lists nobody

// The whole run: start-up, switches, main window, shutdown. Returns 0.
int FestinMain(int argc, char* argv[]);
// One argument through the switch table.
void AplicarArgumento(const char* Argumento);
// The number carried by a /P switch.
int NroArg(const char* Argumento);
void MostrarAyuda();
// The box that refuses a days count outside 1..180.
void MostrarErrorDias(HWND dueno);

// SPDX-License-Identifier: GPL-3.0-or-later
// Runs whose reports go elsewhere than to their windows: printed on standard
// output (--texto) or sent as a desktop notification (--aviso). Either way no
// window opens unless the user asks for one, and message boxes are told on
// standard error.
#pragma once

#include "comun/globales.h"

#include <string>

// Which of the two the command line asks for: "--texto" or "--aviso"
// (nullptr for neither).
const char* ModoSinVentana(int argc, char* argv[]);
// Sets the run up for that mode (after ReiniciarGlobales): every report
// opener then hands its report to it.
void EmpezarSinVentana(const char* modo);
// Each report's title and lines on standard output, in UTF-8; EmpezarTexto
// starts a run of them.
void EmpezarTexto();
void ImprimirFestin(const tInformeLeido* informe, int Prox);
// Each report with somebody in it as one notification, once a day for the
// same lines; its "Ver" (or, without a notification service, the run itself)
// opens the report's window.
void AvisarFestin(const tInformeLeido* informe, int Prox);
// The exit status of such a run: 1 when a report found its data file
// unreadable or a message box told an error, else 0.
int EstadoSinVentana();

// A code page 850 text in UTF-8, as the terminal and the desktop take it.
std::string Utf8DeCp850(const char* cp850);
// Tells once on standard error that the data file could not be read, when
// the last load could not; false then.
bool ComprobarDatosLeidos();

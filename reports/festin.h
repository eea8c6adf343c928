// SPDX-License-Identifier: GPL-3.0-or-later
// The four birthday reports as the rest of the program opens them; their
// queries and window procedures are in consulta.h.
#pragma once

#include "comun/globales.h"

#define LARGO_TITULO 80
#define LARGO_LINEA 200   // a line with both names at 32 and any age or date

// A report read with no window shown: its title and lines, top to bottom as
// its list shows them, in code page 850.
struct tInformeLeido {
    char Titulo[LARGO_TITULO];
    int Lineas;
    char Linea[MAXFICHAS][LARGO_LINEA];
};

// Openers: each returns once its window has been closed, or at once when the
// report lists nobody and CerrarFestinDlg is set.
void FestinDiaFunc();
void FestinSemanaFunc();
void FestinMesFunc();
void FestinProxFunc(int Prox);

// The days-count dialog, then the next-days report or the days error box.
void PreguntarDiasProx();
// The box that refuses a days count outside 1..180.
void MostrarErrorDias(HWND dueno);
// The report of the next Dias days, or for a count outside 1..180 the days
// error box owned by the main client window.
void AbrirProxDias(int Dias);

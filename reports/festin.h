// The four birthday reports as the rest of the program opens them; their
// queries and window procedures are in consulta.h.
#pragma once

#include "comun/globales.h"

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

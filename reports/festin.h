// The four birthday reports: their queries, the report window that shows
// them, and the days-count dialog of the next-days report.
#pragma once

#include "platform/pm/pm.h"

extern HWND hwndFestinDlg;
extern int FestinParam;             // 601 day, 602 week, 603 month, 604 next days
extern signed char DiaFestinDlg;    // the reference date
extern signed char MesFestinDlg;
extern int AnioFestinDlg;
extern int DiaFinal;                // last day of a week or next-days range
extern signed char MesFinal;
extern int AnioFinal;
extern HWND hwndProxDlg;

// Openers: each returns once its window has been closed, or at once when the
// report lists nobody and CerrarFestinDlg is set.
void FestinDiaFunc();
void FestinSemanaFunc();
void FestinMesFunc();
void FestinProxFunc(int Prox);
MRESULT FestinDlgProc(HWND hWnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// Queries: title and list of hwndFestinDlg; return the number of lines.
int FestinAniosDia();
int FestinAniosSemana();
int FestinAniosMes();
int FestinAniosProx(int Prox);

// The days-count dialog, then the next-days report or the days error box.
void PreguntarDiasProx();
MRESULT ProxFestinDlg(HWND hWnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// SPDX-License-Identifier: GPL-3.0-or-later
// Inside the reports: the report window's and the days dialog's procedures,
// the queries and the pieces they share.
#pragma once

#include "comun/cadenas.h"
#include "comun/globales.h"
#include "reports/festin.h"

MRESULT FestinDlgProc(HWND hWnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// The Sunday on or before a date whose weekday is known.
void DomingoDeLaSemana(const dosdate_t* Dia, signed char* DomDia, signed char* DomMes, int* DomAnio);
// Moves the reference date one day, week or month (by FestinParam) back or
// forward, as ~Anterior and ~siguiente do.
void MoverFechaFestin(bool siguiente);

// Queries: title and list of hwndFestinDlg; return the number of lines.
int FestinAniosDia();
int FestinAniosSemana();
int FestinAniosMes();
int FestinAniosProx(int Prox);
// The query of the report kind in FestinParam (Prox: days of a next-days one).
int ConsultarFestin(int Prox);
// The report of the kind in FestinParam from the reference date, read with no
// window: the query fills a list box that only the window table holds, and its
// title and lines are read back, so that they are what the report window
// lists. Nothing reaches the screen. The result lasts until the next call.
const tInformeLeido* LeerFestin(int Prox);

MRESULT ProxFestinDlg(HWND hWnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// ------------------------------------------------ pieces shared by the queries
// Sets the title, switches list updates off, empties the list and saves
// FichaActual in FichaAnt; returns the list box.
HWND EmpezarConsulta(const char* titulo);
void AgregarLinea(HWND lista, int indice, const char* linea);
// EmpezarConsulta for a range of Dias days from the reference date, after
// CalcularFinal: the title is prefijo, the reference date, nexo and the
// final date.
HWND EmpezarConsultaRango(const char* prefijo, int Dias, const char* nexo);
// Restores FichaActual and switches list updates on again.
void TerminarConsulta(HWND lista);

// A day and month that can be somebody's birthday (29 February included).
// The week's report, which names the birthday's weekday, lists no other; the
// month's and the next days' list a damaged record's day as it is.
bool CumplePosible(const tFicha* f);
// Compares two dates, or two (month, day) pairs; <0, 0 or >0.
int CompararFechas(long long Anio1, int Mes1, int Dia1, long long Anio2, int Mes2, int Dia2);
int CompararMesDia(int Mes1, int Dia1, int Mes2, int Dia2);
// DiaFinal, MesFinal, AnioFinal: Dias days after the reference date.
void CalcularFinal(int Dias);
// The first record from index desde on born in the reference month, and on
// the reference day when delDia; Regs + 1 when there is none before the
// first record of a later month (the table is in date order, so no record
// after it can match).
int SiguienteDelMes(int desde, bool delDia);
// The first record from index desde on whose month is one of the calendar's
// and whose (month, day), compared month first and whatever the day, falls
// from the reference date to the final date, also across the turn of the
// year; Regs + 1 when there is none.
int SiguienteEnRango(int desde);

// The person's name: Nom, one blank only when both are non-empty, Ape; each
// at most 32 bytes, also when its NUL is missing.
void EscribirNombre(tEscritura* linea, const tFicha* f);
// " nació" for age 0, else " festin " (birthday today or later) or
// " cumplió " (earlier) and the age.
void EscribirEdadFestin(tEscritura* linea, long long edad, int comparadoConHoy);

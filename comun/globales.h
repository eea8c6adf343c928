// SPDX-License-Identifier: GPL-3.0-or-later
// Every global of the program, in one place: one section per concern, each
// saying who owns it. All state lives for the whole run and is used by one
// thread. ReiniciarGlobales gives every one its value at load: the entry
// calls it first, and whoever adds a global here gives its value there.
#pragma once

#include "platform/os/os.h"
#include "platform/pm/pm.h"

#include <cstdint>

// ------------------------------------------------------------ the record type
#pragma pack(push, 1)
struct tFicha {
    char Nom[33];       // given names, NUL-terminated inside the field
    char Ape[33];       // surnames, the same
    signed char FDia;   // day of birth
    signed char FMes;   // month of birth
    int32_t FAnio;      // year of birth, little-endian on disk
};
#pragma pack(pop)
static_assert(sizeof(tFicha) == 72, "a record is 72 bytes on disk and in memory");

#define MAXFICHAS 452          // slots of the table
#define MAXFICHAS_NUEVAS 450   // records the main window creates at most

// ------------------------------------------------- start-up and command line
extern dosdate_t Fecha;        // today, read once at start
extern char AndarIngreso;      // enter the main window after the command line
extern char CerrarFestinDlg;   // do not show a report that lists nobody

// ------------------------------------------------------------- window side
extern HAB hab;
extern HMQ hmq;
extern HWND hwndFrame;    // the main frame, owner of most message boxes
extern HWND hwndClient;   // its client, owner of the dialogs and reports
extern char ClassName[11];
extern ULONG FrameFlags;
extern long ScreenSizeX;   // screen width + 2
extern long ScreenSizeY;   // screen height

// ------------------------------------------------------------ record table
extern tFicha Ficha[MAXFICHAS];
extern int Regs;          // index of the last record, -1 when empty
extern int FichaActual;   // the record shown in the main window
extern int FichaAnt;      // a saved FichaActual
extern char Modificado;   // 1 while changes are unsaved
extern char DatosLeidos;   // 1 when the last load read its data file, or found none of its name

// ------------------------------------------------------------ file location
#define NOMBRE_DATOS "Festin"   // the default data file, in the program's directory
#define EXTENSION_DATOS ".AGD"
#define NOMBRE_ANONIMO "Anonimo"   // the name of a table that has none
extern char Drive[3];
extern char Path[80];
extern char NombArch[33];
extern char Extension[5];
extern char DriveTemporal[3];   // the program's own directory, home of the temporary copy
extern char PathTemporal[80];

// ---------------------------------------------------------- editors' locks
// One editor per data file, and the temporary copy written by one run at a
// time: locks the host lets go of when the process ends (store/bloqueo.h).
extern OsBloqueo* BloqueoDatos;   // the data file's, while the main window may change it
extern OsBloqueo* BloqueoCopia;   // the temporary copy's, while this run owns the copy
extern char SoloLectura;          // 1 while the main window shows a file another editor holds

// ------------------------------------------------------------ report window
extern HWND hwndFestinDlg;
extern int FestinParam;            // the report kind: IDM_FESTIN_DIA .. IDM_FESTIN_PROX
extern signed char DiaFestinDlg;   // the reference date
extern signed char MesFestinDlg;
extern int AnioFestinDlg;
extern int DiaFinal;   // last day of a week or next-days range
extern signed char MesFinal;
extern int AnioFinal;
extern HWND hwndProxDlg;
// While set, the report openers read their report (reports/festin.h) and hand
// it here instead of showing its window: the terminal's and the notification's
// runs. Prox is the count of a next-days report.
struct tInformeLeido;
extern void (*EntregarFestin)(const tInformeLeido* informe, int Prox);

// ------------------------------------------------------------- main window
#define BOTON_EDITAR 1   // values of BotonActual
#define BOTON_NUEVA 2
#define BOTON_BORRAR 3
#define BOTON_ANTERIOR 4
#define BOTON_SIGUIENTE 5
#define ACCION_EDITAR 11   // values of Accion
#define ACCION_NUEVA 12
extern HWND hwndBotonNuevo, hwndBotonEditar, hwndBotonBorrar, hwndBotonSiguiente, hwndBotonAnterior;
extern HWND hwndContFicha, hwndContTotal;
extern HWND hwndTextoNombre, hwndTextoApellido, hwndTextoFecha;
extern HWND hwndTextoNombreS, hwndTextoApellidoS, hwndTextoFechaS, hwndResumenS, hwndEdadS;
extern HWND hwndResumen, hwndEdad;
extern char BotonActual;   // the current button, BOTON_EDITAR .. BOTON_SIGUIENTE
extern char Accion;        // what the edit dialog does: ACCION_EDITAR or ACCION_NUEVA
extern LONG lColorMarron;
extern LONG lColorNegro;
// Shows the current record once a data file has been loaded. The store cannot
// call the main window, which sits above it, so the main window registers its
// display here; until then a load shows nothing.
extern void (*MostrarFichaCargada)();

// True when the table has no name of its own.
bool EsAnonimo();

// Every global above to its value at load; locks held are let go of.
void ReiniciarGlobales();

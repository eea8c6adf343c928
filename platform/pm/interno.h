// SPDX-License-Identifier: GPL-3.0-or-later
// What the files of the window layer share: the entry of the window table,
// the core's own helpers, and the few hooks between the concerns (messages,
// automation). The core knows no toolkit: whatever needs one is asked of
// the toolkit half (controlador.h), which includes this header too. Only the
// layer includes it.
#pragma once

#include "platform/pm/pm.h"

#include <memory>
#include <string>
#include <vector>

// ------------------------------------------------------------ window table
// An entry holds everything its window is, so that its widget can be built
// from it whenever the window must first reach the screen (realised): until
// then no widget, and no toolkit, is needed. Once realised, every change goes
// to both.
enum PmTipo {
    PM_MARCO,     // a top-level frame: standard frame or dialog
    PM_CLIENTE,   // a window of a registered class
    PM_BOTON,
    PM_ESTATICO,
    PM_LISTA,
    PM_ENTRADA,
    PM_SPIN,
    PM_CAJA,      // a message box while it is open
    PM_ARCHIVO,   // the file dialog while it is open
};

// A class's own state lives beside its control, in the class's header
// (boton.h, estatico.h, lista.h, entrada.h, giratorio.h; a frame's in marco.h), which says how to
// reach it from the entry; the entry only points at it.
struct PmDatosClase {
    virtual ~PmDatosClase() = default;
};

struct Ventana {
    HWND hwnd = 0;
    PmTipo tipo = PM_CLIENTE;
    std::string clase;
    PFNWP proc = nullptr;
    HWND padre = 0;
    HWND dueno = 0;
    ULONG id = 0;
    ULONG estilo = 0;
    std::string texto;           // code page 850
    bool textoNuevo = false;     // the program set texto: the widget has yet to take it whole
    LONG x = 0, y = 0, cx = 0, cy = 0;   // pixels, lower left corner, y upwards
    LONG cxAvisado = 0, cyAvisado = 0;   // the size the last WM_SIZE announced
    bool minimizada = false;             // minimised, as any top-level window may be
    LONG colorFrente = -1;
    std::string fuente;          // PP_FONTNAMESIZE as given
    HMODULE modulo = 0;
    double orden = 0;            // stacking among its siblings: the highest on top
    bool actualizar = true;      // WinEnableWindowUpdate
    HWND foco = 0;               // any top-level: the control that has (or gets) its focus
    std::unique_ptr<PmDatosClase> datos;   // its class's own state (a control's), null for a class that keeps none
    void* widget = nullptr;   // the toolkit's widget: null until realised, and again once it is gone
};

Ventana* PmVentana(HWND hwnd);                     // nullptr for a dead or unknown handle
Ventana* PmNuevaVentana(PmTipo tipo);              // a fresh entry with a never-used handle
void PmOlvidarVentana(HWND hwnd);                  // drops the entry; the widget stays
std::vector<HWND> PmHijos(HWND padre);             // children, in creation order
std::vector<HWND> PmTodas();                       // every entry, in creation order
Ventana* PmMarcoDe(Ventana* v);                    // the top-level entry v lies in
PFNWP PmProcDeClase(PCSZ clase);                   // registered class; nullptr when unknown
bool PmMismaClase(PCSZ a, PCSZ b);
double PmOrdenArriba();   // a stacking key above every other
double PmOrdenAbajo();    // one below every other

// ------------------------------------------------------------ the toolkit
// Whether the toolkit is there (its QApplication runs); asking never starts it.
// An entry's widget (v->widget) tells whether that window is realised.
bool PmHayQt();

// ---------------------------------------------------------------- start
LONG PmAnchoPantalla();
LONG PmAltoPantalla();
// The screen size and the default font's average width and height, the
// base of dialog units: Qt's, which is started to measure them. They are
// asked for only by what is about to reach the screen (placing or centring
// a window, loading a template), so a run that shows nothing never asks.
void PmMedidasPantalla(LONG* cx, LONG* cy);   // the screen's (a fixed one aside)
void PmBaseDialogo(LONG* cx, LONG* cy);
void PmRegistrarPrograma(const RECURSOS_RC* programa);
const RECURSOS_RC* PmRecursos(HMODULE modulo);     // NULLHANDLE: the program's own
const DLGTEMPLATE_RC* PmPlantilla(HMODULE modulo, ULONG id);
const MENU_RC* PmMenuRecurso(HMODULE modulo, ULONG id);
const ACCELTABLE_RC* PmTeclasRecurso(HMODULE modulo, ULONG id);
const ICONO_RC* PmIconoRecurso(HMODULE modulo, ULONG id);

// --------------------------------------------------------------- geometry
inline bool PmEsSuperior(const Ventana* v)   // a top-level window
{
    return v->padre == HWND_DESKTOP;
}
// Whether v is to be seen: a child as its WS_VISIBLE says; a frame that has
// no size yet stays unmapped, whatever its style says.
bool PmDebeVerse(const Ventana* v);
void PmAplicarGeometria(Ventana* v);               // the widget's geometry from the table, when it has one
void PmAplicarVisibilidad(Ventana* v);             // shows or hides, mapping frames only when sized
bool PmMapeada(Ventana* v);                        // a top-level that is shown on the screen
void PmNuevoTamano(Ventana* v, LONG cx, LONG cy);  // records the size, sizes a client, sends WM_SIZE once
// The user or the window manager moved or sized a top-level window: its
// frame's rectangle, counted from the screen's top as the toolkit does.
void PmGeometriaDesdeQt(Ventana* v, LONG x, LONG yArriba, LONG cx, LONG cy);

// --------------------------------------------------------------- messages
bool PmTomarMensaje(QMSG* qmsg, bool tambienQuit);  // takes the first message (WM_QUIT only when asked)
void PmEsperarEventos();                           // runs Qt's loop until something for the layer happens
void PmDespertar();                                // ends the current PmEsperarEventos
void PmVaciarCola();
MRESULT PmDespachar(const QMSG* qmsg);

// ------------------------------------------------------------------- text
LONG PmCopiarAcotado(const std::string& s, LONG tam, PSZ destino);
std::string PmTextoActual(Ventana* v);   // in code page 850, what the user typed once an entry or spin is realised

// ---------------------------------------------------------------- controls
MRESULT PmBotonProc(HWND, ULONG, MPARAM, MPARAM);
MRESULT PmEstaticoProc(HWND, ULONG, MPARAM, MPARAM);
MRESULT PmListaProc(HWND, ULONG, MPARAM, MPARAM);
MRESULT PmEntradaProc(HWND, ULONG, MPARAM, MPARAM);
MRESULT PmSpinProc(HWND, ULONG, MPARAM, MPARAM);
MRESULT PmFrameProc(HWND, ULONG, MPARAM, MPARAM);
MRESULT PmPasarAlDueno(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);   // WM_CHAR a control did not use
bool PmEsTabStop(const Ventana* v);                                     // WS_TABSTOP, enabled and not hidden
void PmAplicarPresentacion(Ventana* v);   // colour and font of the entry on its widget, once it has one

// -------------------------------------------------------------- observer
// What the layer tells whoever watches it from outside (the tests'
// automation). In the program every row does nothing.
struct PmObservador {
    void (*modalAbierta)(HWND hwnd);   // a modal window (dialog, box, file dialog) opens
    void (*modalCerrada)(HWND hwnd);
    void (*cicloPrincipal)(bool esperando);   // the main loop waits for messages
    void (*actividad)();                      // something happened: the idle clock restarts
};
extern PmObservador PmObservadores;
// A fixed screen size instead of the real one (0 x 0: the real one again).
void PmFijarPantalla(LONG cx, LONG cy);
// Resources other than the program's, under a handle of their own.
HMODULE PmAgregarModulo(const RECURSOS_RC* recursos);

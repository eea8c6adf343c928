// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit half of the window layer, as the core sees it: a table of
// rows, filled by the Qt module (platform/qt) the way a display driver fills
// its dispatch table. The program loads the module when something must first
// reach the screen (PmArrancarQt), from beside its own executable, so a run
// that shows nothing never maps the toolkit's libraries; a program that links
// the toolkit half in (the tests) takes its table from there. Until then, and
// for every row a table leaves empty, the rows do nothing (nulo.cpp). Every
// row that takes a Ventana works on a realised one (its widget exists)
// unless it says otherwise.
#pragma once

#include "platform/pm/interno.h"

// The layout core and module share: bumped whenever a row or Ventana changes.
#define PM_VERSION_CONTROLADOR 4

struct PmControlador {
    // What the table was built for; the core refuses any other. These three
    // stay first in every version, so that any module's can be read.
    int version;           // PM_VERSION_CONTROLADOR
    unsigned tamTabla;     // sizeof(PmControlador)
    unsigned tamVentana;   // sizeof(Ventana)

    // Start and measures.
    void (*asegurar)();                     // the QApplication, created on first use
    bool (*activo)();                       // the QApplication exists
    void (*pantalla)(LONG* cx, LONG* cy);   // the primary screen's size, now
    void (*base)(LONG* cx, LONG* cy);       // the default font's average width and height, now

    // Realising and destroying.
    void (*realizar)(Ventana* v);      // any entry: the widgets of its top-level window and all it holds
    void (*crearWidget)(Ventana* v);   // an unrealised entry under a realised parent
    void (*borrarWidget)(void* widget);
    void (*reiniciar)();   // its own state as a run starts, once every window is destroyed

    // Geometry, stacking, visibility.
    void (*geometria)(Ventana* v);       // the widget and its children's from the table
    void (*rectangulo)(Ventana* v);      // the widget's alone
    void (*reubicarHijos)(Ventana* v);   // the children's
    void (*visibilidad)(Ventana* v);     // shows or hides it as its entry says
    bool (*visible)(Ventana* v);
    void (*apilar)(Ventana* v, HWND detras);   // as WinSetWindowPos's SWP_ZORDER
    void (*minimizar)(Ventana* v, bool si);    // a mapped top-level: minimized or restored
    void (*activar)(Ventana* v);               // a mapped top-level becomes the active window

    // The event loop.
    void (*esperarEventos)();   // runs it until something for the layer happens
    void (*despertar)();        // ends every wait in progress

    // Names, focus, updates, presentation.
    void (*nombrar)(Ventana* v);   // once all its controls exist: labels' buddies and accessible names
    void (*aplicarFoco)(Ventana* v);
    HWND (*consultarFoco)();                        // the window that has the keyboard focus
    void (*actualizar)(Ventana* v, bool activar);   // WinEnableWindowUpdate
    void (*presentacion)(Ventana* v);               // the entry's colour and font
    void (*listaAplicar)(Ventana* v);               // the window-list visibility

    // A control's state onto its widget, whatever changed: a text the
    // program set (textoNuevo), a list box's items (its pending changes, or
    // a fill), a spin button's limits and value, an entry field's limit, a
    // push button's click (pulsado). The class's own file there says how;
    // the widget takes what is pending, and textoNuevo and pulsado are clear
    // after it.
    void (*alWidget)(Ventana* v);
    // What the user changed in the widget back into the entry: an entry
    // field's or spin button's text as typed, a spin button's value (its
    // text read as a number first when comoTecleado).
    void (*delWidget)(Ventana* v, bool comoTecleado);

    // What only the toolkit does: message boxes, the file dialog, painting.
    ULONG (*cajaMensaje)(HWND dueno, PCSZ texto, PCSZ titulo, ULONG estilo);
    HWND (*dialogoArchivo)(HWND dueno, FILEDLG* dlg);
    HPS (*empezarPintura)(HWND hwnd, RECTL* rcl);
    BOOL (*llenarRectangulo)(HPS hps, const RECTL* rcl, LONG color);
    BOOL (*terminarPintura)(HPS hps);
};

// The table in use; it never loads anything. Before the toolkit is started
// its rows do nothing, so work that only matters once the toolkit runs may
// call it anyway.
const PmControlador* PmElControlador();
// The toolkit started, for what must reach the screen or be measured by it:
// the module loaded on the first call (a module that cannot be loaded, or is
// not this build's, ends the program with one line on stderr and status 1)
// and its QApplication made. Afterwards PmHayQt() holds.
const PmControlador* PmArrancarQt();
// Puts t in use instead of the toolkit half, its empty rows doing nothing;
// nullptr: the do-nothing table alone, which runs every window headless with
// no toolkit at all (fuzzing, tests of the core). Called before any window.
void PmUsarControlador(const PmControlador* t);
// The do-nothing rows: screen 640 x 480, dialog-unit base 7 x 16, no widget
// ever, waits that return at once, message boxes answered MBID_ERROR and
// file dialogs DID_CANCEL.
extern const PmControlador PmControladorNulo;

// The module's one entry point, looked up by this name. Weak: a program that
// links the toolkit half in (the tests) has it, the program itself does not.
extern "C" const PmControlador* PmQtControlador() __attribute__((weak));

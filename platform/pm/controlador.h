// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit half of the window layer, as the core sees it: a table of
// rows, filled by the Qt module (platform/qt) the way a display driver fills
// its dispatch table. The program loads the module when something must first
// reach the screen (PmArrancarQt), from beside its own executable, so a run
// that shows nothing never maps the toolkit's libraries; a program that links
// the toolkit half in (the tests) takes its table from there. Until then, and
// for every row a table leaves empty, the rows do nothing (nulo.cpp). The
// rows are listed once, in controlador_filas.h.
#pragma once

#include "platform/pm/interno.h"

// The layout core and module share: bumped whenever a row, Ventana or a
// class's own state (boton.h, estatico.h, lista.h, entrada.h, giratorio.h)
// changes.
#define PM_VERSION_CONTROLADOR 6

struct PmControlador {
    // What the table was built for; the core refuses any other. These three
    // stay first in every version, so that any module's can be read.
    int version;           // PM_VERSION_CONTROLADOR
    unsigned tamTabla;     // sizeof(PmControlador)
    unsigned tamVentana;   // sizeof(Ventana)

    // Its rows, in the order of their list.
#define FILA(devuelve, fila, nombreQt, parametros) devuelve(*fila) parametros;
#include "platform/pm/controlador_filas.h"
#undef FILA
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

// SPDX-License-Identifier: GPL-3.0-or-later
// Automation of the window layer for tests: a script of steps that act on the
// windows as a user would, run from inside whatever loop the program is in
// (the main loop, a dialog's modal loop, a message box, the file dialog).
//
// A step is queued with PmAutoCuandoAbra (it waits until a modal window that no
// earlier step was given appears, and receives that window) or PmAutoEnReposo
// (it runs as soon as the steps before it are done, receiving the active
// window). Steps run one at a time, in order. A modal window that appears while
// no step waits for one is recorded in PmAutoInesperadas and closed (Cancel,
// No, Esc), so a test never hangs on a window it did not expect; so is a step
// that waits more than the time-out for its window.
//
// Texts in this interface are UTF-8, as a test writes them; handles are the
// layer's own. Message boxes and the file dialog get handles too, so the same
// readers work on them.
#pragma once

#include "platform/pm/pm.h"

#include <functional>
#include <string>
#include <vector>

typedef std::function<void(HWND)> PmAutoPaso;

// Start from a clean state: empty script, no records, time-out in ms.
void PmAutoIniciar(int tiempoMaximoMs = 5000);
void PmAutoCuandoAbra(PmAutoPaso paso);
void PmAutoEnReposo(PmAutoPaso paso);
// Steps still waiting (a test checks it is 0 at its end).
int PmAutoPasosPendientes();
// Titles of the modal windows that no step answered, and of steps that timed out.
std::vector<std::string> PmAutoInesperadas();
// Runs the event loop until the script is empty or the time-out passes;
// for code that does not itself enter a loop.
bool PmAutoEsperarPasos(int ms);

// The screen size that WinQuerySysValue reports and that the layer's
// coordinate flip uses. Call before the program reads it.
void PmAutoFijarPantalla(LONG cx, LONG cy);
// A resource module of a test's own (menus, keys, icons, templates), for the
// module argument of WinLoadDlg, WinDlgBox and WinCreateStdWindow.
HMODULE PmAutoModulo(const RECURSOS_RC* recursos);

// ---------------------------------------------------------------- readers
std::string PmAutoTitulo(HWND hwnd);                  // a window's text: frame title, control text
std::string PmAutoTextoItem(HWND dlg, ULONG id);      // text of a dialog item or control by id
std::vector<std::string> PmAutoItems(HWND lista);     // items of a list box, top to bottom
LONG PmAutoValorSpin(HWND spin);
HWND PmAutoFoco();                                    // the window with the keyboard focus
HWND PmAutoActiva();                                  // the active top-level window
ULONG PmAutoIdVentana(HWND hwnd);
std::string PmAutoNombreAccesible(HWND hwnd);         // what a screen reader announces for it
std::string PmAutoTeclaAccesible(HWND hwnd);          // the key it tells for its first action ("A", "Alt+C")
bool PmAutoVisible(HWND hwnd);                        // shown (and, for a frame, mapped)
bool PmAutoMinimizada(HWND frame);
bool PmAutoEnListaVentanas(HWND frame);               // its window-list entry is visible
bool PmAutoTieneScrollHorizontal(HWND lista);          // shows a horizontal scroll bar now
// A list box's current row as it shows it, selected (-1 for none), and how far
// its view is scrolled down and across (0, 0 at the top left).
void PmAutoPosicionLista(HWND lista, int* fila, int* abajo, int* derecha);
// A list box's rows as its view lays them out: the height of its first row
// and of the room its view shows rows in (0 for a list without rows).
void PmAutoFilasLista(HWND lista, int* altoFila, int* altoVista);
ULONG PmAutoControlesFrame(HWND frame);               // FCF_* it was created with
std::vector<HWND> PmAutoVentanasAbiertas();           // top-level windows alive, frames and dialogs
std::vector<std::string> PmAutoMenu(HWND frame);      // menu texts as shown: "Archivo/Nuevo",
                                                      // "Archivo/Guardar\tAlt+G", "Archivo/-" a separator
// The Qt geometry behind a window: top left corner (Qt counts from the top)
// relative to its Qt parent, or to the screen for a top-level window.
bool PmAutoGeometriaQt(HWND hwnd, LONG* x, LONG* y, LONG* cx, LONG* cy);
// The default font's average character width and height (the dialog units' base).
void PmAutoBaseDialogo(LONG* cx, LONG* cy);
// Colours: a palette for the whole program made from its window colour
// 0x00RRGGBB (0x353535 a dark one, as a dark desktop theme gives), set before
// the windows are made; and a text control measured in a picture of its
// window as it shows now: its background (the commonest colour), its text
// (the colour that stands out most from it) and their contrast, 1 to 21.
void PmAutoUsarPaleta(ULONG fondo);
struct PmAutoTinta {
    ULONG texto = 0, fondo = 0;   // 0x00RRGGBB
    double contraste = 0;         // 0: nothing to measure
};
PmAutoTinta PmAutoMedirTexto(HWND control);
// The rows of a text control's line in a picture of its window at the
// screen's density, counted from the control's top: the room inside its frame
// (the rows of the line that are mostly its background), the first and last
// rows that hold ink of its text (-1: none), and how many rows the ink of its
// text takes when nothing of it is cut. An entry field's own line, a spin
// button's field.
struct PmAutoFilas {
    int sitioArriba = -1, sitioAbajo = -1;
    int tintaArriba = -1, tintaAbajo = -1;
    int altoTinta = 0;
};
PmAutoFilas PmAutoFilasDeTexto(HWND control);
// A message box's text, title and style (the window a step received).
std::string PmAutoCajaTexto(HWND caja);
ULONG PmAutoCajaEstilo(HWND caja);
// The file dialog's title, OK button text, directory shown (host path) and filter.
std::string PmAutoArchivoTitulo(HWND dlg);
std::string PmAutoArchivoBoton(HWND dlg);
std::string PmAutoArchivoDirectorio(HWND dlg);
std::string PmAutoArchivoFiltro(HWND dlg);

// ---------------------------------------------------------------- actions
bool PmAutoPresionar(HWND dlg, ULONG id);              // clicks a push button
// Focuses an entry field and clears it, or a spin button and selects its
// text, then types the text key by key.
bool PmAutoEscribir(HWND dlg, ULONG id, const char* texto);
bool PmAutoFijarSpin(HWND dlg, ULONG id, LONG valor);   // as if spun to the value: it stops at the limits
// Sends a key through the real input path to the focus window of the active
// window (accelerators, then WM_CHAR): "Enter", "Esc", "Tab", "Left", "Right",
// "Up", "Down", "Insert", "Delete", "F3", a letter or digit, with optional
// "Alt+", "Ctrl+" and "Shift+" in front ("Alt+s", "Ctrl+S", "s", "S").
bool PmAutoTecla(const char* tecla);
bool PmAutoResponderCaja(HWND caja, ULONG mbid);       // presses a message box's button
// Answers the file dialog with a host path, or cancels it with nullptr.
bool PmAutoResponderArchivo(HWND dlg, const char* rutaHost);
bool PmAutoCerrarVentana(HWND frame);                  // as the window manager's close button
// The layer's own texts, code page 850 to UTF-8 and back (false: no form).
std::string PmAutoUtf8(const char* cp850);
bool PmAutoCp850(const char* utf8, std::string* cp850);

// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of the driver table (controlador.h), each written once:
//   FILA(what it returns, its row, its name in the toolkit half, its parameters)
// The file that includes this defines FILA first, to declare the table's
// fields, the toolkit half's functions (PmQt and the third column) or its
// table, or to fill the rows a table leaves empty; so a new row is this one
// line and the toolkit half's function. Every row that takes a Ventana works
// on a realised one (its widget exists) unless it says otherwise.
// No include guard: each inclusion expands the list anew.
// clang-format off

// Start and measures.
FILA(void, asegurar, Asegurar, ())                        // the QApplication, created on first use
FILA(bool, activo, Activo, ())                            // the QApplication exists
FILA(void, pantalla, Pantalla, (LONG* cx, LONG* cy))      // the primary screen's size, now
FILA(void, base, Base, (LONG* cx, LONG* cy))              // the default font's average width and height, now

// Realising and destroying.
FILA(void, realizar, Realizar, (Ventana* v))              // any entry: the widgets of its top-level window and all it holds
FILA(void, crearWidget, CrearWidget, (Ventana* v))        // an unrealised entry under a realised parent
FILA(void, borrarWidget, BorrarWidget, (void* widget))
FILA(void, reiniciar, Reiniciar, ())                      // its own state as a run starts, once every window is destroyed

// Geometry, stacking, visibility.
FILA(void, geometria, Geometria, (Ventana* v))            // the widget and its children's from the table
FILA(void, rectangulo, Rectangulo, (Ventana* v))          // the widget's alone
FILA(void, reubicarHijos, ReubicarHijos, (Ventana* v))    // the children's, which keep their y from the bottom
FILA(void, visibilidad, Visibilidad, (Ventana* v))        // shows or hides it as its entry says
FILA(bool, visible, Visible, (Ventana* v))
FILA(void, apilar, Apilar, (Ventana* v, HWND detras))     // as WinSetWindowPos's SWP_ZORDER
FILA(void, minimizar, Minimizar, (Ventana* v, bool si))   // a mapped top-level: minimized or restored
FILA(void, activar, Activar, (Ventana* v))                // a mapped top-level becomes the active window

// The event loop.
FILA(void, esperarEventos, EsperarEventos, ())            // runs it until something for the layer happens
FILA(void, despertar, Despertar, ())                      // ends every wait in progress

// Names, focus, updates, presentation.
FILA(void, nombrar, Nombrar, (Ventana* v))                // once all its controls exist: labels' buddies and accessible names
FILA(void, aplicarFoco, AplicarFoco, (Ventana* v))        // the focus as WinSetFocus gives it, on a control
FILA(HWND, consultarFoco, ConsultarFoco, ())              // the window that has the keyboard focus
FILA(void, actualizar, Actualizar, (Ventana* v, bool activar))   // WinEnableWindowUpdate
FILA(void, presentacion, Presentacion, (Ventana* v))      // the entry's colour and font
FILA(void, listaAplicar, ListaAplicar, (Ventana* v))      // the window-list visibility

// A control's state onto its widget, whatever changed: a text the program
// set (textoNuevo), a list box's items (its pending changes, or a fill), a
// spin button's limits and value, an entry field's limit, a push button's
// click (pulsado). The class's own file there says how; the widget takes
// what is pending, and textoNuevo and pulsado are clear after it.
FILA(void, alWidget, AlWidget, (Ventana* v))
// What the user changed in the widget back into the entry: an entry field's
// or spin button's text as typed, a spin button's value (its text read as a
// number first when comoTecleado).
FILA(void, delWidget, DelWidget, (Ventana* v, bool comoTecleado))

// What only the toolkit does: message boxes, the file dialog, painting.
FILA(ULONG, cajaMensaje, CajaMensaje, (HWND dueno, PCSZ texto, PCSZ titulo, ULONG estilo))
FILA(HWND, dialogoArchivo, DialogoArchivo, (HWND dueno, FILEDLG* dlg))
FILA(HPS, empezarPintura, EmpezarPintura, (HWND hwnd, RECTL* rcl))
FILA(BOOL, llenarRectangulo, LlenarRectangulo, (HPS hps, const RECTL* rcl, LONG color))
FILA(BOOL, terminarPintura, TerminarPintura, (HPS hps))
// clang-format on

// What the files of the window layer share: the entry of the window table,
// the helpers that keep an entry and its Qt widget in step, and the few hooks
// between the concerns (adapter, messages, automation). Only this folder
// includes it.
#pragma once

#include "platform/pm/pm.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QKeySequence>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <deque>
#include <string>
#include <vector>

class QImage;
class QKeyEvent;
class QPainter;
class QPalette;

// ------------------------------------------------------------ window table
// An entry holds everything its window is, so that its Qt widget can be built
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

// A change to a list box's items that its widget has not taken yet (its
// updates are off): an insertion of texto at indice, or a deletion there.
struct PmCambioLista {
    bool insertar;
    int indice;
    std::string texto;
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
    LONG x = 0, y = 0, cx = 0, cy = 0;   // pixels, lower left corner, y upwards
    LONG cxAvisado = 0, cyAvisado = 0;   // the size the last WM_SIZE announced
    ULONG controles = 0;         // FCF_* of a frame
    bool dialogo = false;        // a frame built from a template
    HWND cliente = 0;            // a standard frame's client
    int altoMenu = 0;            // a standard frame's menu bar, inside cy; -1 until it is built
    const MENU_RC* menu = nullptr;   // a standard frame's menu bar and icon
    const ICONO_RC* icono = nullptr;
    const ACCELTABLE_RC* teclas = nullptr;
    ULONG visibilidadLista = SWL_VISIBLE;   // window-list entry (FCF_TASKLIST)
    bool minimizada = false;
    LONG colorFrente = -1;
    std::string fuente;          // PP_FONTNAMESIZE as given
    HMODULE modulo = 0;
    bool descartado = false;     // dialog: WinDismissDlg was called
    ULONG resultado = DID_ERROR;
    ULONG estiloCaja = 0;        // message box: its MB_* style
    std::string tituloCaja;      // message box: its title, for the readers
    bool valor = false;          // a text static created empty: it shows a value the program writes
    std::string rotulo;          // a spin button's caption: the text it was created with, never shown
    double orden = 0;            // stacking among its siblings: the highest on top
    bool actualizar = true;      // WinEnableWindowUpdate
    HWND foco = 0;               // top-level: the control that has (or gets) its focus
    HWND companero = 0;          // a label: the control its mnemonic moves the focus to
    std::deque<std::string> items;                             // list box, code page 850
    std::vector<PmCambioLista> pendientes;                     // list box: changes its widget still has to take,
    bool vaciada = false;                                      // ... or all of them after it was emptied
    LONG giroInferior = 0, giroSuperior = 99, giroValor = 0;   // spin button: limits, value
    int limite = 32;                                           // entry field: characters it takes
    QPointer<QWidget> widget;                                  // null until realised
};

Ventana* PmVentana(HWND hwnd);                     // nullptr for a dead or unknown handle
Ventana* PmNuevaVentana(PmTipo tipo);              // a fresh entry with a never-used handle
void PmAsociarWidget(Ventana* v, QWidget* w);      // w (and what it holds) now stands for v
void PmOlvidarVentana(HWND hwnd);                  // drops the entry; the widget stays
Ventana* PmVentanaDeObjeto(const QObject* o);      // the entry o or its nearest ancestor in its window stands for
std::vector<HWND> PmHijos(HWND padre);             // children, in creation order
std::vector<HWND> PmTodas();                       // every entry, in creation order
Ventana* PmMarcoDe(Ventana* v);                    // the top-level entry v lies in
QWidget* PmZonaHijos(Ventana* v);                  // the widget children of v are placed in
PFNWP PmProcDeClase(PCSZ clase);                   // registered class; nullptr when unknown
bool PmMismaClase(PCSZ a, PCSZ b);
double PmOrdenArriba();   // a stacking key above every other
double PmOrdenAbajo();    // one below every other

// -------------------------------------------------------------- realising
void PmRealizar(Ventana* v);        // the widgets of v's top-level window and all it holds
void PmCrearWidget(Ventana* v);     // v's widget, under its realised parent's
void PmRealizarHijos(Ventana* v);   // the widgets of v's children, in creation order
int PmAltoMenu(Ventana* marco);     // a standard frame's menu bar height (built when unknown)
bool PmQtActivo();                  // the QApplication exists

// ---------------------------------------------------------------- start
void PmAsegurarQt();                               // the QApplication, created on first use
void PmExigirPantalla();   // without a screen to show windows on: a line on stderr, exit status 1
LONG PmAnchoPantalla();
LONG PmAltoPantalla();
// The screen size and the default font's average width and height, the
// base of dialog units: Qt's own, or, while it is not running, the ones it
// gave last under the same conditions (medidas.cpp).
void PmPantallaQt(LONG* cx, LONG* cy);   // Qt's, now
void PmBaseQt(LONG* cx, LONG* cy);
void PmMedidasPantalla(LONG* cx, LONG* cy);   // the screen's (a fixed one aside)
void PmMedidasArrancadas();                   // Qt has just started
// A fingerprint of what decides those measures (huella.cpp); false when they
// cannot be had without Qt (a display only Qt can reach).
bool PmHuellaQt(uint64_t* huella);
void PmRegistrarPrograma(const RECURSOS_RC* programa);
const RECURSOS_RC* PmRecursos(HMODULE modulo);     // NULLHANDLE: the program's own
const DLGTEMPLATE_RC* PmPlantilla(HMODULE modulo, ULONG id);
const MENU_RC* PmMenuRecurso(HMODULE modulo, ULONG id);
const ACCELTABLE_RC* PmTeclasRecurso(HMODULE modulo, ULONG id);
const ICONO_RC* PmIconoRecurso(HMODULE modulo, ULONG id);

// --------------------------------------------------------------- geometry
void PmAplicarGeometria(Ventana* v);               // Qt geometry from the table
void PmReubicarHijos(Ventana* v);                  // children keep their y from the bottom
void PmAplicarVisibilidad(Ventana* v);             // shows or hides, mapping frames only when sized
bool PmMapeada(Ventana* v);                        // a top-level that is shown on the screen
void PmNuevoTamano(Ventana* v, LONG cx, LONG cy);  // records the size, sizes a client, sends WM_SIZE once
void PmGeometriaDesdeQt(Ventana* v, const QRect& r);  // the user or the window manager moved or sized it
void PmHacerTransitoria(Ventana* v, QWidget* w);   // w stays above the frame of v when that is mapped
void PmActivar(QWidget* w);                        // makes w the active window, also offscreen

// --------------------------------------------------------------- messages
bool PmTomarMensaje(QMSG* qmsg, bool tambienQuit);  // takes the first message (WM_QUIT only when asked)
void PmEsperarEventos();                           // runs Qt's loop until something for the layer happens
void PmDespertar();                                // ends the current PmEsperarEventos
void PmVaciarCola();
MRESULT PmDespachar(const QMSG* qmsg);

// ------------------------------------------------------------------- text
QString PmDe850(const std::string& s);
QString PmDe850(const char* s, std::size_t n);
QString PmDe850(const char* s);
bool PmA850(const QString& s, std::string* salida);   // false when a character has no form
QString PmTextoMnemonico(const std::string& s);    // "~" marks the mnemonic, "&" stays literal
QString PmTextoSinMarca(const std::string& s);     // "~" dropped: the accessible name
LONG PmCopiarAcotado(const std::string& s, LONG tam, PSZ destino);

// ---------------------------------------------------------------- controls
QWidget* PmCrearBoton(Ventana* v, QWidget* padre);
QWidget* PmCrearEstatico(Ventana* v, QWidget* padre);
QWidget* PmCrearLista(Ventana* v, QWidget* padre);
QWidget* PmCrearEntrada(Ventana* v, QWidget* padre);
QWidget* PmCrearSpin(Ventana* v, QWidget* padre);
MRESULT BotonProc(HWND, ULONG, MPARAM, MPARAM);
MRESULT EstaticoProc(HWND, ULONG, MPARAM, MPARAM);
MRESULT ListaProc(HWND, ULONG, MPARAM, MPARAM);
MRESULT EntradaProc(HWND, ULONG, MPARAM, MPARAM);
MRESULT SpinProc(HWND, ULONG, MPARAM, MPARAM);
MRESULT FrameProc(HWND, ULONG, MPARAM, MPARAM);
MRESULT PmPasarAlDueno(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);  // WM_CHAR a control did not use
void PmBotonTexto(Ventana* v);                     // a button shows its text
void PmEstaticoTexto(Ventana* v);
void PmEstaticoAutoTamano(Ventana* v);             // SS_AUTOSIZE: fits the text
void PmEstaticoColor(Ventana* v);
void PmEstaticoAjustarFuente(Ventana* v);          // a template's font, cut down to fit the control
bool PmEsBotonPulsable(Ventana* v);                // a push button
QChar PmMnemonico(const std::string& texto);       // the letter after "~", or a null QChar
void PmAplicarPresentacion(Ventana* v);            // colour and font of the entry on its widget
QFont PmFuenteDe(const std::string& nombreTamano); // "18.Tms Rmn" -> a serif font of 18 points
double PmContraste(const QColor& a, const QColor& b);              // WCAG's ratio, 1 to 21
QColor PmColorLegible(const QColor& deseado, const QPalette& p);   // deseado, or the nearest that reads on p
QString PmTextoDeWidget(Ventana* v, bool* hay);    // the text an entry field or spin holds now
std::string PmTextoActual(Ventana* v);             // the same in code page 850, from the entry while unrealised
void PmListaAlWidget(Ventana* v);                  // a list box's widget takes its pending changes
void PmListaRellenar(Ventana* v);                  // a new list box widget takes every item
void PmGiratorioAlWidget(Ventana* v);              // a spin button's widget takes its limits and value
void PmCortarEntrada(Ventana* v);                  // an unrealised entry field's text within its limit
bool PmEsTabStop(const Ventana* v);                // WS_TABSTOP, enabled and not hidden
void PmAplicarEtiquetas(Ventana* v);               // a label's buddy from companero
void PmAplicarFoco(Ventana* v);                    // the focus as WinSetFocus gives it, on a realised control
void PmBaseDialogo(LONG* cx, LONG* cy);            // the default font's average width and height

// ------------------------------------------------------------ frames
QWidget* PmCrearMarco(Ventana* v);      // a standard frame's top-level widget
QWidget* PmCrearDialogo(Ventana* v);    // a dialog's, modal
void PmConstruirMenu(Ventana* marco);   // its menu bar, once its client is realised
Qt::WindowFlags PmBanderasMarco(ULONG fcf, bool dialogo);
QIcon PmIcono(const ICONO_RC* icono);              // the icon at 32, 64 and 128 pixels
QImage PmAmpliarDibujo(const QImage& dibujo);      // a pixel picture at twice its size, kept sharp
void PmAplicarBorde(Ventana* v);                   // fixed size for a dialog border

// ---------------------------------------------------------------- keys
struct PmTecla {
    USHORT fs = 0;   // KC_*
    USHORT ch = 0;   // code page 850 character, 0 for none
    USHORT vk = 0;   // VK_*, 0 for none
    UCHAR scan = 0;
};
bool PmTraducirTecla(const QKeyEvent* e, PmTecla* t);   // false for a modifier key alone
const ACCEL* PmBuscarAcelerador(const ACCELTABLE_RC* tabla, const PmTecla& t);
MPARAM PmMp1Tecla(const PmTecla& t);
MPARAM PmMp2Tecla(const PmTecla& t);
bool PmControlUsaTecla(Ventana* control, bool enDialogo, const QKeyEvent* e);
QKeySequence PmSecuenciaDe(const ACCEL& a);   // the key of an accelerator, empty for a scan code
QString PmTeclaQuePulsa(Ventana* boton);      // the key that presses a push button, "" for none

// ------------------------------------------------------- accessible names
void PmNombrarControl(Ventana* c);   // what a screen reader announces for c
void PmNombrarHijos(HWND padre);
Ventana* PmCajaDe(Ventana* v);            // the group box whose area holds v, nullptr for none
bool PmEsRotuloDeValor(Ventana* l);       // l is the caption a value static is read with
QString PmDescripcionIcono(Ventana* v);   // an SS_ICON static's picture, in words

// ---------------------------------------------------------------- adapter
void PmInstalarAdaptador();
void PmConectarBoton(Ventana* v);
void PmConectarAccion(QObject* accion, HWND cliente, USHORT id);
QPainter* PmPintorDe(HWND hwnd, QRect* zona);      // the painter of a paint event in progress

// ------------------------------------------------------------ window list
void PmListaAntesDeMapear(Ventana* v);             // the skip-taskbar state before mapping
void PmListaAplicar(Ventana* v);                   // the recorded visibility on a mapped window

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

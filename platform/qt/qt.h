// SPDX-License-Identifier: GPL-3.0-or-later
// What the files of the toolkit half share: the widget behind an entry, the
// text conversions at Qt's edge, and each concern's pieces. The core calls
// in only through the table (controlador.cpp); these files call the core
// directly. Only this folder includes it.
#pragma once

#include "platform/pm/controlador.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QKeySequence>
#include <QRect>
#include <QString>
#include <QWidget>

class QImage;
class QKeyEvent;
class QPainter;
class QPalette;

// ------------------------------------------------------------ widgets
inline QWidget* PmWidget(const Ventana* v)
{
    return static_cast<QWidget*>(v->widget);
}
// w (and what it holds) now stands for v; v->widget goes back to null when w
// is destroyed, by whoever destroys it.
void PmAsociarWidget(Ventana* v, QWidget* w);
Ventana* PmVentanaDeObjeto(const QObject* o);   // the entry o or its nearest ancestor in its window stands for
void PmBorrarWidget(void* widget);

// -------------------------------------------------------------- realising
void PmRealizar(Ventana* v);                         // the widgets of v's top-level window and all it holds
void PmCrearWidget(Ventana* v);                      // v's widget, under its realised parent's
void PmQtAlWidget(Ventana* v);                       // the entry's state onto its widget, by its class
void PmQtDelWidget(Ventana* v, bool comoTecleado);   // what the user changed, back into the entry
void PmRealizarHijos(Ventana* v);                    // the widgets of v's children, in creation order
void PmNombrar(Ventana* v);   // once all its controls exist: labels' buddies and accessible names

// ---------------------------------------------------------------- classes
// What one class's widget is and does, all of it in the class's own file
// (boton.cpp, estatico.cpp, lista.cpp, entrada.cpp, giratorio.cpp,
// marco.cpp, cliente.cpp), found by the entry's kind in one place
// (clases.cpp). A row left empty does nothing.
struct PmClaseQt {
    // Its widget under zona (nullptr: a top-level window), as the entry is now.
    QWidget* (*crear)(Ventana* v, QWidget* zona) = nullptr;
    // The entry's state onto the widget (controlador.h's alWidget), also
    // what it gathered before the widget existed; textoNuevo and pulsado
    // say what the program set or did meanwhile.
    void (*alWidget)(Ventana* v) = nullptr;
    // What the user changed in the widget, back into the entry.
    void (*delWidget)(Ventana* v, bool comoTecleado) = nullptr;
    // The entry's colour (and a font fitted to the control) where the class
    // has a way of its own; otherwise every widget's (presentacion.cpp).
    void (*presentacion)(Ventana* v) = nullptr;
    // Once every control of its window exists: what it takes from the others.
    void (*enlazar)(Ventana* v) = nullptr;
    // Whether the control keeps a key for itself; Tab, Enter, Esc, the
    // function keys and Alt with anything are the window's in any control.
    bool (*usaTecla)(const QKeyEvent* e) = nullptr;
};
const PmClaseQt& PmClaseDe(const Ventana* v);

// ---------------------------------------------------------------- start
void PmAsegurarQt();       // the QApplication, created on first use
void PmExigirPantalla();   // without a screen to show windows on: a line on stderr, exit status 1
bool PmQtCorriendo();
void PmPantallaQt(LONG* cx, LONG* cy);
void PmBaseQt(LONG* cx, LONG* cy);

// --------------------------------------------------------------- geometry
void PmQtGeometria(Ventana* v);     // the widget and its children from the table
void PmQtRectangulo(Ventana* v);    // the widget alone
void PmReubicarHijos(Ventana* v);   // children keep their y from the bottom
void PmQtVisibilidad(Ventana* v);
bool PmQtVisible(Ventana* v);
void PmQtApilar(Ventana* v, HWND detras);
void PmQtMinimizar(Ventana* v, bool si);
void PmQtActivar(Ventana* v);
void PmHacerTransitoria(Ventana* v, QWidget* w);   // w stays above the frame of v when that is mapped
void PmActivar(QWidget* w);                        // makes w the active window, also offscreen

// --------------------------------------------------------------- messages
void PmQtEsperarEventos();
void PmQtDespertar();

// ------------------------------------------------------------------- text
QString PmDe850(const std::string& s);
QString PmDe850(const char* s, std::size_t n);
QString PmDe850(const char* s);
bool PmA850(const QString& s, std::string* salida);   // false when a character has no form
QString PmTextoMnemonico(const std::string& s);       // "~" marks the mnemonic, "&" stays literal
QString PmTextoSinMarca(const std::string& s);        // "~" dropped: the accessible name
QChar PmMnemonico(const std::string& texto);          // the letter after "~", or a null QChar
void PmTitular(const Ventana* v, QWidget* w);         // its text as w's accessible name, and its title if a window

// ---------------------------------------------------------------- controls
void PmQtPresentacion(Ventana* v);                                 // colour and font of the entry on its widget
QFont PmFuenteDe(const std::string& nombreTamano);                 // "18.Tms Rmn" -> a serif font of 18 points
QFont PmFuenteEscalada(QFont f, qreal factor);                     // f at factor times its size, points or pixels
double PmContraste(const QColor& a, const QColor& b);              // WCAG's ratio, 1 to 21
QColor PmColorLegible(const QColor& deseado, const QPalette& p);   // deseado, or the nearest that reads on p
void PmAplicarFoco(Ventana* v);   // the focus as WinSetFocus gives it, on a realised control
HWND PmQtConsultarFoco();
void PmQtActualizar(Ventana* v, bool activar);

// ------------------------------------------------------------ frames
void PmConstruirMenu(Ventana* marco);   // its menu bar, once its client is realised
Qt::WindowFlags PmBanderasMarco(ULONG fcf, bool dialogo);
QIcon PmIcono(const ICONO_RC* icono);           // the icon at 32, 64 and 128 pixels
QImage PmAmpliarDibujo(const QImage& dibujo);   // a pixel picture at twice its size, kept sharp
void PmAplicarBorde(Ventana* v);                // fixed size for a dialog border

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
bool PmControlUsaTecla(Ventana* control, bool enDialogo, const QKeyEvent* e);   // the control keeps the key
QKeySequence PmSecuenciaDe(const ACCEL& a);   // the key of an accelerator, empty for a scan code
QString PmTeclaQuePulsa(Ventana* boton);      // the key that presses a push button, "" for none

// ------------------------------------------------------- accessible names
void PmNombrarControl(Ventana* c);   // what a screen reader announces for c
void PmNombrarHijos(HWND padre);
void PmNombrarTrasTitulo(HWND dialogo);   // a dialog's controls whose names follow its title
Ventana* PmCajaDe(Ventana* v);            // the group box whose area holds v, nullptr for none
bool PmEsRotuloDeValor(Ventana* l);       // l is the caption a value static is read with
QString PmDescripcionIcono(Ventana* v);   // an SS_ICON static's picture, in words
void PmInstalarAvisos();
void PmInstalarMenusAccesibles();
void PmInstalarGirosAccesibles();
void PmAvisarCambio(Ventana* v);   // v's value, title or lines changed: the window announces them

// ---------------------------------------------------------------- adapter
void PmInstalarAdaptador();
void PmConectarBoton(Ventana* v);
void PmConectarAccion(QObject* accion, HWND cliente, USHORT id);
QPainter* PmPintorDe(HWND hwnd, QRect* zona);   // the painter of a paint event in progress

// ------------------------------------------------------------ window list
void PmListaAntesDeMapear(Ventana* v);   // the skip-taskbar state before mapping
void PmListaAplicar(Ventana* v);         // the recorded visibility on a mapped window

// ----------------------------------------------- only the toolkit does these
ULONG PmQtCajaMensaje(HWND dueno, PCSZ texto, PCSZ titulo, ULONG estilo);
HWND PmQtDialogoArchivo(HWND dueno, FILEDLG* dlg);
HPS PmQtEmpezarPintura(HWND hwnd, RECTL* rcl);
BOOL PmQtLlenarRectangulo(HPS hps, const RECTL* rcl, LONG color);
BOOL PmQtTerminarPintura(HPS hps);

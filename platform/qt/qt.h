// SPDX-License-Identifier: GPL-3.0-or-later
// What the files of the toolkit half share: the widget behind an entry, the
// text conversions at Qt's edge, and each concern's pieces. The core calls
// in only through the table (qt_controlador.cpp); these files call the core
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
inline QWidget* PmQtWidget(const Ventana* v)
{
    return static_cast<QWidget*>(v->widget);
}
// w (and what it holds) now stands for v; v->widget goes back to null when w
// is destroyed, by whoever destroys it.
void PmQtAsociarWidget(Ventana* v, QWidget* w);
Ventana* PmQtVentanaDeObjeto(const QObject* o);   // the entry o or its nearest ancestor in its window stands for

// ------------------------------------------------------------ the rows
// The table's rows (platform/pm/controlador_filas.h says what each does):
// PmQtRealizar, PmQtGeometria, PmQtAlWidget…, which these files also call.
#define FILA(devuelve, fila, nombreQt, parametros) devuelve PmQt##nombreQt parametros;
#include "platform/pm/controlador_filas.h"
#undef FILA

// -------------------------------------------------------------- realising
void PmQtRealizarHijos(Ventana* v);   // the widgets of v's children, in creation order

// ---------------------------------------------------------------- classes
// What one class's widget is and does, all of it in the class's own file
// (qt_boton.cpp, qt_estatico.cpp, qt_lista.cpp, qt_entrada.cpp, qt_giratorio.cpp,
// qt_marco.cpp, qt_cliente.cpp), found by the entry's kind in one place
// (qt_clases.cpp). A row left empty does nothing.
struct PmQtClase {
    // Its widget under zona (nullptr: a top-level window), as the entry is now.
    QWidget* (*crear)(Ventana* v, QWidget* zona) = nullptr;
    // The entry's state onto the widget (controlador.h's alWidget), also
    // what it gathered before the widget existed; textoNuevo and pulsado
    // say what the program set or did meanwhile.
    void (*alWidget)(Ventana* v) = nullptr;
    // What the user changed in the widget, back into the entry.
    void (*delWidget)(Ventana* v, bool comoTecleado) = nullptr;
    // The entry's colour (and a font fitted to the control) where the class
    // has a way of its own; otherwise every widget's (qt_presentacion.cpp).
    void (*presentacion)(Ventana* v) = nullptr;
    // Once every control of its window exists: what it takes from the others.
    void (*enlazar)(Ventana* v) = nullptr;
    // Whether the control keeps a key for itself; Tab, Enter, Esc, the
    // function keys and Alt with anything are the window's in any control.
    bool (*usaTecla)(const QKeyEvent* e) = nullptr;
};
const PmQtClase& PmQtClaseDe(const Ventana* v);

// ---------------------------------------------------------------- start
void PmQtExigirPantalla();   // without a screen to show windows on: a line on stderr, exit status 1

// --------------------------------------------------------------- geometry
void PmQtHacerTransitoria(Ventana* v, QWidget* w);   // w stays above the frame of v when that is mapped
void PmQtActivarWidget(QWidget* w);                  // makes w the active window, also offscreen

// ------------------------------------------------------------------- text
QString PmQtDe850(const std::string& s);
QString PmQtDe850(const char* s, std::size_t n);
QString PmQtDe850(const char* s);
bool PmQtA850(const QString& s, std::string* salida);   // false when a character has no form
QString PmQtTextoMnemonico(const std::string& s);       // "~" marks the mnemonic, "&" stays literal
QString PmQtTextoSinMarca(const std::string& s);        // "~" dropped: the accessible name
QChar PmQtMnemonico(const std::string& texto);          // the letter after "~", or a null QChar
void PmQtTitular(const Ventana* v, QWidget* w);         // its text as w's accessible name, and its title if a window

// ---------------------------------------------------------------- controls
QFont PmQtFuenteDe(const std::string& nombreTamano);                 // "18.Tms Rmn" -> a serif font of 18 points
QFont PmQtFuenteEscalada(QFont f, qreal factor);                     // f at factor times its size, points or pixels
double PmQtContraste(const QColor& a, const QColor& b);              // WCAG's ratio, 1 to 21
QColor PmQtColorLegible(const QColor& deseado, const QPalette& p);   // deseado, or the nearest that reads on p

// ------------------------------------------------------------ frames
void PmQtConstruirMenu(Ventana* marco);   // its menu bar, once its client is realised
Qt::WindowFlags PmQtBanderasMarco(ULONG fcf, bool dialogo);
QIcon PmQtIcono(const ICONO_RC* icono);           // the icon at 32, 64 and 128 pixels
QImage PmQtAmpliarDibujo(const QImage& dibujo);   // a pixel picture at twice its size, kept sharp
void PmQtAplicarBorde(Ventana* v);                // fixed size for a dialog border

// ---------------------------------------------------------------- keys
struct PmQtTecla {
    USHORT fs = 0;   // KC_*
    USHORT ch = 0;   // code page 850 character, 0 for none
    USHORT vk = 0;   // VK_*, 0 for none
    UCHAR scan = 0;
};
bool PmQtTraducirTecla(const QKeyEvent* e, PmQtTecla* t);   // false for a modifier key alone
const ACCEL* PmQtBuscarAcelerador(const ACCELTABLE_RC* tabla, const PmQtTecla& t);
MPARAM PmQtMp1Tecla(const PmQtTecla& t);
MPARAM PmQtMp2Tecla(const PmQtTecla& t);
bool PmQtControlUsaTecla(Ventana* control, bool enDialogo, const QKeyEvent* e);   // the control keeps the key
QKeySequence PmQtSecuenciaDe(const ACCEL& a);   // the key of an accelerator, empty for a scan code
QString PmQtTeclaQuePulsa(Ventana* boton);      // the key that presses a push button, "" for none

// ------------------------------------------------------- accessible names
void PmQtNombrarControl(Ventana* c);   // what a screen reader announces for c
void PmQtNombrarHijos(HWND padre);
void PmQtNombrarTrasTitulo(HWND dialogo);   // a dialog's controls whose names follow its title
Ventana* PmQtCajaDe(Ventana* v);            // the group box whose area holds v, nullptr for none
bool PmQtEsRotuloDeValor(Ventana* l);       // l is the caption a value static is read with
QString PmQtDescripcionIcono(Ventana* v);   // an SS_ICON static's picture, in words
void PmQtInstalarAvisos();
void PmQtInstalarMenusAccesibles();
void PmQtInstalarGirosAccesibles();
void PmQtInstalarCamposAccesibles();
void PmQtAvisarCambio(Ventana* v);   // v's value, title or lines changed: the window announces them

// ---------------------------------------------------------------- adapter
void PmQtInstalarAdaptador();
void PmQtConectarBoton(Ventana* v);
void PmQtConectarAccion(QObject* accion, HWND cliente, USHORT id);
QPainter* PmQtPintorDe(HWND hwnd, QRect* zona);   // the painter of a paint event in progress

// ------------------------------------------------------------ window list
void PmQtListaAntesDeMapear(Ventana* v);   // the skip-taskbar state before mapping

// SPDX-License-Identifier: GPL-3.0-or-later
// The definitions of every global of the program. Their values at load are
// given once, by ReiniciarGlobales, which the program's entry calls before
// anything else and the tests before every case; see globales.h.
#include "comun/globales.h"

#include <cstring>

// ------------------------------------------------- start-up and command line
dosdate_t Fecha;
char AndarIngreso;
char CerrarFestinDlg;

// ------------------------------------------------------------- window side
HAB hab;
HMQ hmq;
HWND hwndFrame;
HWND hwndClient;
// Holds exactly the ten characters given below and their NUL; a longer class name needs a larger
// array.
char ClassName[11];
ULONG FrameFlags;
long ScreenSizeX;
long ScreenSizeY;

// ------------------------------------------------------------ record table
tFicha Ficha[MAXFICHAS];
int Regs;
int FichaActual;
int FichaAnt;
char Modificado;
char DatosLeidos;

// ------------------------------------------------------------ file location
char Drive[3];
char Path[80];
char NombArch[33];
char Extension[5];
char DriveTemporal[3];
char PathTemporal[80];

// ---------------------------------------------------------- editors' locks
OsBloqueo* BloqueoDatos;
OsBloqueo* BloqueoCopia;
char SoloLectura;

// ------------------------------------------------------------ report window
HWND hwndFestinDlg;
int FestinParam;
signed char DiaFestinDlg;
signed char MesFestinDlg;
int AnioFestinDlg;
int DiaFinal;
signed char MesFinal;
int AnioFinal;
HWND hwndProxDlg;
void (*EntregarFestin)(const tInformeLeido* informe, int Prox);

// ------------------------------------------------------------- main window
HWND hwndBotonNuevo, hwndBotonEditar, hwndBotonBorrar, hwndBotonSiguiente, hwndBotonAnterior;
HWND hwndContFicha, hwndContTotal;
HWND hwndTextoNombre, hwndTextoApellido, hwndTextoFecha;
HWND hwndTextoNombreS, hwndTextoApellidoS, hwndTextoFechaS, hwndResumenS, hwndEdadS;
HWND hwndResumen, hwndEdad;
char BotonActual;
char Accion;
LONG lColorMarron;
LONG lColorNegro;
void (*MostrarFichaCargada)();

bool EsAnonimo()
{
    // The bound keeps the comparison inside NombArch even when the field has no NUL. The
    // terminator takes part, so "Anonimo2" does not match.
    return std::strncmp(NombArch, NOMBRE_ANONIMO, sizeof NombArch) == 0;
}

// Taking a reference keeps an array's full type, so sizeof covers the whole table and not a
// pointer. It writes raw zero bytes, so it suits plain data only, not types with constructors or
// virtual functions.
template <typename T>
static void Anular(T& v)
{
    std::memset(&v, 0, sizeof v);
}

// Apart from the two locks it only overwrites values: no window is destroyed, so calling it while
// windows exist loses their handles.
void ReiniciarGlobales()
{
    Anular(Fecha);
    AndarIngreso = 0;
    CerrarFestinDlg = 1;

    hab = NULLHANDLE;
    hmq = NULLHANDLE;
    hwndFrame = hwndClient = NULLHANDLE;
    std::strcpy(ClassName, "Zevizovozi");
    FrameFlags = 0;
    // Zero width makes AsegurarTamanoPantalla read the screen again at its next call.
    ScreenSizeX = ScreenSizeY = 0;

    Anular(Ficha);
    // Regs is an index, so the record count is Regs + 1. With both this and FichaActual at -1,
    // ResFicha gives "000/000" and ResEdad an empty text.
    Regs = -1;
    FichaActual = -1;
    FichaAnt = 0;
    Modificado = 0;
    DatosLeidos = 0;

    Anular(Drive);
    Anular(Path);
    std::strcpy(NombArch, NOMBRE_DATOS);
    std::strcpy(Extension, EXTENSION_DATOS);
    Anular(DriveTemporal);
    Anular(PathTemporal);

    // Released before the pointers are cleared, or the handles would be lost with the locks still
    // held. At the first call both pointers are null from static initialization.
    OsSoltarBloqueo(BloqueoDatos);
    OsSoltarBloqueo(BloqueoCopia);
    BloqueoDatos = BloqueoCopia = nullptr;
    SoloLectura = 0;

    hwndFestinDlg = hwndProxDlg = NULLHANDLE;
    FestinParam = 0;
    DiaFestinDlg = MesFestinDlg = MesFinal = 0;
    AnioFestinDlg = DiaFinal = AnioFinal = 0;

    hwndBotonNuevo = hwndBotonEditar = hwndBotonBorrar = hwndBotonSiguiente = hwndBotonAnterior = NULLHANDLE;
    hwndContFicha = hwndContTotal = NULLHANDLE;
    hwndTextoNombre = hwndTextoApellido = hwndTextoFecha = NULLHANDLE;
    hwndTextoNombreS = hwndTextoApellidoS = hwndTextoFechaS = hwndResumenS = hwndEdadS = NULLHANDLE;
    hwndResumen = hwndEdad = NULLHANDLE;
    // Starts on a real button, while Accion's 0 is neither of its two values.
    BotonActual = BOTON_SIGUIENTE;
    Accion = 0;
    lColorMarron = 0x965000;
    lColorNegro = 0;
    MostrarFichaCargada = nullptr;
    EntregarFestin = nullptr;
}

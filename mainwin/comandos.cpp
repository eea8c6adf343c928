// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window does with its commands (menu, accelerators, buttons),
// with the Enter and arrow keys among the buttons, and when it is closed.
// Sizing and painting are in disposicion.cpp.
#include "mainwin/principal.h"

#include "comun/avisos.h"
#include "comun/cadenas.h"
#include "platform/cp850.h"
#include "reports/festin.h"
#include "resources/recursos.h"
#include "store/bloqueo.h"
#include "store/dialogos.h"
#include "store/ficha.h"
#include "store/nombres.h"
#include "store/temporal.h"

// ------------------------------------------------------------- file commands

static void Nuevo()
{
    if (!DeseaGuardarCambios())
        return;
    CopiarTexto(NombArch, sizeof NombArch, NOMBRE_ANONIMO);
    // A table without a name is no other editor's.
    SoltarBloqueoDatos();
    SoloLectura = 0;
    Regs = -1;
    FichaActual = -1;
    // A new empty table holds nothing to save.
    Modificado = 0;
    MostrarFicha();
    EscribirTitulo();
}

static void Guardar()
{
    if (EsAnonimo()) {
        DialogoGuardarComo();
        return;
    }
    if (!Modificado)
        return;
    if (!GuardarDefinitivo()) {
        AvisarGuardadoFallido();
        return;
    }
    Modificado = 0;
    EscribirTitulo();
}

static void Salir(HWND hwnd)
{
    if (DeseaGuardarCambios())
        WinPostMsg(hwnd, WM_QUIT, MPVOID, MPVOID);
}

// ----------------------------------------------------------- record buttons

// A file another editor holds is only shown: its records are not changed here.
static bool NegarSiSoloLectura()
{
    if (SoloLectura)
        AvisarSoloLectura();
    return SoloLectura != 0;
}

static void Editar(HWND hwnd)
{
    BotonActual = BOTON_EDITAR;
    ActivarBotonActual();
    if (Regs == -1 || NegarSiSoloLectura())
        return;
    Accion = ACCION_EDITAR;
    WinDlgBox(HWND_DESKTOP, hwnd, EditDlgProc, NULLHANDLE, IDD_EDICION, nullptr);
}

static void Nueva(HWND hwnd)
{
    BotonActual = BOTON_NUEVA;
    ActivarBotonActual();
    if (Regs + 1 >= MAXFICHAS_NUEVAS || NegarSiSoloLectura())
        return;
    FichaAnt = FichaActual;
    FichaActual = Regs + 1;
    // Whole empty name fields, so nothing of an earlier record lingers in the slot.
    tFicha& r = Ficha[FichaActual];
    r = tFicha {};
    r.FDia = 1;
    r.FMes = 1;
    r.FAnio = 1990;
    Accion = ACCION_NUEVA;
    WinDlgBox(HWND_DESKTOP, hwnd, EditDlgProc, NULLHANDLE, IDD_EDICION, nullptr);
}

static void Siguiente()
{
    BotonActual = BOTON_SIGUIENTE;
    ActivarBotonActual();
    if (FichaActual < Regs) {
        FichaActual++;
        MostrarFicha();
    }
}

static void Anterior()
{
    BotonActual = BOTON_ANTERIOR;
    ActivarBotonActual();
    if (FichaActual > 0) {
        FichaActual--;
        MostrarFicha();
    }
}

static void Borrar(HWND hwnd)
{
    BotonActual = BOTON_BORRAR;
    ActivarBotonActual();
    if (Regs == -1 || NegarSiSoloLectura())
        return;
    if (WinMessageBox(HWND_DESKTOP, hwnd, "¿Está usted completamente seguro de que desea borrar esta ficha?"_850,
                      "¡ATENCION!"_850, 0, MB_YESNO | MB_QUERY | MB_DEFBUTTON2) != MBID_YES)
        return;
    if (FichaActual < Regs) {
        for (int i = FichaActual; i < Regs; i++)
            Ficha[i] = Ficha[i + 1];
    } else if (FichaActual > 0) {
        FichaActual--;
    }
    Regs--;
    GuardarTemp();
    MostrarFicha();
    Modificado = 1;
    EscribirTitulo();
}

// ------------------------------------------------------------------ dispatch

// False for an id that is not one of the window's commands.
static bool EjecutarComando(HWND hwnd, USHORT id)
{
    switch (id) {
    case IDM_NUEVO: Nuevo(); break;
    case IDM_ABRIR:
        if (DeseaGuardarCambios())
            DialogoAbrir();
        break;
    case IDM_GUARDAR: Guardar(); break;
    case IDM_GUARDAR_COMO: DialogoGuardarComo(); break;
    case IDM_SALIR: Salir(hwnd); break;
    case IDM_PRODUCTO: WinDlgBox(HWND_DESKTOP, hwnd, AboutDlgProc, NULLHANDLE, IDD_ACERCA, nullptr); break;
    case IDB_NUEVA: Nueva(hwnd); break;
    case IDB_SIGUIENTE: Siguiente(); break;
    case IDB_ANTERIOR: Anterior(); break;
    case IDB_EDITAR: Editar(hwnd); break;
    case IDB_BORRAR: Borrar(hwnd); break;
    case IDM_FESTIN_DIA: FestinDiaFunc(); break;
    case IDM_FESTIN_SEMANA: FestinSemanaFunc(); break;
    case IDM_FESTIN_MES: FestinMesFunc(); break;
    case IDM_FESTIN_PROX: PreguntarDiasProx(); break;
    default: return false;
    }
    return true;
}

// Enter runs the current button; the arrows move along the row of buttons,
// wrapping at both ends.
static void AtenderTecla(MPARAM mp1, MPARAM mp2)
{
    USHORT banderas = SHORT1FROMMP(mp1);
    if ((banderas & KC_KEYUP) || !(banderas & KC_VIRTUALKEY))
        return;
    // By BotonActual, BOTON_EDITAR .. BOTON_SIGUIENTE.
    static const USHORT ComandoBoton[] = {0, IDB_EDITAR, IDB_NUEVA, IDB_BORRAR, IDB_ANTERIOR, IDB_SIGUIENTE};
    switch (SHORT2FROMMP(mp2)) {
    case VK_NEWLINE:
        if (BotonActual >= BOTON_EDITAR && BotonActual <= BOTON_SIGUIENTE)
            WinSendMsg(hwndFrame, WM_COMMAND, MPFROMSHORT(ComandoBoton[static_cast<int>(BotonActual)]), MPVOID);
        break;
    case VK_LEFT:
        BotonActual = BotonActual <= BOTON_EDITAR ? BOTON_SIGUIENTE : BotonActual - 1;
        ActivarBotonActual();
        break;
    case VK_RIGHT:
        BotonActual = BotonActual >= BOTON_SIGUIENTE ? BOTON_EDITAR : BotonActual + 1;
        ActivarBotonActual();
        break;
    }
}

MRESULT ClientWndProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    switch (msg) {
    case WM_SIZE: return DisponerControles(hwnd);
    case WM_PAINT: return PintarCliente(hwnd);
    case WM_COMMAND:
        if (EjecutarComando(hwnd, SHORT1FROMMP(mp1)))
            return 0;
        break;
    case WM_CHAR: AtenderTecla(mp1, mp2); return 0;
    case WM_CLOSE: Salir(hwnd); return 0;
    }
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

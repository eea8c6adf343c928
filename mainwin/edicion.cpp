// SPDX-License-Identifier: GPL-3.0-or-later
// The record edit dialog "Edición": fills its fields from the record, checks
// the date on Aceptar, stores the record and moves it to its place in
// birthday order; a cancelled new record is dropped. A field left as it was
// shown keeps the stored value, also one its control cannot show.
#include "mainwin/principal.h"

#include "calendar/orden.h"
#include "calendar/validez.h"
#include "comun/avisos.h"
#include "comun/globales.h"
#include "platform/cp850.h"
#include "resources/recursos.h"
#include "store/ficha.h"
#include "store/nombres.h"
#include "store/temporal.h"

#include <algorithm>
#include <cstring>

// The spin buttons of the date and their limits.
struct tGiro {
    ULONG id;
    LONG superior, inferior;
};
static const tGiro GiroDia = {IDC_EDIT_DIA, 31, 1};
static const tGiro GiroMes = {IDC_EDIT_MES, 12, 1};
static const tGiro GiroAnio = {IDC_EDIT_ANIO, 2100, 1900};

static void IniciarGiro(HWND hWnd, const tGiro& giro, LONG valor)
{
    WinSendDlgItemMsg(hWnd, giro.id, SPBM_SETLIMITS, MPFROMLONG(giro.superior), MPFROMLONG(giro.inferior));
    WinSendDlgItemMsg(hWnd, giro.id, SPBM_SETCURRENTVALUE, MPFROMLONG(valor), MPVOID);
}

// The value read from a spin button; the stored one while the spin shows what
// it showed of it (a stored value outside the limits is shown at the nearest
// one, and the date check is then asked about the stored value).
static LONG LeerGiro(HWND hWnd, const tGiro& giro, LONG guardado)
{
    LONG valor = 0;
    WinSendDlgItemMsg(hWnd, giro.id, SPBM_QUERYVALUE, MPFROMP(&valor), MPVOID);
    return valor == std::clamp(guardado, giro.inferior, giro.superior) ? guardado : valor;
}

// Reads an entry field into campo; a text the field shows as it was set keeps
// the stored bytes (a name without its NUL, bytes after it).
static void LeerCampo(HWND hWnd, ULONG id, const char (&guardado)[33], char (&campo)[33])
{
    WinQueryDlgItemText(hWnd, id, sizeof campo, campo);
    char mostrado[33];
    TextoCampo(mostrado, guardado);
    if (std::strcmp(campo, mostrado) == 0)
        std::memcpy(campo, guardado, sizeof campo);
}

// False, after telling the user, when the date is refused.
static bool Aceptar(HWND hWnd)
{
    tFicha& r = Ficha[FichaActual];
    char nom[33] {}, ape[33] {};
    LeerCampo(hWnd, IDC_EDIT_NOMBRES, r.Nom, nom);
    LeerCampo(hWnd, IDC_EDIT_APELLIDOS, r.Ape, ape);
    LONG dia = LeerGiro(hWnd, GiroDia, r.FDia);
    LONG mes = LeerGiro(hWnd, GiroMes, r.FMes);
    LONG anio = LeerGiro(hWnd, GiroAnio, r.FAnio);
    if (!FechaNacimientoValida(dia, mes, anio)) {
        Avisar(hWnd, "La fecha ingresada no es válida"_850);
        return false;
    }

    std::memcpy(r.Nom, nom, sizeof r.Nom);
    std::memcpy(r.Ape, ape, sizeof r.Ape);
    r.FDia = static_cast<signed char>(dia);
    r.FMes = static_cast<signed char>(mes);
    r.FAnio = anio;
    // A new record joins the table as its last one.
    if (Accion == ACCION_NUEVA)
        Regs++;
    FichaActual = UbicarFicha(FichaActual);

    GuardarTemp();
    MostrarFicha();
    Modificado = 1;
    EscribirTitulo();
    return true;
}

MRESULT EditDlgProc(HWND hWnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    switch (msg) {
    case WM_INITDLG: {
        CentrarVentana(hWnd);
        const tFicha& r = Ficha[FichaActual];
        char texto[33];
        TextoCampo(texto, r.Nom);
        WinSetDlgItemText(hWnd, IDC_EDIT_NOMBRES, texto);
        TextoCampo(texto, r.Ape);
        WinSetDlgItemText(hWnd, IDC_EDIT_APELLIDOS, texto);
        IniciarGiro(hWnd, GiroDia, r.FDia);
        IniciarGiro(hWnd, GiroMes, r.FMes);
        IniciarGiro(hWnd, GiroAnio, r.FAnio);
        // Typing starts at the given names.
        WinSetFocus(HWND_DESKTOP, WinWindowFromID(hWnd, IDC_EDIT_NOMBRES));
        break;
    }
    case WM_COMMAND:
        switch (SHORT1FROMMP(mp1)) {
        case IDC_EDIT_ACEPTAR:
            if (!Aceptar(hWnd))
                return 0;
            break;
        case IDC_EDIT_CANCELAR:
        case DID_CANCEL:
            if (Accion == ACCION_NUEVA)
                FichaActual = FichaAnt;
            break;
        }
        break;
    }
    return WinDefDlgProc(hWnd, msg, mp1, mp2);
}

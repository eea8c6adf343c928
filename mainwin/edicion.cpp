// SPDX-License-Identifier: GPL-3.0-or-later
// The record edit dialog "Edición": fills its fields from the record, checks
// the date on Aceptar, stores the record and moves it to its place in
// birthday order; a cancelled new record is dropped.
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

#include <cstring>

static void IniciarGiro(HWND hWnd, ULONG id, LONG superior, LONG inferior, LONG valor)
{
    WinSendDlgItemMsg(hWnd, id, SPBM_SETLIMITS, MPFROMLONG(superior), MPFROMLONG(inferior));
    WinSendDlgItemMsg(hWnd, id, SPBM_SETCURRENTVALUE, MPFROMLONG(valor), MPVOID);
}

static LONG LeerGiro(HWND hWnd, ULONG id)
{
    LONG valor = 0;
    WinSendDlgItemMsg(hWnd, id, SPBM_QUERYVALUE, MPFROMP(&valor), MPVOID);
    return valor;
}

// False, after telling the user, when the date is refused.
static bool Aceptar(HWND hWnd)
{
    char nom[33] {}, ape[33] {};
    WinQueryDlgItemText(hWnd, IDC_EDIT_NOMBRES, sizeof nom, nom);
    WinQueryDlgItemText(hWnd, IDC_EDIT_APELLIDOS, sizeof ape, ape);
    LONG dia = LeerGiro(hWnd, IDC_EDIT_DIA);
    LONG mes = LeerGiro(hWnd, IDC_EDIT_MES);
    LONG anio = LeerGiro(hWnd, IDC_EDIT_ANIO);
    if (!FechaNacimientoValida(dia, mes, anio)) {
        Avisar(hWnd, "La fecha ingresada no es válida"_850);
        return false;
    }

    tFicha& r = Ficha[FichaActual];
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
        IniciarGiro(hWnd, IDC_EDIT_DIA, 31, 1, r.FDia);
        IniciarGiro(hWnd, IDC_EDIT_MES, 12, 1, r.FMes);
        IniciarGiro(hWnd, IDC_EDIT_ANIO, 2100, 1900, r.FAnio);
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

// The record edit dialog "Edición": fills its fields from the record, checks
// the date on Aceptar, stores the record and moves it to its place in
// birthday order; a cancelled new record is dropped.
#include "mainwin/principal.h"

#include "calendar/calendario.h"
#include "calendar/textos.h"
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

// A date of birth: not after today, from 1900 on, and a day of its month.
static bool FechaValida(LONG dia, LONG mes, LONG anio)
{
    LONG hoyAnio = static_cast<LONG>(Fecha.year);
    bool noFutura = anio < hoyAnio || (anio == hoyAnio && mes < Fecha.month) ||
                    (anio == hoyAnio && mes == Fecha.month && dia <= Fecha.day);
    return noFutura && anio >= 1900 && mes >= 1 && mes <= 12 && dia >= 1 &&
           dia <= DiasMes(static_cast<char>(mes), anio);
}

static int CompararClaves(int a, int b)
{
    return std::strcmp(Fecha2Ord(a).c, Fecha2Ord(b).c);
}

static void Intercambiar(int a, int b)
{
    tFicha temporal = Ficha[a];
    Ficha[a] = Ficha[b];
    Ficha[b] = temporal;
}

// Moves record i to its place by birthday and returns it: towards the front
// while its key is smaller than the one before, else towards the end while it
// is greater than the one after. The comparisons are strict, so a record
// never passes one with the same key; a new record, coming from the end,
// only ever moves towards the front.
static int Ordenar(int i)
{
    while (i > 0 && CompararClaves(i, i - 1) < 0) {
        Intercambiar(i, i - 1);
        i--;
    }
    while (i < Regs && CompararClaves(i, i + 1) > 0) {
        Intercambiar(i, i + 1);
        i++;
    }
    return i;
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
    if (!FechaValida(dia, mes, anio)) {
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
    FichaActual = Ordenar(FichaActual);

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

// SPDX-License-Identifier: GPL-3.0-or-later
// Dialogs from templates: WinLoadDlg builds the frame and its items (dialog
// units become pixels in one function), gives the first focus and sends
// WM_INITDLG, all in the window table: the widgets follow when the dialog is
// shown. WinProcessDlg runs the modal loop until WinDismissDlg; the default
// dialog procedure dismisses on commands and answers the dialog keys (Esc,
// Enter, arrows among the buttons, a button's letter).
#include "platform/pm/boton.h"
#include "platform/pm/controlador.h"
#include "platform/pm/estatico.h"
#include "platform/pm/marco.h"

#include <cstdlib>

namespace {

// Dialog units to pixels: x in quarters of the default font's average
// character width, y in eighths of its height.
void UnidadesAPixeles(const DLGITEM_RC& it, LONG* x, LONG* y, LONG* cx, LONG* cy)
{
    LONG bx = 0, by = 0;
    PmBaseDialogo(&bx, &by);
    *x = it.x * bx / 4;
    *y = it.y * by / 8;
    *cx = it.cx * bx / 4;
    *cy = it.cy * by / 8;
}

// The first control that takes the focus: the first tab stop that is not a
// push button, else the default button, else the first tab stop.
HWND PrimerFoco(HWND dlg)
{
    HWND defecto = 0, primero = 0;
    for (HWND h : PmHijos(dlg)) {
        Ventana* c = PmVentana(h);
        if (c->tipo == PM_BOTON && (c->estilo & BS_DEFAULT) && defecto == 0)
            defecto = h;
        if (!PmEsTabStop(c))
            continue;
        if (primero == 0)
            primero = h;
        if (c->tipo != PM_BOTON)
            return h;
    }
    return defecto != 0 ? defecto : primero;
}

bool EsEtiqueta(const Ventana* v)
{
    return v->tipo == PM_ESTATICO && (v->estilo & 0x1F) == SS_TEXT;
}

// A label's mnemonic moves the focus to the next control that takes it.
void EnlazarMnemonicos(const std::vector<HWND>& hijos)
{
    for (std::size_t i = 0; i < hijos.size(); i++) {
        Ventana* l = PmVentana(hijos[i]);
        if (!EsEtiqueta(l) || !(l->estilo & DT_MNEMONIC) || l->texto.find('~') == std::string::npos)
            continue;
        for (std::size_t j = i + 1; j < hijos.size(); j++)
            if (Ventana* c = PmVentana(hijos[j]); PmEsTabStop(c)) {
                PmEstaticoDe(l)->companero = c->hwnd;
                break;
            }
    }
}

HWND BotonPorDefecto(HWND dlg)
{
    HWND primero = 0;
    for (HWND h : PmHijos(dlg)) {
        Ventana* c = PmVentana(h);
        if (!PmEsBotonPulsable(c))
            continue;
        if (c->estilo & BS_DEFAULT)
            return h;
        if (primero == 0)
            primero = h;
    }
    return primero;
}

void Pulsar(HWND boton)
{
    Ventana* b = PmVentana(boton);
    if (!PmEsBotonPulsable(b))
        return;
    // A realised button clicks as a user's click does, which a screen reader sees.
    if (b->widget) {
        PmBotonDe(b)->pulsado = true;
        PmElControlador()->alWidget(b);
    } else {
        WinPostMsg(b->dueno, WM_COMMAND, MPFROMSHORT(b->id), MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
    }
}

// The arrows move the focus among the dialog's tab stops, in template order.
void MoverFoco(HWND dlg, HWND foco, bool adelante)
{
    std::vector<HWND> paradas;
    for (HWND h : PmHijos(dlg))
        if (PmEsTabStop(PmVentana(h)))
            paradas.push_back(h);
    for (std::size_t i = 0; i < paradas.size(); i++)
        if (paradas[i] == foco) {
            std::size_t n = paradas.size();
            WinSetFocus(HWND_DESKTOP, paradas[adelante ? (i + 1) % n : (i + n - 1) % n]);
            return;
        }
}

MRESULT TeclaDeDialogo(HWND dlg, MPARAM mp1, MPARAM mp2)
{
    USHORT fs = SHORT1FROMMP(mp1);
    USHORT ch = SHORT1FROMMP(mp2);
    USHORT vk = SHORT2FROMMP(mp2);
    if (fs & KC_KEYUP)
        return MRFROMLONG(FALSE);
    HWND foco = WinQueryFocus(HWND_DESKTOP);
    Ventana* vf = PmVentana(foco);
    bool enBoton = vf != nullptr && vf->tipo == PM_BOTON && vf->padre == dlg;
    if (fs & KC_VIRTUALKEY) {
        switch (vk) {
        case VK_ESC:
            WinPostMsg(dlg, WM_COMMAND, MPFROMSHORT(DID_CANCEL), MPFROM2SHORT(CMDSRC_OTHER, FALSE));
            return MRFROMLONG(TRUE);
        case VK_NEWLINE:
        case VK_ENTER:
            Pulsar(enBoton ? foco : BotonPorDefecto(dlg));
            return MRFROMLONG(TRUE);
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN:
            if (!enBoton)
                break;
            MoverFoco(dlg, foco, vk == VK_RIGHT || vk == VK_DOWN);
            return MRFROMLONG(TRUE);
        default:
            break;
        }
    }
    // On a button, a letter alone works as its mnemonic (the focus is on a
    // button only while the toolkit runs).
    if ((fs & KC_CHAR) && !(fs & (KC_ALT | KC_CTRL)) && enBoton) {
        for (HWND h : PmHijos(dlg))
            if (Ventana* b = PmVentana(h); PmEsBotonPulsable(b) && PmEsMnemonico(b, ch)) {
                Pulsar(h);
                return MRFROMLONG(TRUE);
            }
    }
    return MRFROMLONG(FALSE);
}

} // namespace

bool PmEsTabStop(const Ventana* v)
{
    return (v->estilo & WS_TABSTOP) && !(v->estilo & WS_DISABLED) && (v->estilo & WS_VISIBLE);
}

HWND PmLoadDlg(const RECURSOS_RC* programa, HWND, HWND dueno, PFNWP proc, HMODULE modulo, ULONG id, void* datos)
{
    PmRegistrarPrograma(programa);
    const DLGTEMPLATE_RC* t = PmPlantilla(modulo, id);
    if (t == nullptr || t->cantidad < 1 || t->items == nullptr)
        return NULLHANDLE;
    const DLGITEM_RC& marco = t->items[0];
    Ventana* d = PmNuevaVentana(PM_MARCO);
    HWND dlg = d->hwnd;
    d->clase = WC_FRAME;
    d->proc = proc != nullptr ? proc : WinDefDlgProc;
    d->padre = HWND_DESKTOP;
    d->dueno = dueno;
    d->id = marco.id;
    d->estilo = marco.estilo & ~WS_VISIBLE;   // shown once WM_INITDLG has placed it
    d->texto = marco.texto != nullptr ? marco.texto : "";
    PmDatosMarco* m = PmDatosMarcoDe(d);
    m->controles = marco.controles;
    m->dialogo = true;
    d->modulo = modulo;
    d->colorFrente = marco.colorFrente;
    d->fuente = marco.fuente != nullptr ? marco.fuente : "";
    d->orden = PmOrdenArriba();
    UnidadesAPixeles(marco, &d->x, &d->y, &d->cx, &d->cy);
    d->cxAvisado = d->cx;
    d->cyAvisado = d->cy;

    for (int i = 1; i < t->cantidad; i++) {
        const DLGITEM_RC& it = t->items[i];
        LONG x, y, cx, cy;
        UnidadesAPixeles(it, &x, &y, &cx, &cy);
        HWND h = WinCreateWindow(dlg, it.clase, it.texto, it.estilo, x, y, cx, cy, dlg, HWND_TOP, it.id, nullptr,
                                 nullptr);
        if (Ventana* c = PmVentana(h)) {
            c->colorFrente = it.colorFrente;
            c->fuente = it.fuente != nullptr ? it.fuente : "";
            PmAplicarPresentacion(c);
        }
    }
    std::vector<HWND> hijos = PmHijos(dlg);
    EnlazarMnemonicos(hijos);
    if ((d = PmVentana(dlg)) == nullptr)
        return NULLHANDLE;
    if (d->widget)   // a self-sizing static had it realised
        PmElControlador()->nombrar(d);
    HWND foco = PrimerFoco(dlg);
    if (foco != 0)
        WinSetFocus(HWND_DESKTOP, foco);
    WinSendMsg(dlg, WM_INITDLG, MPFROMLONG(foco), MPFROMP(datos));
    if ((d = PmVentana(dlg)) == nullptr)
        return NULLHANDLE;
    if (marco.estilo & WS_VISIBLE) {
        d->estilo |= WS_VISIBLE;
        PmAplicarVisibilidad(d);
        if (PmMapeada(d))
            PmElControlador()->activar(d);
    }
    return dlg;
}

ULONG WinProcessDlg(HWND hwnd)
{
    Ventana* d = PmVentana(hwnd);
    if (PmDatosMarcoDe(d) == nullptr)
        return DID_ERROR;
    PmDatosMarcoDe(d)->descartado = false;
    d->estilo |= WS_VISIBLE;
    PmAplicarVisibilidad(d);
    if (PmMapeada(d))
        PmElControlador()->activar(d);
    PmObservadores.modalAbierta(hwnd);
    // WM_QUIT stays queued for the main loop.
    QMSG q;
    while ((d = PmVentana(hwnd)) != nullptr && !PmDatosMarcoDe(d)->descartado) {
        if (PmTomarMensaje(&q, false))
            PmDespachar(&q);
        else
            PmEsperarEventos();
    }
    PmObservadores.modalCerrada(hwnd);
    return d != nullptr ? PmDatosMarcoDe(d)->resultado : DID_ERROR;
}

BOOL WinDismissDlg(HWND hwnd, ULONG resultado)
{
    Ventana* d = PmVentana(hwnd);
    PmDatosMarco* m = PmDatosMarcoDe(d);
    if (m == nullptr)
        return FALSE;
    m->descartado = true;
    m->resultado = resultado;
    d->estilo &= ~WS_VISIBLE;
    PmAplicarVisibilidad(d);
    if (Ventana* marco = PmMarcoDe(PmVentana(d->dueno)); PmMapeada(marco) && !marco->minimizada)
        PmElControlador()->activar(marco);
    PmDespertar();
    return TRUE;
}

// Handles WM_INITDLG (no focus of its own: FALSE), WM_COMMAND (dismisses with
// the command's id), WM_CLOSE (as DID_CANCEL) and the dialog keys of WM_CHAR;
// every other message gives 0.
MRESULT WinDefDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    switch (msg) {
    case WM_INITDLG:
        return MRFROMLONG(FALSE);
    case WM_COMMAND:
        WinDismissDlg(hwnd, SHORT1FROMMP(mp1));
        return MRFROMLONG(0);
    case WM_CLOSE:
        WinPostMsg(hwnd, WM_COMMAND, MPFROMSHORT(DID_CANCEL), MPFROM2SHORT(CMDSRC_OTHER, FALSE));
        return MRFROMLONG(0);
    case WM_CHAR:
        return TeclaDeDialogo(hwnd, mp1, mp2);
    default:
        return MRFROMLONG(0);
    }
}

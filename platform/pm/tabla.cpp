// SPDX-License-Identifier: GPL-3.0-or-later
// The window table: every handle names one entry, backed by one widget of
// the toolkit once it is realised. Handles are numbers that are never used
// twice, so a stale handle is simply unknown. Also the class register,
// window creation and destruction, and the queries of relations (parent,
// owner, child by id). Handles are given in sequence, so a handle's entry is
// found by its place in a vector: every message looks its window up. The
// vector starts again whenever no window is left, the handles going on from
// where they were, so that a process that makes windows again and again (a
// fuzz target) does not grow it without end.
#include "platform/pm/boton.h"
#include "platform/pm/entrada.h"
#include "platform/pm/estado.h"
#include "platform/pm/estatico.h"
#include "platform/pm/giratorio.h"
#include "platform/pm/lista.h"
#include "platform/pm/marco.h"

#include <cstring>
#include <map>
#include <vector>

const PCSZ WC_FRAME = "PmMarco";
const PCSZ WC_BUTTON = "PmBoton";
const PCSZ WC_STATIC = "PmEstatico";
const PCSZ WC_ENTRYFIELD = "PmEntrada";
const PCSZ WC_SPINBUTTON = "PmSpin";
const PCSZ WC_LISTBOX = "PmLista";

namespace {

decltype(PmEstado::tabla)& LaTabla()
{
    return PmElEstado().tabla;
}

// Where the children of padre begin: a child is made after its parent, so
// its handle is higher.
std::map<HWND, Ventana*>::const_iterator PrimeroTras(HWND padre)
{
    return LaTabla().ventanas.upper_bound(padre);
}

} // namespace

Ventana* PmVentana(HWND hwnd)
{
    const std::vector<Ventana*>& p = LaTabla().porHandle;
    // A handle below the first one wraps around to a place past the end.
    HWND i = hwnd - LaTabla().primero;
    return i < p.size() ? p[i] : nullptr;
}

Ventana* PmNuevaVentana(PmTipo tipo)
{
    Ventana* v = new Ventana;
    v->hwnd = LaTabla().primero + static_cast<HWND>(LaTabla().porHandle.size());
    v->tipo = tipo;
    switch (tipo) {
    case PM_BOTON: v->datos = std::make_unique<PmBoton>(); break;
    case PM_ESTATICO: v->datos = std::make_unique<PmEstatico>(); break;
    case PM_LISTA: v->datos = std::make_unique<PmLista>(); break;
    case PM_ENTRADA: v->datos = std::make_unique<PmEntrada>(); break;
    case PM_SPIN: v->datos = std::make_unique<PmGiro>(); break;
    case PM_MARCO: v->datos = std::make_unique<PmDatosMarco>(); break;
    default: break;
    }
    LaTabla().porHandle.push_back(v);
    LaTabla().ventanas[v->hwnd] = v;
    return v;
}

void PmOlvidarVentana(HWND hwnd)
{
    Ventana* v = PmVentana(hwnd);
    if (v == nullptr)
        return;
    auto& t = LaTabla();
    t.ventanas.erase(hwnd);
    t.porHandle[hwnd - t.primero] = nullptr;
    delete v;
    if (t.ventanas.empty()) {
        t.primero += static_cast<HWND>(t.porHandle.size());
        t.porHandle.clear();
    }
}

std::vector<HWND> PmHijos(HWND padre)
{
    std::vector<HWND> r;
    for (auto i = PrimeroTras(padre); i != LaTabla().ventanas.end(); ++i)
        if (i->second->padre == padre)
            r.push_back(i->first);
    return r;
}

std::vector<HWND> PmTodas()
{
    std::vector<HWND> r;
    for (auto& par : LaTabla().ventanas)
        r.push_back(par.first);
    return r;
}

Ventana* PmMarcoDe(Ventana* v)
{
    while (v != nullptr && v->padre != HWND_DESKTOP)
        v = PmVentana(v->padre);
    return v;
}

double PmOrdenArriba()
{
    return ++LaTabla().arriba;
}

double PmOrdenAbajo()
{
    return --LaTabla().abajo;
}

bool PmMismaClase(PCSZ a, PCSZ b)
{
    return a != nullptr && b != nullptr && std::strcmp(a, b) == 0;
}

PFNWP PmProcDeClase(PCSZ clase)
{
    if (clase == nullptr)
        return nullptr;
    auto i = LaTabla().clases.find(clase);
    return i == LaTabla().clases.end() ? nullptr : i->second;
}

BOOL WinRegisterClass(HAB, PCSZ clase, PFNWP proc, ULONG, ULONG)
{
    if (clase == nullptr || proc == nullptr)
        return FALSE;
    LaTabla().clases[clase] = proc;
    return TRUE;
}

BOOL WinIsWindow(HAB, HWND hwnd)
{
    return PmVentana(hwnd) != nullptr;
}

HWND WinQueryWindow(HWND hwnd, LONG cual)
{
    Ventana* v = PmVentana(hwnd);
    if (v == nullptr)
        return NULLHANDLE;
    switch (cual) {
    case QW_PARENT:
        return v->padre;
    case QW_OWNER:
        return v->dueno;
    default:
        return NULLHANDLE;
    }
}

HWND WinWindowFromID(HWND padre, ULONG id)
{
    Ventana* vp = PmVentana(padre);
    if (vp == nullptr)
        return NULLHANDLE;
    HWND cliente = PmClienteDe(vp);
    if (cliente != 0 && id == FID_CLIENT)
        return cliente;
    for (auto i = PrimeroTras(padre); i != LaTabla().ventanas.end(); ++i)
        if (i->second->padre == padre && i->second->id == id)
            return i->first;
    // A standard frame's controls live in its client.
    if (cliente != 0)
        return WinWindowFromID(cliente, id);
    return NULLHANDLE;
}

HWND WinCreateWindow(HWND padre, PCSZ clase, PCSZ texto, ULONG estilo, LONG x, LONG y, LONG cx, LONG cy,
                     HWND dueno, HWND detras, ULONG id, void* datos, void*)
{
    Ventana* vp = padre == HWND_DESKTOP ? nullptr : PmVentana(padre);
    if (padre != HWND_DESKTOP && vp == nullptr)
        return NULLHANDLE;

    struct Integrada {
        PCSZ clase;
        PmTipo tipo;
        PFNWP proc;
    };
    static const Integrada integradas[] = {
        {WC_BUTTON, PM_BOTON, PmBotonProc},   {WC_STATIC, PM_ESTATICO, PmEstaticoProc},
        {WC_LISTBOX, PM_LISTA, PmListaProc},  {WC_ENTRYFIELD, PM_ENTRADA, PmEntradaProc},
        {WC_SPINBUTTON, PM_SPIN, PmSpinProc}, {WC_FRAME, PM_MARCO, PmFrameProc},
    };
    const Integrada* clase_ = nullptr;
    for (const Integrada& i : integradas)
        if (PmMismaClase(i.clase, clase))
            clase_ = &i;
    PFNWP proc = clase_ != nullptr ? clase_->proc : PmProcDeClase(clase);
    if (proc == nullptr)
        return NULLHANDLE;

    Ventana* v = PmNuevaVentana(clase_ != nullptr ? clase_->tipo : PM_CLIENTE);
    v->clase = clase;
    v->proc = proc;
    v->padre = padre;
    v->dueno = dueno;
    v->id = id;
    v->estilo = estilo;
    v->texto = texto != nullptr ? texto : "";
    v->x = x;
    v->y = y;
    v->cx = cx;
    v->cy = cy;
    v->cxAvisado = cx;
    v->cyAvisado = cy;
    // HWND_TOP, and the newest sibling lies on top anyway.
    v->orden = detras == HWND_BOTTOM ? PmOrdenAbajo() : PmOrdenArriba();
    if (PmEstatico* e = PmEstaticoDe(v))
        e->valor = (v->estilo & 0x1F) == SS_TEXT && v->texto.empty();
    if (PmGiro* g = PmGiroDe(v))
        g->rotulo = v->texto;
    HWND h = v->hwnd;

    // A self-sizing static's size is its text's in its font: Qt measures it
    // as it builds the widget.
    bool medir = v->tipo == PM_ESTATICO && (v->estilo & SS_AUTOSIZE);
    if (vp != nullptr && vp->widget)
        PmElControlador()->crearWidget(v);
    else if (medir)
        PmArrancarQt()->realizar(v);
    else if (vp == nullptr)
        PmAplicarVisibilidad(v);   // a top-level window is realised when it is mapped
    if ((v = PmVentana(h)) == nullptr)
        return NULLHANDLE;
    if (v->tipo == PM_CLIENTE)
        WinSendMsg(h, WM_CREATE, MPFROMP(datos), MPVOID);
    return PmVentana(h) != nullptr ? h : NULLHANDLE;
}

BOOL WinDestroyWindow(HWND hwnd)
{
    Ventana* v = PmVentana(hwnd);
    if (v == nullptr)
        return FALSE;
    if (v->tipo == PM_CLIENTE || v->tipo == PM_MARCO)
        WinSendMsg(hwnd, WM_DESTROY, MPVOID, MPVOID);
    std::vector<HWND> hijos = PmHijos(hwnd);
    for (auto i = hijos.rbegin(); i != hijos.rend(); ++i)
        WinDestroyWindow(*i);
    v = PmVentana(hwnd);   // WM_DESTROY may have gone further
    if (v == nullptr)
        return TRUE;
    void* w = v->widget;
    PmOlvidarVentana(hwnd);
    if (w != nullptr)
        PmElControlador()->borrarWidget(w);
    PmObservadores.modalCerrada(hwnd);
    PmDespertar();
    return TRUE;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Start and stop: the anchor block and queue calls, which need no toolkit;
// the screen's and the default font's measures, which start it; where
// resources are found. The QApplication is the toolkit half's, made on the
// first call that needs it.
#include "platform/pm/estado.h"

void PmRegistrarPrograma(const RECURSOS_RC* programa)
{
    if (programa != nullptr)
        PmElEstado().programa = programa;
}

LONG PmAnchoPantalla()
{
    if (PmElEstado().pantallaX > 0)
        return PmElEstado().pantallaX;
    LONG x, y;
    PmMedidasPantalla(&x, &y);
    return x;
}

LONG PmAltoPantalla()
{
    if (PmElEstado().pantallaY > 0)
        return PmElEstado().pantallaY;
    LONG x, y;
    PmMedidasPantalla(&x, &y);
    return y;
}

void PmMedidasPantalla(LONG* cx, LONG* cy)
{
    PmArrancarQt()->pantalla(cx, cy);
}

void PmBaseDialogo(LONG* cx, LONG* cy)
{
    PmArrancarQt()->base(cx, cy);
}

void PmFijarPantalla(LONG cx, LONG cy)
{
    PmElEstado().pantallaX = cx;
    PmElEstado().pantallaY = cy;
}

HMODULE PmAgregarModulo(const RECURSOS_RC* recursos)
{
    PmElEstado().modulos.push_back(recursos);
    return static_cast<HMODULE>(PmElEstado().modulos.size());
}

const RECURSOS_RC* PmRecursos(HMODULE modulo)
{
    if (modulo == NULLHANDLE)
        return PmElEstado().programa;
    if (modulo <= PmElEstado().modulos.size())
        return PmElEstado().modulos[modulo - 1];
    return nullptr;
}

// The resource of a module's table whose id is id; nullptr when none has it.
template <typename T>
static const T* BuscarPorId(const T* tabla, int cantidad, ULONG id)
{
    for (int i = 0; tabla != nullptr && i < cantidad; i++)
        if (tabla[i].id == id)
            return &tabla[i];
    return nullptr;
}

const DLGTEMPLATE_RC* PmPlantilla(HMODULE modulo, ULONG id)
{
    const RECURSOS_RC* r = PmRecursos(modulo);
    return r != nullptr ? BuscarPorId(r->dialogos, r->cantDialogos, id) : nullptr;
}

const MENU_RC* PmMenuRecurso(HMODULE modulo, ULONG id)
{
    const RECURSOS_RC* r = PmRecursos(modulo);
    return r != nullptr ? BuscarPorId(r->menus, r->cantMenus, id) : nullptr;
}

const ACCELTABLE_RC* PmTeclasRecurso(HMODULE modulo, ULONG id)
{
    const RECURSOS_RC* r = PmRecursos(modulo);
    return r != nullptr ? BuscarPorId(r->aceleradores, r->cantAceleradores, id) : nullptr;
}

const ICONO_RC* PmIconoRecurso(HMODULE modulo, ULONG id)
{
    const RECURSOS_RC* r = PmRecursos(modulo);
    return r != nullptr ? BuscarPorId(r->iconos, r->cantIconos, id) : nullptr;
}

HAB PmInitialize(ULONG, const RECURSOS_RC* programa)
{
    PmRegistrarPrograma(programa);
    return 1;
}

BOOL WinTerminate(HAB)
{
    // Top-level windows first: each takes its children along.
    for (HWND h : PmTodas())
        if (Ventana* v = PmVentana(h); v != nullptr && v->padre == HWND_DESKTOP)
            WinDestroyWindow(h);
    PmVaciarCola();
    return TRUE;
}

HMQ WinCreateMsgQueue(HAB, LONG)
{
    return 1;
}

BOOL WinDestroyMsgQueue(HMQ)
{
    PmVaciarCola();
    return TRUE;
}

LONG WinQuerySysValue(HWND, LONG cual)
{
    switch (cual) {
    case SV_CXSCREEN: return PmAnchoPantalla();
    case SV_CYSCREEN: return PmAltoPantalla();
    default: return 0;
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
// A window-list entry's visibility on the window: hidden, the frame leaves
// the taskbar (on X11 the _NET_WM_STATE_SKIP_TASKBAR state, set on the
// window before it is mapped and asked of the window manager while it is).
#include "platform/pm/marco.h"
#include "platform/qt/qt.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstring>

namespace {

xcb_atom_t Atomo(xcb_connection_t* c, const char* nombre)
{
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(nombre)), nombre), nullptr);
    xcb_atom_t a = r != nullptr ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

xcb_connection_t* ConexionX11()
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

bool HayGestorDeVentanas(xcb_connection_t* c, xcb_window_t raiz)
{
    xcb_get_property_reply_t* r = xcb_get_property_reply(
        c, xcb_get_property(c, 0, raiz, Atomo(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 0, 1), nullptr);
    bool hay = r != nullptr && r->value_len > 0;
    std::free(r);
    return hay;
}

// Adds or removes the state in the window's own _NET_WM_STATE property.
void CambiarPropiedad(xcb_connection_t* c, xcb_window_t w, xcb_atom_t estado, xcb_atom_t saltar, bool ocultar)
{
    std::vector<xcb_atom_t> atomos;
    xcb_get_property_reply_t* r = xcb_get_property_reply(c, xcb_get_property(c, 0, w, estado, XCB_ATOM_ATOM, 0, 1024),
                                                         nullptr);
    if (r != nullptr && r->format == 32 && r->type == XCB_ATOM_ATOM) {
        auto* a = static_cast<xcb_atom_t*>(xcb_get_property_value(r));
        atomos.assign(a, a + r->value_len);
    }
    std::free(r);
    std::erase(atomos, saltar);
    if (ocultar)
        atomos.push_back(saltar);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, estado, XCB_ATOM_ATOM, 32, static_cast<uint32_t>(atomos.size()),
                        atomos.data());
}

// A window not yet realised has only the entry: it is set when it is mapped.
void Aplicar(Ventana* v, bool mapeada)
{
    xcb_connection_t* c = v->widget ? ConexionX11() : nullptr;
    if (c == nullptr)
        return;
    bool ocultar = PmDatosMarcoDe(v)->visibilidadLista == SWL_INVISIBLE;
    xcb_window_t w = static_cast<xcb_window_t>(PmQtWidget(v)->winId());
    xcb_window_t raiz = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_atom_t estado = Atomo(c, "_NET_WM_STATE");
    xcb_atom_t saltar = Atomo(c, "_NET_WM_STATE_SKIP_TASKBAR");
    if (!mapeada || !HayGestorDeVentanas(c, raiz)) {
        CambiarPropiedad(c, w, estado, saltar, ocultar);
    } else {
        xcb_client_message_event_t m;
        std::memset(&m, 0, sizeof m);
        m.response_type = XCB_CLIENT_MESSAGE;
        m.format = 32;
        m.window = w;
        m.type = estado;
        m.data.data32[0] = ocultar ? 1 : 0;   // _NET_WM_STATE_ADD, _NET_WM_STATE_REMOVE
        m.data.data32[1] = saltar;
        m.data.data32[3] = 1;   // asked by a normal application
        xcb_send_event(c, 0, raiz, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&m));
    }
    xcb_flush(c);
}

}   // namespace

void PmQtListaAntesDeMapear(Ventana* v)
{
    // The window manager drops the state when a window is unmapped: set it anew.
    const PmDatosMarco* m = PmDatosMarcoDe(v);
    if (m != nullptr && (m->controles & FCF_TASKLIST) && m->visibilidadLista == SWL_INVISIBLE)
        Aplicar(v, false);
}

void PmQtListaAplicar(Ventana* v)
{
    if (PmControlesDe(v) & FCF_TASKLIST)
        Aplicar(v, PmMapeada(v));
}

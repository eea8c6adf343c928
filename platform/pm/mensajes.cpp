// SPDX-License-Identifier: GPL-3.0-or-later
// Messages: WinSendMsg calls the procedure at once; WinPostMsg queues the
// message and wakes whatever loop is waiting; WinGetMsg runs Qt's event loop
// until a message is queued. The waits are Qt event loops (the toolkit
// half's), so Qt's own deferred work (deleteLater, queued calls) runs inside
// them as usual.
#include "platform/pm/estado.h"

#include <chrono>
#include <deque>

namespace {

decltype(PmEstado::cola)& LaCola()
{
    return PmElEstado().cola;
}

} // namespace

bool PmTomarMensaje(QMSG* qmsg, bool tambienQuit)
{
    auto& m = LaCola().mensajes;
    for (auto i = m.begin(); i != m.end(); ++i)
        if (tambienQuit || i->msg != WM_QUIT) {
            *qmsg = *i;
            m.erase(i);
            return true;
        }
    return false;
}

void PmEsperarEventos()
{
    PmArrancarQt()->esperarEventos();   // waiting for input needs the toolkit
}

void PmDespertar()
{
    PmElControlador()->despertar();   // nothing can be waiting before the toolkit is there
}

void PmVaciarCola()
{
    LaCola().mensajes.clear();
}

MRESULT PmDespachar(const QMSG* qmsg)
{
    Ventana* v = PmVentana(qmsg->hwnd);
    if (v == nullptr || v->proc == nullptr)
        return MRFROMLONG(0);   // the window died after the message was posted
    PmObservadores.actividad();
    return v->proc(qmsg->hwnd, qmsg->msg, qmsg->mp1, qmsg->mp2);
}

BOOL WinPostMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    if (hwnd != NULLHANDLE && PmVentana(hwnd) == nullptr)
        return FALSE;
    QMSG q;
    q.hwnd = hwnd;
    q.msg = msg;
    q.mp1 = mp1;
    q.mp2 = mp2;
    auto desde = std::chrono::steady_clock::now() - LaCola().inicio;
    q.time = static_cast<ULONG>(std::chrono::duration_cast<std::chrono::milliseconds>(desde).count());
    LaCola().mensajes.push_back(q);
    PmDespertar();
    return TRUE;
}

MRESULT WinSendMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    Ventana* v = PmVentana(hwnd);
    if (v == nullptr || v->proc == nullptr)
        return MRFROMLONG(0);
    return v->proc(hwnd, msg, mp1, mp2);
}

MRESULT WinSendDlgItemMsg(HWND dlg, ULONG id, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    return WinSendMsg(WinWindowFromID(dlg, id), msg, mp1, mp2);
}

BOOL WinGetMsg(HAB, QMSG* qmsg, HWND, ULONG, ULONG)
{
    PmObservadores.cicloPrincipal(true);
    while (!PmTomarMensaje(qmsg, true))
        PmEsperarEventos();
    PmObservadores.cicloPrincipal(false);
    return qmsg->msg != WM_QUIT;
}

MRESULT WinDispatchMsg(HAB, QMSG* qmsg)
{
    return PmDespachar(qmsg);
}

// Closing a window ends the program unless its procedure decides otherwise.
MRESULT WinDefWindowProc(HWND hwnd, ULONG msg, MPARAM, MPARAM)
{
    if (msg == WM_CLOSE)
        WinPostMsg(hwnd, WM_QUIT, MPVOID, MPVOID);
    return MRFROMLONG(0);
}

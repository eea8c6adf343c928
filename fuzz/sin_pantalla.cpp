// SPDX-License-Identifier: GPL-3.0-or-later
// The fuzz targets' windows with no screen; see sin_pantalla.h.
#include "fuzz/sin_pantalla.h"

#include "platform/pm/controlador.h"

#include <algorithm>
#include <deque>

namespace {

// Both queues are used from the front, in the order the target filled them.
std::deque<std::function<void(HWND)>> Pasos;
std::deque<std::function<ULONG(const std::string&, ULONG)>> Respuestas;
std::vector<std::string> NoEsperadas;
std::vector<HWND> Modales;   // in the order they opened

// A modal loop has nothing to dispatch: the next step, or, with none left,
// the window cancelled. Nothing else could ever wake it.
void EsperarEventos()
{
    // Drops windows already destroyed, so that the last entry is the innermost one still alive.
    std::erase_if(Modales, [](HWND h) { return !WinIsWindow(NULLHANDLE, h); });
    HWND modal = Modales.empty() ? NULLHANDLE : Modales.back();
    if (!Pasos.empty()) {
        // Taken off the queue before it runs: a step may open another modal window, whose wait
        // comes back here and must find the next step, not this one again.
        std::function<void(HWND)> paso = std::move(Pasos.front());
        Pasos.pop_front();
        paso(modal);
        return;
    }
    // With no modal window the wait is that of a plain message loop, which only WM_QUIT can end.
    if (modal == NULLHANDLE) {
        NoEsperadas.push_back("(el ciclo de mensajes seguía esperando)");
        WinPostMsg(NULLHANDLE, WM_QUIT, MPVOID, MPVOID);
        return;
    }
    char titulo[100] = "";
    WinQueryWindowText(modal, sizeof titulo, titulo);
    NoEsperadas.push_back(titulo);
    WinDismissDlg(modal, DID_CANCEL);
}

// Without a queued answer the text is recorded and the box gets its refusing button: No for
// Yes/No, Cancel for the other styles, and OK where that is the only one.
ULONG Caja(HWND, PCSZ texto, PCSZ, ULONG estilo)
{
    std::string s = texto != nullptr ? texto : "";
    if (Respuestas.empty()) {
        NoEsperadas.push_back(s);
        ULONG botones = estilo & 0xF;
        return botones == MB_OK ? MBID_OK : botones == MB_YESNO ? MBID_NO : MBID_CANCEL;
    }
    auto respuesta = std::move(Respuestas.front());
    Respuestas.pop_front();
    return respuesta(s, estilo);
}

void Abierta(HWND hwnd)
{
    Modales.push_back(hwnd);
}

// Removed by handle, not from the back, so the order of closing does not matter.
void Cerrada(HWND hwnd)
{
    std::erase(Modales, hwnd);
}

}   // namespace

// The driver and observers go in on the first call only; the queues are emptied on every call, so
// nothing left by one input reaches the next.
void IniciarSinPantalla()
{
    static bool instalado = false;
    if (!instalado) {
        // Only these rows: the layer fills the others with its do-nothing ones.
        PmControlador controlador{};
        controlador.version = PM_VERSION_CONTROLADOR;
        controlador.tamTabla = sizeof(PmControlador);
        controlador.tamVentana = sizeof(Ventana);
        controlador.esperarEventos = EsperarEventos;
        controlador.cajaMensaje = Caja;
        PmUsarControlador(&controlador);
        PmObservadores.modalAbierta = Abierta;
        PmObservadores.modalCerrada = Cerrada;
        PmFijarPantalla(1024, 768);
        instalado = true;
    }
    Pasos.clear();
    Respuestas.clear();
    NoEsperadas.clear();
    Modales.clear();
}

void CuandoEspere(std::function<void(HWND)> paso)
{
    Pasos.push_back(std::move(paso));
}

void CuandoCaja(std::function<ULONG(const std::string&, ULONG)> respuesta)
{
    Respuestas.push_back(std::move(respuesta));
}

// Steps and answers together: 0 means the program opened every window and box the target had
// planned for.
std::size_t PasosPendientes()
{
    return Pasos.size() + Respuestas.size();
}

const std::vector<std::string>& Inesperadas()
{
    return NoEsperadas;
}

// Posted and not sent, so the dialog handles it after the running step has returned to the modal
// loop.
void Presionar(HWND dlg, USHORT id)
{
    WinPostMsg(dlg, WM_COMMAND, MPFROMSHORT(id), MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
}

void Escribir(HWND dlg, USHORT id, const std::string& cp850)
{
    WinSetDlgItemText(dlg, id, cp850.c_str());
}

void FijarSpin(HWND dlg, USHORT id, LONG valor)
{
    WinSendDlgItemMsg(dlg, id, SPBM_SETCURRENTVALUE, MPFROMLONG(valor), MPVOID);
}

std::vector<HWND> VentanasAbiertas()
{
    std::vector<HWND> r;
    // A window counts as top-level when its parent is the desktop; controls and other children are
    // passed over.
    for (HWND h : PmTodas())
        if (PmVentana(h)->padre == HWND_DESKTOP)
            r.push_back(h);
    return r;
}

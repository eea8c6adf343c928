// SPDX-License-Identifier: GPL-3.0-or-later
// The automation's script: steps queued by a test, run one at a time from a
// timer, which Qt fires in whatever loop is running (the main loop, a modal
// dialog's, a message box's or the file dialog's exec). A step for a modal
// window gets each new one in the order they open; a window no step waits
// for, a step whose window never comes and a window left open with nothing
// more to do are recorded and dealt with, so a test never hangs.
#include "platform/auto/pmauto.h"
#include "platform/qt/qt.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QPushButton>
#include <QTimer>

#include <deque>

namespace {

struct Paso {
    bool cuandoAbra;
    PmAutoPaso accion;
};

struct Modal {
    HWND hwnd;
    bool entregada;    // given to a step, or dealt with as unexpected
    qint64 desde;
    int intentos;      // times it was closed as left open
};

struct Guion {
    bool activo = false;
    int tiempoMaximo = 5000;
    std::deque<Paso> pasos;
    std::vector<Modal> modales;    // in the order they opened
    std::vector<std::string> inesperadas;
    QTimer* reloj = nullptr;
    QElapsedTimer tiempo;
    qint64 inicioCabeza = 0;       // since when the first step waits
    qint64 actividad = 0;          // the last step run, window opened or message dispatched
    bool enCicloPrincipal = false;
};

Guion& ElGuion()
{
    static Guion g;
    return g;
}

qint64 Ahora()
{
    return ElGuion().tiempo.isValid() ? ElGuion().tiempo.elapsed() : 0;
}

std::string Descripcion(HWND hwnd)
{
    Ventana* v = PmVentana(hwnd);
    if (v != nullptr && v->tipo == PM_CAJA)
        return PmAutoTitulo(hwnd) + ": " + PmAutoCajaTexto(hwnd);
    return PmAutoTitulo(hwnd);
}

// Cancel, No or Esc: what a user who did not want the window would do.
void Cerrar(Modal& m)
{
    Ventana* v = PmVentana(m.hwnd);
    if (v == nullptr || !v->widget)
        return;
    m.intentos++;
    switch (v->tipo) {
    case PM_CAJA:
        for (ULONG mbid : {MBID_CANCEL, MBID_NO, MBID_OK})
            if (PmAutoResponderCaja(m.hwnd, mbid))
                return;
        return;
    case PM_ARCHIVO: static_cast<QFileDialog*>(PmQtWidget(v))->reject(); return;
    default:
        if (m.intentos == 1)
            WinPostMsg(m.hwnd, WM_COMMAND, MPFROMSHORT(DID_CANCEL), MPFROM2SHORT(CMDSRC_OTHER, FALSE));
        else
            WinDismissDlg(m.hwnd, DID_CANCEL);   // its procedure ignored the cancel
        return;
    }
}

void Tic()
{
    Guion& g = ElGuion();
    if (!g.activo)
        return;
    qint64 ahora = Ahora();
    std::erase_if(g.modales, [](const Modal& m) { return PmVentana(m.hwnd) == nullptr; });
    Modal* nueva = nullptr;
    for (Modal& m : g.modales)
        if (!m.entregada) {
            nueva = &m;
            break;
        }
    if (!g.pasos.empty()) {
        Paso p = g.pasos.front();
        HWND ventana = NULLHANDLE;
        if (p.cuandoAbra && nueva == nullptr) {
            if (ahora - g.inicioCabeza > g.tiempoMaximo) {
                g.inesperadas.push_back("(no se abrió la ventana que esperaba un paso)");
                g.pasos.pop_front();
                g.inicioCabeza = ahora;
            }
            return;
        }
        if (p.cuandoAbra) {
            nueva->entregada = true;
            nueva->desde = ahora;
            ventana = nueva->hwnd;
        } else {
            ventana = PmAutoActiva();
        }
        // Out of the queue before it runs: a step that opens a modal window
        // lets the steps after it run inside that window's loop.
        g.pasos.pop_front();
        g.inicioCabeza = g.actividad = ahora;
        p.accion(ventana);
        return;
    }
    if (nueva != nullptr) {
        g.inesperadas.push_back(Descripcion(nueva->hwnd));
        nueva->entregada = true;
        nueva->desde = ahora;
        Cerrar(*nueva);
        return;
    }
    // Nothing is left to do: the innermost window left open is closed.
    for (auto m = g.modales.rbegin(); m != g.modales.rend(); ++m)
        if (ahora - std::max(m->desde, g.actividad) > g.tiempoMaximo) {
            g.inesperadas.push_back("(quedó abierta) " + Descripcion(m->hwnd));
            m->desde = ahora;
            Cerrar(*m);
            return;
        }
    if (g.enCicloPrincipal && g.modales.empty() && ahora - g.actividad > g.tiempoMaximo) {
        g.inesperadas.push_back("(el ciclo de mensajes seguía esperando)");
        g.actividad = ahora;
        WinPostMsg(NULLHANDLE, WM_QUIT, MPVOID, MPVOID);
    }
}

void ModalAbierta(HWND hwnd)
{
    Guion& g = ElGuion();
    if (!g.activo)
        return;
    g.modales.push_back({hwnd, false, Ahora(), 0});
    g.actividad = Ahora();
}

void ModalCerrada(HWND hwnd)
{
    std::erase_if(ElGuion().modales, [hwnd](const Modal& m) { return m.hwnd == hwnd; });
}

void CicloPrincipal(bool esperando)
{
    ElGuion().enCicloPrincipal = esperando;
}

void Actividad()
{
    ElGuion().actividad = Ahora();
}

} // namespace

void PmAutoIniciar(int tiempoMaximoMs)
{
    PmQtAsegurar();
    Guion& g = ElGuion();
    g.pasos.clear();
    g.modales.clear();
    g.inesperadas.clear();
    g.tiempoMaximo = tiempoMaximoMs;
    g.tiempo.start();
    g.inicioCabeza = g.actividad = 0;
    g.activo = true;
    PmObservadores = {ModalAbierta, ModalCerrada, CicloPrincipal, Actividad};
    if (g.reloj == nullptr) {
        g.reloj = new QTimer(qApp);
        g.reloj->setInterval(10);
        QObject::connect(g.reloj, &QTimer::timeout, Tic);
    }
    g.reloj->start();
}

void PmAutoCuandoAbra(PmAutoPaso paso)
{
    if (ElGuion().pasos.empty())
        ElGuion().inicioCabeza = Ahora();
    ElGuion().pasos.push_back({true, std::move(paso)});
}

void PmAutoEnReposo(PmAutoPaso paso)
{
    if (ElGuion().pasos.empty())
        ElGuion().inicioCabeza = Ahora();
    ElGuion().pasos.push_back({false, std::move(paso)});
}

int PmAutoPasosPendientes()
{
    return static_cast<int>(ElGuion().pasos.size());
}

std::vector<std::string> PmAutoInesperadas()
{
    return ElGuion().inesperadas;
}

bool PmAutoEsperarPasos(int ms)
{
    PmQtAsegurar();
    QElapsedTimer t;
    t.start();
    QMSG q;
    auto despachar = [&q] {
        while (PmTomarMensaje(&q, false))
            PmDespachar(&q);
    };
    while (!ElGuion().pasos.empty() && t.elapsed() < ms) {
        despachar();
        QEventLoop bucle;
        QTimer::singleShot(10, &bucle, &QEventLoop::quit);
        bucle.exec();
    }
    // What the last step posted is delivered too.
    QCoreApplication::processEvents();
    despachar();
    return ElGuion().pasos.empty();
}

void PmAutoFijarPantalla(LONG cx, LONG cy)
{
    PmFijarPantalla(cx, cy);
}

HMODULE PmAutoModulo(const RECURSOS_RC* recursos)
{
    return PmAgregarModulo(recursos);
}

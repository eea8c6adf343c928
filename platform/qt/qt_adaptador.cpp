// SPDX-License-Identifier: GPL-3.0-or-later
// The one place where Qt's events become the program's messages: an
// application-wide event filter that looks up the window an event is for and
// turns keys into accelerator commands or WM_CHAR, the window manager's close
// into WM_CLOSE, exposure into WM_PAINT, sizes and moves into the table (and
// WM_SIZE); and the signals of buttons and menu items into WM_COMMAND.
#include "platform/pm/marco.h"
#include "platform/qt/qt_estado.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>

namespace {

std::vector<PmQtEstado::Pintura>& Pinturas()
{
    return PmQtElEstado().pinturas;
}

bool Tecla(QObject* o, QKeyEvent* k)
{
    // A menu bar that has the keyboard (Alt+letter, F10) moves, opens and
    // leaves its menus with the keys; what it does not use comes back here
    // through its frame.
    if (qobject_cast<QMenuBar*>(o) != nullptr)
        return false;
    Ventana* control = PmQtVentanaDeObjeto(o);
    Ventana* marco = PmMarcoDe(control);
    if (control == nullptr || marco == nullptr || marco->tipo != PM_MARCO)
        return false;
    PmQtTecla t;
    if (!PmQtTraducirTecla(k, &t))
        return false;
    bool override = k->type() == QEvent::ShortcutOverride;
    // The active frame's accelerators come before Qt's shortcuts and the
    // controls: the override claims the key and the press gives the command.
    // With a screen reader the accessibility bus holds the press and sends
    // it again, override and all; the command still goes out once.
    const PmDatosMarco* m = PmDatosMarcoDe(marco);
    if (const ACCEL* a = PmQtBuscarAcelerador(m->teclas, t)) {
        if (override) {
            k->accept();
            return true;
        }
        HWND destino = m->cliente != NULLHANDLE ? m->cliente : marco->hwnd;
        WinPostMsg(destino, WM_COMMAND, MPFROMSHORT(a->cmd), MPFROM2SHORT(CMDSRC_ACCELERATOR, FALSE));
        return true;
    }
    if (override || PmQtControlUsaTecla(control, m->dialogo, k))
        return false;
    WinPostMsg(control->hwnd, WM_CHAR, PmQtMp1Tecla(t), PmQtMp2Tecla(t));
    return true;
}

bool Pintar(Ventana* v, QPaintEvent* e)
{
    QPainter pintor(PmQtWidget(v));
    Pinturas().push_back({v->hwnd, &pintor, e->rect()});
    WinSendMsg(v->hwnd, WM_PAINT, MPVOID, MPVOID);
    Pinturas().pop_back();
    return true;
}

class Adaptador : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
            return Tecla(o, static_cast<QKeyEvent*>(e));
        case QEvent::Close:
        case QEvent::Paint:
        case QEvent::Resize:
        case QEvent::Move:
        case QEvent::WindowStateChange:
            break;
        default:
            return false;
        }
        Ventana* v = o->isWidgetType() ? PmQtVentanaDeObjeto(o) : nullptr;
        if (v == nullptr || PmQtWidget(v) != o)
            return false;
        bool superior = v->padre == HWND_DESKTOP && (v->tipo == PM_MARCO || v->tipo == PM_CLIENTE);
        switch (e->type()) {
        case QEvent::Close:
            if (!superior)
                return false;
            // The program decides: the window stays until it is destroyed.
            e->ignore();
            WinPostMsg(v->hwnd, WM_CLOSE, MPVOID, MPVOID);
            return true;
        case QEvent::Paint:
            return v->tipo == PM_CLIENTE && Pintar(v, static_cast<QPaintEvent*>(e));
        case QEvent::WindowStateChange:
            if (superior && PmMapeada(v))
                v->minimizada = PmQtWidget(v)->isMinimized();
            return false;
        default: {   // moved or sized by the user or the window manager
            QWidget* w = PmQtWidget(v);
            QRect r = w->geometry();
            if (superior && e->spontaneous() && w->isVisible() && !w->isMinimized())
                PmGeometriaDesdeQt(v, r.x(), r.y(), r.width(), r.height());
            return false;
        }
        }
    }
};

} // namespace

void PmQtInstalarAdaptador()
{
    qApp->installEventFilter(new Adaptador(qApp));
}

QPainter* PmQtPintorDe(HWND hwnd, QRect* zona)
{
    for (auto i = Pinturas().rbegin(); i != Pinturas().rend(); ++i)
        if (i->hwnd == hwnd) {
            *zona = i->zona;
            return i->pintor;
        }
    return nullptr;
}

void PmQtConectarBoton(Ventana* v)
{
    HWND hwnd = v->hwnd;
    QObject::connect(static_cast<QPushButton*>(PmQtWidget(v)), &QPushButton::clicked, [hwnd] {
        if (Ventana* b = PmVentana(hwnd))
            WinPostMsg(b->dueno, WM_COMMAND, MPFROMSHORT(b->id), MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
    });
}

void PmQtConectarAccion(QObject* accion, HWND destino, USHORT id)
{
    QObject::connect(static_cast<QAction*>(accion), &QAction::triggered, [destino, id] {
        WinPostMsg(destino, WM_COMMAND, MPFROMSHORT(id), MPFROM2SHORT(CMDSRC_MENU, FALSE));
    });
}

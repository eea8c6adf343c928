// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard focus and repainting on the widgets. When no window is active (a
// headless run, a window manager that has not answered yet) the focus window
// is the one the newest window of the layer would give it to.
#include "platform/qt/qt.h"

#include <QApplication>

void PmQtAplicarFoco(Ventana* v)
{
    QWidget* arriba = PmQtWidget(v)->window();
    if (arriba->isVisible() && !arriba->isActiveWindow())
        PmQtActivarWidget(arriba);
    // The program moves the focus for the keyboard: Qt shows it as it does after Tab.
    arriba->setAttribute(Qt::WA_KeyboardFocusChange);
    PmQtWidget(v)->setFocus(Qt::OtherFocusReason);
}

HWND PmQtConsultarFoco()
{
    QWidget* f = QApplication::focusWidget();
    if (f == nullptr) {
        QWidget* activa = QApplication::activeModalWidget();
        if (activa == nullptr)
            activa = QApplication::activeWindow();
        if (activa != nullptr)
            f = activa->focusWidget();
    }
    if (f == nullptr) {
        std::vector<HWND> todas = PmTodas();
        for (auto i = todas.rbegin(); f == nullptr && i != todas.rend(); ++i)
            if (Ventana* v = PmVentana(*i); v->padre == HWND_DESKTOP && v->widget && PmQtWidget(v)->isVisible())
                f = PmQtWidget(v)->focusWidget();
    }
    Ventana* v = PmQtVentanaDeObjeto(f);
    return v != nullptr ? v->hwnd : NULLHANDLE;
}

void PmQtActualizar(Ventana* v, bool activar)
{
    // Switched on again, Qt repaints the widget itself.
    PmQtWidget(v)->setUpdatesEnabled(activar);
}

// Keyboard focus and repainting. The focus is Qt's; when no window is active
// (a headless run, a window manager that has not answered yet) the focus
// window is the one the newest window of the layer would give it to. A window
// not yet realised keeps the focus it was given, and switching its updates
// off or on, for when it is.
#include "platform/pm/interno.h"

#include <QApplication>

BOOL WinSetFocus(HWND, HWND hwnd)
{
    Ventana* v = PmVentana(hwnd);
    if (v == nullptr)
        return FALSE;
    // An unrealised window takes it when it is realised.
    if (Ventana* marco = PmMarcoDe(v))
        marco->foco = hwnd;
    if (v->widget)
        PmAplicarFoco(v);
    return TRUE;
}

void PmAplicarFoco(Ventana* v)
{
    QWidget* arriba = v->widget->window();
    if (arriba->isVisible() && !arriba->isActiveWindow())
        PmActivar(arriba);
    // The program moves the focus for the keyboard: Qt shows it as it does after Tab.
    arriba->setAttribute(Qt::WA_KeyboardFocusChange);
    v->widget->setFocus(Qt::OtherFocusReason);
}

HWND WinQueryFocus(HWND)
{
    if (!PmQtActivo())
        return NULLHANDLE;   // nothing is on the screen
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
            if (Ventana* v = PmVentana(*i); v->padre == HWND_DESKTOP && v->widget && v->widget->isVisible())
                f = v->widget->focusWidget();
    }
    Ventana* v = PmVentanaDeObjeto(f);
    return v != nullptr ? v->hwnd : NULLHANDLE;
}

BOOL WinEnableWindowUpdate(HWND hwnd, BOOL activar)
{
    Ventana* v = PmVentana(hwnd);
    if (v == nullptr)
        return FALSE;
    v->actualizar = activar != FALSE;
    if (!v->widget)
        return TRUE;
    if (activar && v->tipo == PM_LISTA)
        PmListaAlWidget(v);   // what changed meanwhile, in one go
    v->widget->setUpdatesEnabled(activar != FALSE);
    if (activar)
        v->widget->update();
    return TRUE;
}

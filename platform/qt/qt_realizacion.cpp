// SPDX-License-Identifier: GPL-3.0-or-later
// Realising: the Qt widgets of a window built from its entry, when it must
// first reach the screen (mapped, measured in its font, looked at by a test),
// so that a run that shows nothing never starts Qt. A top-level window is
// realised with everything it holds; a window created inside a realised one
// gets its widget at once. Each class builds its widget from the entry in
// its own file (its PmQtClase); what every widget takes afterwards (state
// set while it had none, geometry, stacking, visibility) is done here.
#include "platform/pm/marco.h"
#include "platform/qt/qt.h"

#include <QWidget>

#include <algorithm>

namespace {

// What the entry gathered while it had no widget.
void TomarEstado(Ventana* v)
{
    QWidget* w = PmQtWidget(v);
    if (v->estilo & WS_DISABLED)
        w->setEnabled(false);
    PmQtAlWidget(v);
    if (!v->fuente.empty() || v->colorFrente >= 0)
        PmQtPresentacion(v);
    if (!v->actualizar)
        w->setUpdatesEnabled(false);
}

// Siblings stack by their keys: the highest on top.
void Apilar(const std::vector<HWND>& hermanos)
{
    std::vector<Ventana*> orden;
    for (HWND h : hermanos)
        if (Ventana* v = PmVentana(h); v != nullptr && v->widget)
            orden.push_back(v);
    std::stable_sort(orden.begin(), orden.end(), [](Ventana* a, Ventana* b) { return a->orden < b->orden; });
    for (Ventana* v : orden)
        PmQtWidget(v)->raise();
}

}   // namespace

void PmQtAlWidget(Ventana* v)
{
    if (auto alWidget = PmQtClaseDe(v).alWidget)
        alWidget(v);
    // What its class has no use for is dropped: a list box shows no text.
    v->textoNuevo = false;
}

void PmQtDelWidget(Ventana* v, bool comoTecleado)
{
    if (auto delWidget = PmQtClaseDe(v).delWidget)
        delWidget(v, comoTecleado);
}

void PmQtNombrar(Ventana* v)
{
    std::vector<HWND> hijos = PmHijos(v->hwnd);
    for (HWND hijo : hijos)
        if (Ventana* c = PmVentana(hijo)) {
            if (auto enlazar = PmQtClaseDe(c).enlazar)
                enlazar(c);
            PmQtNombrar(c);
        }
    if (!hijos.empty())
        PmQtNombrarHijos(v->hwnd);
}

void PmQtCrearWidget(Ventana* v)
{
    if (v->widget)
        return;
    PmQtAsegurar();
    Ventana* vp = v->padre == HWND_DESKTOP ? nullptr : PmVentana(v->padre);
    QWidget* zona = vp != nullptr ? PmQtWidget(vp) : nullptr;
    QWidget* w = PmQtClaseDe(v).crear(v, zona);
    PmQtAsociarWidget(v, w);
    TomarEstado(v);
    PmQtGeometria(v);
    if (vp != nullptr) {
        if (v->orden < 0)
            w->lower();
        else
            w->raise();
        PmQtVisibilidad(v);
    }
}

void PmQtRealizarHijos(Ventana* v)
{
    HWND h = v->hwnd;
    std::vector<HWND> hijos = PmHijos(h);
    for (HWND hijo : hijos)
        if (Ventana* c = PmVentana(hijo); c != nullptr && !c->widget) {
            PmQtCrearWidget(c);
            PmQtRealizarHijos(c);
        }
    Apilar(hijos);
}

void PmQtRealizar(Ventana* v)
{
    Ventana* arriba = PmMarcoDe(v);
    if (arriba == nullptr || arriba->widget)
        return;
    HWND h = arriba->hwnd;
    PmQtCrearWidget(arriba);
    PmQtRealizarHijos(arriba);
    if ((arriba = PmVentana(h)) == nullptr)
        return;
    if (arriba->tipo == PM_MARCO && !PmEsDialogo(arriba))
        PmQtConstruirMenu(arriba);
    PmQtNombrar(arriba);
    if (Ventana* f = PmVentana(arriba->foco); f != nullptr && f->widget)
        PmQtAplicarFoco(f);
}

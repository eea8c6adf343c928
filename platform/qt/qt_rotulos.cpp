// SPDX-License-Identifier: GPL-3.0-or-later
// Accessible names: what a screen reader announces for each control. A text
// static is read as its text; a control without text of its own (entry
// field, spin button, list box, or a text static created empty, which shows
// a value the program writes into it) is read with its caption: the nearest
// text static on its left in the same row, else the nearest one above it in
// the same column, inside the same group box. A spin button without a caption
// is read by the text it was created with, which it never shows; a list box
// without one by its dialog's title. An icon is read by its description.
#include "platform/pm/estatico.h"
#include "platform/pm/giratorio.h"
#include "platform/pm/marco.h"
#include "platform/qt/qt.h"

namespace {

ULONG Clase(const Ventana* v)
{
    return v->estilo & 0x1F;
}

bool EsTexto(const Ventana* v)
{
    return v->tipo == PM_ESTATICO && Clase(v) == SS_TEXT;
}

bool EsCaja(const Ventana* v)
{
    return v->tipo == PM_ESTATICO && Clase(v) == SS_GROUPBOX;
}

bool EsRotulo(const Ventana* v)
{
    return EsTexto(v) && !PmEstaticoDe(v)->valor && !PmQtTextoSinMarca(v->texto).trimmed().isEmpty();
}

bool LeidoConRotulo(const Ventana* v)
{
    return v->tipo == PM_ENTRADA || v->tipo == PM_SPIN || v->tipo == PM_LISTA || (EsTexto(v) && PmEstaticoDe(v)->valor);
}

bool Contiene(const Ventana* caja, const Ventana* v)
{
    return v->x >= caja->x && v->y >= caja->y && v->x + v->cx <= caja->x + caja->cx
           && v->y + v->cy <= caja->y + caja->cy;
}

Ventana* CajaEntre(const Ventana* v, const std::vector<HWND>& hermanos)
{
    Ventana* mejor = nullptr;
    for (HWND h : hermanos) {
        Ventana* c = PmVentana(h);
        if (c != v && EsCaja(c) && Contiene(c, v) && (mejor == nullptr || c->cx * c->cy < mejor->cx * mejor->cy))
            mejor = c;
    }
    return mejor;
}

Ventana* RotuloEntre(const Ventana* c, const std::vector<HWND>& hermanos)
{
    if (!LeidoConRotulo(c))
        return nullptr;
    Ventana* caja = CajaEntre(c, hermanos);
    Ventana* izquierda = nullptr;
    Ventana* arriba = nullptr;
    for (HWND h : hermanos) {
        Ventana* l = PmVentana(h);
        if (l == c || !EsRotulo(l) || CajaEntre(l, hermanos) != caja)
            continue;
        bool mismaFila = l->y < c->y + c->cy && c->y < l->y + l->cy;
        bool mismaColumna = l->x < c->x + c->cx && c->x < l->x + l->cx;
        if (mismaFila && l->x + l->cx <= c->x && (izquierda == nullptr || l->x > izquierda->x))
            izquierda = l;
        if (mismaColumna && l->y >= c->y + c->cy && (arriba == nullptr || l->y < arriba->y))
            arriba = l;
    }
    return izquierda != nullptr ? izquierda : arriba;
}

QString Nombre(Ventana* c)
{
    QString propio = PmQtTextoSinMarca(c->texto);
    if (c->tipo == PM_ESTATICO && Clase(c) == SS_ICON)
        return PmQtDescripcionIcono(c);
    if (!LeidoConRotulo(c))
        return propio;
    Ventana* rotulo = RotuloEntre(c, PmHijos(c->padre));
    if (rotulo != nullptr) {
        QString r = PmQtTextoSinMarca(rotulo->texto);
        return c->tipo == PM_ESTATICO ? (r + QLatin1Char(' ') + propio).trimmed() : r;
    }
    if (const PmGiro* g = PmGiroDe(c))
        return PmQtTextoSinMarca(g->rotulo);
    if (c->tipo == PM_LISTA)
        if (Ventana* marco = PmMarcoDe(c); PmEsDialogo(marco))
            return PmQtTextoSinMarca(marco->texto);
    return c->tipo == PM_ESTATICO ? propio : QString();
}

}   // namespace

Ventana* PmQtCajaDe(Ventana* v)
{
    return v != nullptr ? CajaEntre(v, PmHijos(v->padre)) : nullptr;
}

bool PmQtEsRotuloDeValor(Ventana* l)
{
    if (l == nullptr || !EsRotulo(l))
        return false;
    std::vector<HWND> hermanos = PmHijos(l->padre);
    for (HWND h : hermanos)
        if (Ventana* c = PmVentana(h); EsTexto(c) && PmEstaticoDe(c)->valor && RotuloEntre(c, hermanos) == l)
            return true;
    return false;
}

void PmQtNombrarControl(Ventana* c)
{
    if (c != nullptr && c->widget)
        PmQtWidget(c)->setAccessibleName(Nombre(c));
}

void PmQtNombrarHijos(HWND padre)
{
    for (HWND h : PmHijos(padre))
        PmQtNombrarControl(PmVentana(h));
}

void PmQtNombrarTrasTitulo(HWND dialogo)
{
    // Of a dialog's controls only a list box is ever named by its title.
    for (HWND h : PmHijos(dialogo))
        if (Ventana* c = PmVentana(h); c != nullptr && c->tipo == PM_LISTA)
            PmQtNombrarControl(c);
}

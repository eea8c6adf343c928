// SPDX-License-Identifier: GPL-3.0-or-later
// List boxes (WC_LISTBOX). The entry keeps the items in the program's own
// code page 850, so what LM_QUERYITEMTEXT returns is exactly what was
// inserted, with or without a widget. A realised list's changes are noted
// for its widget, which takes them at once; while the list's updates are off
// they wait and go to it in one go when they are switched on again (after
// an emptying, as one fill of the widget's items).
#include "platform/pm/lista.h"
#include "platform/pm/controlador.h"

namespace {

// The change goes to the widget now, or waits while updates are off.
void Cambiar(Ventana* v, bool insertar, int indice)
{
    if (!v->widget)
        return;
    PmLista* l = PmListaDe(v);
    if (l->items.empty()) {
        // Whatever waited is moot: the widget is emptied and filled anew.
        l->pendientes.clear();
        l->vaciada = true;
    } else if (!l->vaciada) {
        l->pendientes.push_back({insertar, indice, insertar ? l->items[static_cast<std::size_t>(indice)] : ""});
    }
    if (v->actualizar)
        PmElControlador()->alWidget(v);
}

}   // namespace

MRESULT PmListaProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    Ventana* v = PmVentana(hwnd);
    if (v == nullptr)
        return MRFROMLONG(0);
    std::deque<std::string>& items = PmListaDe(v)->items;
    int cantidad = static_cast<int>(items.size());
    switch (msg) {
    case LM_INSERTITEM: {
        int indice = static_cast<SHORT>(SHORT1FROMMP(mp1));
        if (indice < 0 || indice > cantidad)
            indice = cantidad;   // LIT_END and the sorting codes append
        const char* texto = static_cast<const char*>(PVOIDFROMMP(mp2));
        items.insert(items.begin() + indice, texto != nullptr ? texto : "");
        Cambiar(v, true, indice);
        return MRFROMLONG(indice);
    }
    case LM_DELETEITEM: {
        int indice = static_cast<SHORT>(SHORT1FROMMP(mp1));
        if (indice >= 0 && indice < cantidad) {
            items.erase(items.begin() + indice);
            Cambiar(v, false, indice);
        }
        return MRFROMLONG(items.size());
    }
    case LM_DELETEALL:
        items.clear();
        Cambiar(v, false, 0);
        return MRFROMLONG(TRUE);
    case LM_QUERYITEMCOUNT: return MRFROMLONG(cantidad);
    case LM_QUERYITEMTEXT: {
        int indice = static_cast<SHORT>(SHORT1FROMMP(mp1));
        LONG tam = SHORT2FROMMP(mp1);
        PSZ destino = static_cast<PSZ>(PVOIDFROMMP(mp2));
        static const std::string vacio;
        const std::string& s = indice >= 0 && indice < cantidad ? items[static_cast<std::size_t>(indice)] : vacio;
        return MRFROMLONG(PmCopiarAcotado(s, tam, destino));
    }
    case WM_CHAR:
        return PmPasarAlDueno(hwnd, msg, mp1, mp2);
    default:
        return MRFROMLONG(0);
    }
}

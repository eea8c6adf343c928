// The window table: every handle names one entry, backed by one Qt widget.
// Handles are numbers that are never used twice, so a stale handle is simply
// unknown. Also the class register, window creation and destruction, and the
// queries of relations (parent, owner, child by id).
#include "platform/pm/accesible.h"
#include "platform/pm/interno.h"

#include <QHash>

#include <cstring>
#include <map>

const PCSZ WC_FRAME = "PmMarco";
const PCSZ WC_BUTTON = "PmBoton";
const PCSZ WC_STATIC = "PmEstatico";
const PCSZ WC_ENTRYFIELD = "PmEntrada";
const PCSZ WC_SPINBUTTON = "PmSpin";
const PCSZ WC_LISTBOX = "PmLista";

namespace {

struct Tabla {
    std::map<HWND, Ventana*> ventanas;            // ordered by handle: creation order
    QHash<const QObject*, HWND> porWidget;
    std::map<std::string, PFNWP> clases;
    HWND proximo = 0x100;                          // below it: HWND_DESKTOP, HWND_TOP...
};

Tabla& LaTabla()
{
    static Tabla t;
    return t;
}

} // namespace

Ventana* PmVentana(HWND hwnd)
{
    auto i = LaTabla().ventanas.find(hwnd);
    return i == LaTabla().ventanas.end() ? nullptr : i->second;
}

Ventana* PmNuevaVentana(PmTipo tipo)
{
    Ventana* v = new Ventana;
    v->hwnd = LaTabla().proximo++;
    v->tipo = tipo;
    LaTabla().ventanas[v->hwnd] = v;
    return v;
}

void PmAsociarWidget(Ventana* v, QWidget* w)
{
    v->widget = w;
    LaTabla().porWidget.insert(w, v->hwnd);
}

void PmOlvidarVentana(HWND hwnd)
{
    Ventana* v = PmVentana(hwnd);
    if (v == nullptr)
        return;
    if (v->widget)
        LaTabla().porWidget.remove(v->widget.data());
    LaTabla().ventanas.erase(hwnd);
    delete v;
}

Ventana* PmVentanaDeObjeto(const QObject* o)
{
    while (o != nullptr) {
        auto i = LaTabla().porWidget.constFind(o);
        if (i != LaTabla().porWidget.constEnd())
            return PmVentana(i.value());
        if (o->isWidgetType() && static_cast<const QWidget*>(o)->isWindow())
            return nullptr;
        o = o->parent();
    }
    return nullptr;
}

std::vector<HWND> PmHijos(HWND padre)
{
    std::vector<HWND> r;
    for (auto& [h, v] : LaTabla().ventanas)
        if (v->padre == padre)
            r.push_back(h);
    return r;
}

std::vector<HWND> PmTodas()
{
    std::vector<HWND> r;
    for (auto& par : LaTabla().ventanas)
        r.push_back(par.first);
    return r;
}

Ventana* PmMarcoDe(Ventana* v)
{
    while (v != nullptr && v->padre != HWND_DESKTOP)
        v = PmVentana(v->padre);
    return v;
}

QWidget* PmZonaHijos(Ventana* v)
{
    return v->widget.data();
}

bool PmMismaClase(PCSZ a, PCSZ b)
{
    return a != nullptr && b != nullptr && std::strcmp(a, b) == 0;
}

PFNWP PmProcDeClase(PCSZ clase)
{
    if (clase == nullptr)
        return nullptr;
    auto i = LaTabla().clases.find(clase);
    return i == LaTabla().clases.end() ? nullptr : i->second;
}

BOOL WinRegisterClass(HAB, PCSZ clase, PFNWP proc, ULONG, ULONG)
{
    if (clase == nullptr || proc == nullptr)
        return FALSE;
    LaTabla().clases[clase] = proc;
    return TRUE;
}

BOOL WinIsWindow(HAB, HWND hwnd)
{
    return PmVentana(hwnd) != nullptr;
}

HWND WinQueryWindow(HWND hwnd, LONG cual)
{
    Ventana* v = PmVentana(hwnd);
    if (v == nullptr)
        return NULLHANDLE;
    switch (cual) {
    case QW_PARENT:
        return v->padre;
    case QW_OWNER:
        return v->dueno;
    default:
        return NULLHANDLE;
    }
}

HWND WinWindowFromID(HWND padre, ULONG id)
{
    Ventana* vp = PmVentana(padre);
    if (vp == nullptr)
        return NULLHANDLE;
    if (vp->cliente != 0 && id == FID_CLIENT)
        return vp->cliente;
    for (HWND h : PmHijos(padre))
        if (PmVentana(h)->id == id)
            return h;
    // A standard frame's controls live in its client.
    if (vp->cliente != 0)
        return WinWindowFromID(vp->cliente, id);
    return NULLHANDLE;
}

HWND WinCreateWindow(HWND padre, PCSZ clase, PCSZ texto, ULONG estilo, LONG x, LONG y, LONG cx, LONG cy,
                     HWND dueno, HWND detras, ULONG id, void* datos, void*)
{
    PmAsegurarQt();
    Ventana* vp = padre == HWND_DESKTOP ? nullptr : PmVentana(padre);
    if (padre != HWND_DESKTOP && vp == nullptr)
        return NULLHANDLE;

    struct Integrada {
        PCSZ clase;
        PmTipo tipo;
        PFNWP proc;
        QWidget* (*crear)(Ventana*, QWidget*);
    };
    static const Integrada integradas[] = {
        {WC_BUTTON, PM_BOTON, BotonProc, PmCrearBoton},
        {WC_STATIC, PM_ESTATICO, EstaticoProc, PmCrearEstatico},
        {WC_LISTBOX, PM_LISTA, ListaProc, PmCrearLista},
        {WC_ENTRYFIELD, PM_ENTRADA, EntradaProc, PmCrearEntrada},
        {WC_SPINBUTTON, PM_SPIN, SpinProc, PmCrearSpin},
        {WC_FRAME, PM_MARCO, FrameProc, nullptr},
    };
    const Integrada* clase_ = nullptr;
    for (const Integrada& i : integradas)
        if (PmMismaClase(i.clase, clase))
            clase_ = &i;
    PFNWP proc = clase_ != nullptr ? clase_->proc : PmProcDeClase(clase);
    if (proc == nullptr)
        return NULLHANDLE;

    Ventana* v = PmNuevaVentana(clase_ != nullptr ? clase_->tipo : PM_CLIENTE);
    v->clase = clase;
    v->proc = proc;
    v->padre = padre;
    v->dueno = dueno;
    v->id = id;
    v->estilo = estilo;
    v->texto = texto != nullptr ? texto : "";
    v->x = x;
    v->y = y;
    v->cx = cx;
    v->cy = cy;
    v->cxAvisado = cx;
    v->cyAvisado = cy;

    QWidget* zona = vp != nullptr ? PmZonaHijos(vp) : nullptr;
    QWidget* w = nullptr;
    if (clase_ != nullptr && clase_->crear != nullptr) {
        w = clase_->crear(v, zona);
    } else {
        w = new VentanaPm(zona, zona == nullptr ? Qt::Window : Qt::Widget);
        w->setAccessibleName(PmTextoSinMarca(v->texto));
        if (zona == nullptr)
            w->setWindowTitle(PmDe850(v->texto));
    }
    PmAsociarWidget(v, w);
    if (v->tipo == PM_ESTATICO && (v->estilo & SS_AUTOSIZE))
        PmEstaticoAutoTamano(v);
    if (estilo & WS_DISABLED)
        w->setEnabled(false);
    PmAplicarGeometria(v);
    if (detras == HWND_BOTTOM)
        w->lower();
    else
        w->raise();   // HWND_TOP, and the newest sibling lies on top anyway
    PmAplicarVisibilidad(v);
    HWND h = v->hwnd;
    if (v->tipo == PM_CLIENTE)
        WinSendMsg(h, WM_CREATE, MPFROMP(datos), MPVOID);
    return PmVentana(h) != nullptr ? h : NULLHANDLE;
}

BOOL WinDestroyWindow(HWND hwnd)
{
    Ventana* v = PmVentana(hwnd);
    if (v == nullptr)
        return FALSE;
    if (v->tipo == PM_CLIENTE || v->tipo == PM_MARCO)
        WinSendMsg(hwnd, WM_DESTROY, MPVOID, MPVOID);
    std::vector<HWND> hijos = PmHijos(hwnd);
    for (auto i = hijos.rbegin(); i != hijos.rend(); ++i)
        WinDestroyWindow(*i);
    v = PmVentana(hwnd);   // WM_DESTROY may have gone further
    if (v == nullptr)
        return TRUE;
    QPointer<QWidget> w = v->widget;
    PmOlvidarVentana(hwnd);
    delete w.data();
    PmObservadores.modalCerrada(hwnd);
    PmDespertar();
    return TRUE;
}

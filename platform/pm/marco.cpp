// The standard frame: a top-level window with the frame controls its FCF_*
// ask for (title bar, system menu, minimize button, dialog or sizing border),
// its menu bar, accelerator table and icon from the resources, and a client of
// a registered class below the menu bar. The frame's procedure hands commands,
// keys and closing on to the client. Its widget, menu bar and icon are built
// when it is realised; the menu bar's height is known from then on.
#include "platform/pm/accesible.h"
#include "platform/pm/interno.h"

#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>

#include <algorithm>

namespace {

// "~Guardar\tAlt+G": the item reads "Guardar" and Alt+G is its key, shown in
// the menu's key column and told to screen readers. The frame's accelerator
// table does the work of the key, so it is never a live Qt shortcut.
QAction* Item(QAction* a, const char* texto)
{
    std::string s = texto != nullptr ? texto : "";
    std::size_t tab = s.find('\t');
    a->setText(PmTextoMnemonico(s.substr(0, tab)));
    if (tab != std::string::npos) {
        a->setShortcut(QKeySequence::fromString(PmDe850(s.substr(tab + 1)), QKeySequence::PortableText));
        a->setShortcutContext(Qt::WidgetShortcut);
    }
    return a;
}

// Builds the menu bar; returns its height.
int ConstruirMenu(QWidget* marco, const MENU_RC* m, HWND destino)
{
    auto* barra = new QMenuBar(marco);
    barra->setNativeMenuBar(false);
    QMenu* actual = nullptr;
    for (int i = 0; i < m->cantidad; i++) {
        const MENUITEM_RC& it = m->items[i];
        if (it.nivel == 0) {
            if (it.estilo & MIS_SUBMENU) {
                actual = barra->addMenu(QString());
                Item(actual->menuAction(), it.texto);
            } else {
                actual = nullptr;
                PmConectarAccion(Item(barra->addAction(QString()), it.texto), destino, it.id);
            }
        } else if (actual != nullptr) {
            if (it.estilo & MIS_SEPARATOR) {
                actual->addSeparator();
                continue;
            }
            QAction* a = Item(actual->addAction(QString()), it.texto);
            a->setEnabled(!(it.atributo & MIA_DISABLED));
            PmConectarAccion(a, destino, it.id);
        }
    }
    return barra->sizeHint().height();
}

}   // namespace

Qt::WindowFlags PmBanderasMarco(ULONG fcf, bool dialogo)
{
    // A dialog without its own window-list entry stays with its owner's frame.
    Qt::WindowFlags f = dialogo && !(fcf & FCF_TASKLIST) ? Qt::Dialog : Qt::Window;
    f |= Qt::CustomizeWindowHint;
    if (fcf & FCF_TITLEBAR)
        f |= Qt::WindowTitleHint;
    if (fcf & FCF_SYSMENU)
        f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (fcf & FCF_MINBUTTON)
        f |= Qt::WindowMinimizeButtonHint;
    if (fcf & FCF_MAXBUTTON)
        f |= Qt::WindowMaximizeButtonHint;
    return f;
}

void PmAplicarBorde(Ventana* v)
{
    bool redimensionable = v->dialogo ? (v->estilo & FS_SIZEBORDER) != 0 : (v->controles & FCF_SIZEBORDER) != 0;
    if (redimensionable) {
        v->widget->setMinimumSize(1, 1);
        v->widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else if (v->cx > 0 && v->cy > 0) {
        v->widget->setFixedSize(v->cx, v->cy);
    }
}

QIcon PmIcono(const ICONO_RC* icono)
{
    QImage imagen(32, 32, QImage::Format_ARGB32);
    imagen.fill(Qt::transparent);
    for (int fila = 0; fila < 32 && icono->filas != nullptr; fila++) {
        const char* f = icono->filas[fila];
        for (int col = 0; f != nullptr && col < 32 && f[col] != '\0'; col++)
            for (int k = 0; k < icono->colores; k++)
                if (f[col] != ' ' && icono->paleta[k].clave == f[col])
                    imagen.setPixel(col, fila, 0xFF000000u | icono->paleta[k].rgb);
    }
    // For 200 % and 400 % screens the picture is drawn anew at 64 and 128
    // pixels rather than stretched, which would blur or double it.
    QIcon r(QPixmap::fromImage(imagen));
    for (QImage mayor = imagen; mayor.width() < 128;) {
        mayor = PmAmpliarDibujo(mayor);
        r.addPixmap(QPixmap::fromImage(mayor));
    }
    return r;
}

HWND PmCreateStdWindow(const RECURSOS_RC* programa, HWND, ULONG estiloFrame, ULONG* controles, PCSZ clase, PCSZ titulo,
                       ULONG estiloCliente, HMODULE modulo, ULONG id, HWND* cliente)
{
    PmRegistrarPrograma(programa);
    ULONG fcf = controles != nullptr ? *controles : 0;
    Ventana* f = PmNuevaVentana(PM_MARCO);
    HWND hwnd = f->hwnd;
    f->clase = WC_FRAME;
    f->proc = FrameProc;
    f->padre = HWND_DESKTOP;
    f->id = id;
    f->estilo = estiloFrame;
    f->texto = titulo != nullptr ? titulo : "";
    f->controles = fcf;
    f->modulo = modulo;
    f->orden = PmOrdenArriba();
    if (fcf & FCF_SHELLPOSITION) {
        f->cx = PmAnchoPantalla() / 2;
        f->cy = PmAltoPantalla() / 2;
        f->x = (PmAnchoPantalla() - f->cx) / 2;
        f->y = (PmAltoPantalla() - f->cy) / 2;
    }
    f->cxAvisado = f->cx;
    f->cyAvisado = f->cy;
    if (fcf & FCF_ICON)
        f->icono = PmIconoRecurso(modulo, id);
    if (fcf & FCF_ACCELTABLE)
        f->teclas = PmTeclasRecurso(modulo, id);
    if (fcf & FCF_MENU)
        f->menu = PmMenuRecurso(modulo, id);
    f->altoMenu = f->menu != nullptr ? -1 : 0;   // measured when the bar is built

    HWND hc = NULLHANDLE;
    if (PmProcDeClase(clase) != nullptr)
        hc = WinCreateWindow(hwnd, clase, "", estiloCliente | WS_VISIBLE, 0, 0, 0, 0, hwnd, HWND_TOP, FID_CLIENT,
                             nullptr, nullptr);
    if ((f = PmVentana(hwnd)) == nullptr)
        return NULLHANDLE;
    f->cliente = hc;
    if (Ventana* c = PmVentana(hc)) {
        c->cx = c->cxAvisado = f->cx;
        c->cy = c->cyAvisado = f->cy > 0 ? std::max<LONG>(f->cy - PmAltoMenu(f), 0) : 0;
    }
    PmAplicarGeometria(f);
    PmAplicarVisibilidad(f);
    if (cliente != nullptr)
        *cliente = hc;
    return hwnd;
}

QWidget* PmCrearMarco(Ventana* f)
{
    auto* w = new VentanaPm(nullptr, PmBanderasMarco(f->controles, false));
    w->setWindowTitle(PmDe850(f->texto));
    w->setAccessibleName(PmTextoSinMarca(f->texto));
    if (f->icono != nullptr)
        w->setWindowIcon(PmIcono(f->icono));
    return w;
}

void PmConstruirMenu(Ventana* f)
{
    if (f->menu == nullptr || !f->widget || f->widget->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    f->altoMenu = ConstruirMenu(f->widget, f->menu, f->cliente != NULLHANDLE ? f->cliente : f->hwnd);
    PmAplicarGeometria(f);
}

// A standard frame passes what its client decides on to the client.
MRESULT FrameProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    Ventana* v = PmVentana(hwnd);
    if (v == nullptr)
        return MRFROMLONG(0);
    switch (msg) {
    case WM_COMMAND:
    case WM_CHAR:
    case WM_CLOSE:
        if (v->cliente != NULLHANDLE)
            return WinSendMsg(v->cliente, msg, mp1, mp2);
        return WinDefWindowProc(hwnd, msg, mp1, mp2);
    default: return MRFROMLONG(0);
    }
}

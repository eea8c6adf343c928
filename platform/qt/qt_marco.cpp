// SPDX-License-Identifier: GPL-3.0-or-later
// The frames' widgets: a dialog's, modal; the standard frame's, with the
// frame controls its FCF_* ask for (title bar, system menu, minimize button,
// dialog or sizing border), its menu bar and its icon, built when it is
// realised; the menu bar's height is known from then on.
#include "platform/pm/marco.h"
#include "platform/qt/qt_accesible.h"
#include "platform/qt/qt_estado.h"
#include "platform/qt/qt_titulo.h"

#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>

#include <algorithm>
#include <map>

namespace {

// "~Guardar\tAlt+G": the item reads "Guardar" and Alt+G is its key, shown in
// the menu's key column and told to screen readers. The frame's accelerator
// table does the work of the key, so it is never a live Qt shortcut.
QAction* Item(QAction* a, const char* texto)
{
    std::string s = texto != nullptr ? texto : "";
    std::size_t tab = s.find('\t');
    a->setText(PmQtTextoMnemonico(s.substr(0, tab)));
    if (tab != std::string::npos) {
        a->setShortcut(QKeySequence::fromString(PmQtDe850(s.substr(tab + 1)), QKeySequence::PortableText));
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
                PmQtConectarAccion(Item(barra->addAction(QString()), it.texto), destino, it.id);
            }
        } else if (actual != nullptr) {
            if (it.estilo & MIS_SEPARATOR) {
                actual->addSeparator();
                continue;
            }
            QAction* a = Item(actual->addAction(QString()), it.texto);
            a->setEnabled(!(it.atributo & MIA_DISABLED));
            PmQtConectarAccion(a, destino, it.id);
        }
    }
    return barra->sizeHint().height();
}

}   // namespace

Qt::WindowFlags PmQtBanderasMarco(ULONG fcf, bool dialogo)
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

void PmQtAplicarBorde(Ventana* v)
{
    bool redimensionable = PmEsDialogo(v) ? (v->estilo & FS_SIZEBORDER) != 0 : (PmControlesDe(v) & FCF_SIZEBORDER) != 0;
    if (redimensionable) {
        PmQtWidget(v)->setMinimumSize(1, 1);
        PmQtWidget(v)->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else if (v->cx > 0 && v->cy > 0) {
        PmQtWidget(v)->setFixedSize(v->cx, v->cy);
    }
}

namespace {

QIcon Dibujar(const ICONO_RC* icono)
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
        mayor = PmQtAmpliarDibujo(mayor);
        r.addPixmap(QPixmap::fromImage(mayor));
    }
    return r;
}

}   // namespace

QIcon PmQtIcono(const ICONO_RC* icono)
{
    std::map<const ICONO_RC*, QIcon>& dibujados = PmQtElEstado().iconos;
    auto i = dibujados.find(icono);
    if (i == dibujados.end())
        i = dibujados.emplace(icono, Dibujar(icono)).first;
    return i->second;
}

void PmQtConstruirMenu(Ventana* f)
{
    PmDatosMarco* m = PmDatosMarcoDe(f);
    if (m == nullptr || m->menu == nullptr || !f->widget
        || PmQtWidget(f)->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    m->altoMenu = ConstruirMenu(PmQtWidget(f), m->menu, m->cliente != NULLHANDLE ? m->cliente : f->hwnd);
    PmQtGeometria(f);
}

namespace {

QWidget* Crear(Ventana* v, QWidget*)
{
    const PmDatosMarco* m = PmDatosMarcoDe(v);
    if (m->dialogo)
        PmQtAnchoParaTitulo(v);
    auto* w = new PmQtVentana(nullptr, PmQtBanderasMarco(m->controles, m->dialogo));
    if (m->dialogo)
        w->setWindowModality(Qt::ApplicationModal);
    PmQtTitular(v, w);
    if (m->icono != nullptr)
        w->setWindowIcon(PmQtIcono(m->icono));
    return w;
}

// A dialog's list box is read by its title, and the title is announced.
void AlWidget(Ventana* v)
{
    if (!v->textoNuevo)
        return;
    PmQtTitular(v, PmQtWidget(v));
    if (PmEsDialogo(v)) {
        PmQtNombrarTrasTitulo(v->hwnd);
        PmQtAvisarCambio(v);
    }
}

}   // namespace

extern const PmQtClase PmQtClaseMarco = {.crear = Crear, .alWidget = AlWidget};

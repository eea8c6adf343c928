// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit half's own state, all of it in one place: which entry each Qt
// object stands for (qt_objetos.cpp), the paint events and the presentation
// spaces in progress (qt_adaptador.cpp, qt_pintura.cpp), the nested waits
// (qt_mensajes.cpp) and the icons drawn (qt_marco.cpp). It lives as long as the
// QApplication, never destroyed: it is emptied as the windows, paint events
// and waits it records end, and put back by PmQtReiniciar, which the
// core's reset (PmReiniciarEstado) calls once it has destroyed every window.
#pragma once

#include "platform/qt/qt.h"

#include <QHash>
#include <QIcon>
#include <QRect>

#include <map>
#include <vector>

class QEventLoop;

struct PmQtEstado {
    QHash<const QObject*, HWND> porObjeto;   // the entry a widget stands for
    struct Pintura {
        HWND hwnd;
        QPainter* pintor;
        QRect zona;
    };
    std::vector<Pintura> pinturas;   // paint events in progress, innermost last
    struct Espacio {
        HWND hwnd;
        QPainter* pintor;
    };
    std::map<HPS, Espacio> espacios;   // presentation spaces in use
    HPS proximoEspacio = 1;
    std::vector<QEventLoop*> esperas;          // nested waits, innermost last
    std::map<const ICONO_RC*, QIcon> iconos;   // drawn once: the application, its frames and icon statics share them
};

PmQtEstado& PmQtElEstado();

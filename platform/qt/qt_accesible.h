// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt classes behind the layer's own windows and push buttons. Their class
// names tell the accessibility factory (qt_accesible.cpp) which widgets are the
// layer's from the moment they are made, before the window table knows them.
#pragma once

#include <QPointer>
#include <QPushButton>
#include <QWidget>

// Frames, dialogs and windows of registered classes.
class PmQtVentana : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

class PmQtBoton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;
};

// A top-level window's announcer (qt_avisos.cpp): no widget, a notification on
// the accessibility bus, whose text a screen reader speaks each time it shows.
class PmQtAviso : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    QString texto;            // what it says
    bool pendiente = false;   // an announcement waits for the loop to be idle
    bool titulo = false;      // what changed since the last one
    bool valores = false;
    QPointer<QWidget> lista;   // a list refilled
};

// Installs the factory; once, when the QApplication is made.
void PmQtInstalarAccesibilidad();

// The Qt classes behind the layer's own windows and push buttons. Their class
// names tell the accessibility factory (accesible.cpp) which widgets are the
// layer's from the moment they are made, before the window table knows them.
#pragma once

#include <QPushButton>
#include <QWidget>

// Frames, dialogs and windows of registered classes.
class VentanaPm : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

class BotonPm : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;
};

// Installs the factory; once, when the QApplication is made.
void PmInstalarAccesibilidad();

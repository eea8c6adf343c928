// SPDX-License-Identifier: GPL-3.0-or-later
// Floor of the main window: a bare QMainWindow of the same size with the same
// menu bar, five buttons, two group boxes and ten labels, shown until the
// process is ended.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

// Builds the whole window in main from short string lists walked in order. No action or button is
// connected to a slot, so choosing one runs no code here. The controls sit at fixed coordinates
// inside one central widget, without a layout, and the event loop starts once the window is sized
// and shown.
int main(int argc, char* argv[])
{
    QApplication aplicacion(argc, argv);
    QMainWindow ventana;
    ventana.setWindowTitle(QStringLiteral("Zevizovozi - Festin.AGD"));
    QMenu* archivo = ventana.menuBar()->addMenu(QStringLiteral("&Archivo"));
    // An empty string stands for a separator. Qt shows what follows the tab in the shortcut
    // column, but that text registers no key.
    for (const char* t : {"&Nuevo", "&Abrir", "", "&Guardar\tAlt+G", "Guardar &Como...", "",
                          "&Información del Producto", "", "&Salir\tF3"})
        if (*t == '\0')
            archivo->addSeparator();
        else
            archivo->addAction(QString::fromUtf8(t));
    QMenu* informes = ventana.menuBar()->addMenu(QStringLiteral("&Zevizovozi"));
    for (const char* t :
         {"del &Dia\tCtrl+D", "de la &Semana\tCtrl+S", "del &Mes\tCtrl+M", "de los &Proximos dias\tCtrl+P"})
        informes->addAction(QString::fromUtf8(t));
    // Has no parent until setCentralWidget hands it to the window, which then owns it and, through
    // it, the buttons, boxes and labels.
    auto* centro = new QWidget;
    int x = 10;
    for (const char* t : {"&Editar", "&Nueva", "&Borrar", "&Anterior", "&Siguiente"}) {
        auto* b = new QPushButton(QString::fromUtf8(t), centro);
        b->setGeometry(x, 10, 100, 25);
        // 100 wide plus a gap of 20: the buttons start at 10, 130, 250, 370 and 490.
        x += 120;
    }
    (new QGroupBox(QStringLiteral("Resumen"), centro))->setGeometry(10, 50, 230, 200);
    (new QGroupBox(QStringLiteral("Ficha"), centro))->setGeometry(250, 50, 380, 200);
    int y = 80;
    for (const char* t : {"Nombres:", "Ana", "Apellidos:", "Sur", "Nacimiento:", "05/03/1960", "Edad:", "36",
                          "Actual/Total", "001/452"}) {
        (new QLabel(QString::fromUtf8(t), centro))->move(y < 230 ? 270 : 30, y < 230 ? y : y - 150);
        y += 16;
    }
    ventana.setCentralWidget(centro);
    ventana.resize(640, 341);
    ventana.show();
    return aplicacion.exec();
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Floor of a report window: a bare QDialog of the same size with a
// QListWidget of the lines read from a file (UTF-8, one a line) and a button,
// shown until the process is ended.
//   suelo_dialogo <file of lines>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QApplication aplicacion(argc, argv);
    QDialog dialogo;
    dialogo.setWindowTitle(QStringLiteral("Zevizovozi entre los días"));
    auto* lista = new QListWidget(&dialogo);
    lista->setGeometry(9, 13, 462, 78);
    QFile archivo(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
    if (archivo.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream lineas(&archivo);
        while (!lineas.atEnd())
            lista->addItem(lineas.readLine());
    }
    (new QPushButton(QStringLiteral("&Cerrar"), &dialogo))->setGeometry(201, 99, 76, 23);
    dialogo.resize(480, 133);
    dialogo.show();
    return aplicacion.exec();
}

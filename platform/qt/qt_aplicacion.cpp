// SPDX-License-Identifier: GPL-3.0-or-later
// The QApplication, made on the first call that needs it (something must
// reach the screen, or a size only Qt knows is asked) and never destroyed;
// what it measures.
#include "platform/qt/qt.h"
#include "platform/qt/qt_accesible.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTranslator>

void PmQtAsegurar()
{
    if (QApplication::instance() != nullptr)
        return;
    PmQtExigirPantalla();
    static int argc = 1;
    static char nombre[] = "Festin";
    static char* argv[] = {nombre, nullptr};
    new QApplication(argc, argv);   // lives for the whole run, on purpose
    // The application id ties the windows to the desktop entry: the X11
    // class (StartupWMClass) and the Wayland app id.
    QApplication::setApplicationName(ZEVIZOVOZI_ID);
    QGuiApplication::setDesktopFileName(ZEVIZOVOZI_ID);
    // The program speaks Spanish whatever the desktop's language: so do
    // Qt's own dialogs (the file dialog) when their translation is installed.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    static QTranslator traduccion;
    if (traduccion.load(QLocale(QLocale::Spanish), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&traduccion);
    PmQtInstalarAdaptador();
    PmQtInstalarAccesibilidad();
    if (const ICONO_RC* icono = PmIconoRecurso(NULLHANDLE, 1))
        QApplication::setWindowIcon(PmQtIcono(icono));
}

void PmQtPantalla(LONG* cx, LONG* cy)
{
    QScreen* s = QGuiApplication::primaryScreen();
    *cx = s != nullptr ? s->geometry().width() : 640;
    *cy = s != nullptr ? s->geometry().height() : 480;
}

void PmQtBase(LONG* cx, LONG* cy)
{
    QFontMetrics fm(QApplication::font());
    *cx = fm.averageCharWidth();
    *cy = fm.height();
}

bool PmQtActivo()
{
    return QCoreApplication::instance() != nullptr;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The file dialog: its title, button, starting directory (the current one of
// the drive named) and pattern (letter case aside); the chosen file comes back
// fully qualified in drive form, in code page 850, a folder without a form on
// C: being a drive of its own; a file name without a code page 850 form is
// refused with a message and counts as cancelled.
#include "platform/auto/pmauto.h"
#include "platform/cp850.h"
#include "platform/os/os_interno.h"
#include "platform/pm/pm.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QStyleOptionViewItem>
#include <QTreeView>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>

namespace {

// The user of this test program writes dates the German way, while the
// program speaks Spanish: the dialog's dates are to follow the user. Set
// before Qt reads the locale.
const bool UsuarioAleman = [] {
    unsetenv("LC_ALL");
    return setenv("LC_TIME", "de_DE.UTF-8", 1) == 0;
}();

// The dialog's detailed view of the files, once it shows dir's files.
QTreeView* VistaDetallada()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            if (auto* v = w->findChild<QTreeView*>(QStringLiteral("treeView")))
                return v;
    return nullptr;
}

class PmArchivo : public ::testing::Test {
protected:
    std::string dir;
    FILEDLG f;
    void SetUp() override
    {
        WinInitialize(0);
        PmAutoIniciar(3000);
        char plantilla[] = "/tmp/pmarchivoXXXXXX";
        dir = mkdtemp(plantilla);
        std::ofstream(dir + "/chico.agd") << "x";
        std::ofstream(dir + "/otro.txt") << "x";
        ASSERT_TRUE(OsCambiarUnidad(2));
        std::string relativo = "\\";
        relativo.append(dir, 1);
        ASSERT_TRUE(OsCambiarDirectorio(relativo.c_str()));
        std::memset(&f, 0, sizeof f);
        f.cbSize = sizeof f;
        f.fl = FDS_CENTER | FDS_OPEN_DIALOG;
        f.pszTitle = const_cast<PSZ>("Abrir Archivo...");
        f.pszOKButton = const_cast<PSZ>("Abrir");
        f.pszIDrive = const_cast<PSZ>("C:");
        std::strcpy(f.szFullFile, "*.AGD");
    }
    void TearDown() override
    {
        std::filesystem::remove_all(dir);
        EXPECT_EQ(PmAutoPasosPendientes(), 0);
        EXPECT_TRUE(PmAutoInesperadas().empty());
        EXPECT_TRUE(PmAutoVentanasAbiertas().empty());
    }
    std::string Forma(const std::string& host)
    {
        std::string r = "C:" + host;
        for (char& c : r)
            if (c == '/')
                c = '\\';
        return r;
    }
};

TEST_F(PmArchivo, TheDialogShowsTitleButtonDirectoryAndPattern)
{
    PmAutoCuandoAbra([this](HWND d) {
        EXPECT_EQ(PmAutoArchivoTitulo(d), "Abrir Archivo...");
        EXPECT_EQ(PmAutoArchivoBoton(d), "Abrir");
        EXPECT_EQ(PmAutoArchivoDirectorio(d), dir);
        EXPECT_EQ(PmAutoArchivoFiltro(d), "*.AGD");
        PmAutoResponderArchivo(d, nullptr);
    });
    EXPECT_NE(WinFileDlg(HWND_DESKTOP, HWND_DESKTOP, &f), NULLHANDLE);
    EXPECT_EQ(f.lReturn, DID_CANCEL);
}

TEST_F(PmArchivo, ThePatternMatchesWhateverTheLetterCase)
{
    QStringList mostrados;
    int vueltas = 0;
    std::function<void(HWND)> mirar = [&](HWND d) {
        QFileSystemModel* modelo = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                if (auto* m = w->findChild<QFileSystemModel*>())
                    modelo = m;
        // The directory is read in the background: look again until it is there.
        QModelIndex raiz = modelo != nullptr ? modelo->index(QString::fromStdString(dir)) : QModelIndex();
        if ((!raiz.isValid() || modelo->rowCount(raiz) == 0) && ++vueltas < 300) {
            PmAutoEnReposo(mirar);
            return;
        }
        for (int i = 0; raiz.isValid() && i < modelo->rowCount(raiz); i++)
            mostrados << modelo->index(i, 0, raiz).data().toString();
        PmAutoResponderArchivo(d, nullptr);
    };
    PmAutoCuandoAbra(mirar);
    WinFileDlg(HWND_DESKTOP, HWND_DESKTOP, &f);
    EXPECT_EQ(mostrados, QStringList{"chico.agd"});
}

TEST_F(PmArchivo, DatesAreInTheUsersFormatAndNoColumnIsCut)
{
    ASSERT_TRUE(UsuarioAleman);
    std::tm hora{};
    hora.tm_year = 2024 - 1900, hora.tm_mon = 2, hora.tm_mday = 5, hora.tm_hour = 14, hora.tm_min = 30;
    hora.tm_isdst = -1;
    const timespec tiempos[2] = {{std::mktime(&hora), 0}, {std::mktime(&hora), 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, (dir + "/chico.agd").c_str(), tiempos, 0), 0);

    QStringList fila;
    QList<int> faltan;   // the columns narrower than what they show
    int vueltas = 0;
    std::function<void(HWND)> mirar = [&](HWND d) {
        QTreeView* vista = VistaDetallada();
        QModelIndex raiz = vista != nullptr ? vista->rootIndex() : QModelIndex();
        if ((!raiz.isValid() || vista->model()->rowCount(raiz) == 0) && ++vueltas < 300) {
            PmAutoEnReposo(mirar);
            return;
        }
        QStyleOptionViewItem opcion;
        opcion.initFrom(vista);
        fila.clear();
        faltan.clear();
        for (int c = 0; raiz.isValid() && c < vista->model()->columnCount(raiz); c++) {
            QModelIndex celda = vista->model()->index(0, c, raiz);
            fila << celda.data().toString();
            if (vista->header()->sectionSize(c) < vista->itemDelegate()->sizeHint(opcion, celda).width())
                faltan << c;
        }
        // The header fits its sections to their contents in a later layout
        // pass, which a slow (sanitized) run reaches after the rows are in.
        if (!faltan.isEmpty() && ++vueltas < 300) {
            PmAutoEnReposo(mirar);
            return;
        }
        PmAutoResponderArchivo(d, nullptr);
    };
    PmAutoCuandoAbra(mirar);
    WinFileDlg(HWND_DESKTOP, HWND_DESKTOP, &f);
    ASSERT_EQ(fila.size(), 4);
    EXPECT_EQ(fila[0], "chico.agd");
    EXPECT_EQ(fila[3], "05.03.24 14:30");
    EXPECT_TRUE(faltan.isEmpty()) << faltan.size() << " columns cut, the first " << faltan.value(0);
}

TEST_F(PmArchivo, TheChosenFileComesBackInDriveForm)
{
    struct Caso {
        ULONG fl;
        std::string nombre;   // an existing one is saved over without a question
    };
    for (Caso c : {Caso{FDS_CENTER | FDS_OPEN_DIALOG, "/nuevo.AGD"}, Caso{FDS_CENTER | FDS_SAVEAS_DIALOG, "/chico.agd"},
                   Caso{FDS_CENTER | FDS_SAVEAS_DIALOG | FDS_ENABLEFILELB, "/Año.AGD"}}) {
        f.fl = c.fl;
        std::strcpy(f.szFullFile, "*.AGD");
        std::string ruta = dir + c.nombre;
        PmAutoCuandoAbra([&ruta](HWND d) { EXPECT_TRUE(PmAutoResponderArchivo(d, ruta.c_str())); });
        EXPECT_NE(WinFileDlg(HWND_DESKTOP, HWND_DESKTOP, &f), NULLHANDLE);
        EXPECT_EQ(f.lReturn, DID_OK) << c.nombre;
        EXPECT_EQ(PmAutoUtf8(f.szFullFile), Forma(ruta)) << c.nombre;
    }
}

TEST_F(PmArchivo, AFileNameWithoutCodePage850FormIsRefused)
{
    std::string ruta = dir + "/caro€.AGD";
    PmAutoCuandoAbra([&ruta](HWND d) { PmAutoResponderArchivo(d, ruta.c_str()); });
    PmAutoCuandoAbra([](HWND caja) {
        EXPECT_EQ(PmAutoTitulo(caja), "¡ATENCION!");
        EXPECT_EQ(PmAutoCajaEstilo(caja), MB_OK | MB_ERROR);
        PmAutoResponderCaja(caja, MBID_OK);
    });
    WinFileDlg(HWND_DESKTOP, HWND_DESKTOP, &f);
    EXPECT_EQ(f.lReturn, DID_CANCEL);
    EXPECT_STREQ(f.szFullFile, "*.AGD");
}

// A folder whose name has no code page 850 form, or is too long for the
// field, is a drive of its own; the dialog starts there again when named.
TEST_F(PmArchivo, AFolderWithoutAFormOnCIsADriveOfItsOwn)
{
    OsOlvidarUnidades();
    std::string docs = dir + "/Документы", largo = dir;
    while (largo.size() < CCHMAXPATH)
        largo += "/" + std::string(60, 'd');
    std::filesystem::create_directories(docs);
    std::filesystem::create_directories(largo);
    struct Caso {
        std::string ruta, forma;
    };
    for (const Caso& c : {Caso{docs + "/Año.AGD", "D:\\Año.AGD"}, Caso{largo + "/x.AGD", "E:\\x.AGD"}}) {
        std::strcpy(f.szFullFile, "*.AGD");
        PmAutoCuandoAbra([&c](HWND d) { EXPECT_TRUE(PmAutoResponderArchivo(d, c.ruta.c_str())); });
        WinFileDlg(HWND_DESKTOP, HWND_DESKTOP, &f);
        EXPECT_EQ(f.lReturn, DID_OK) << c.ruta;
        EXPECT_EQ(PmAutoUtf8(f.szFullFile), c.forma);
    }
    std::strcpy(f.szFullFile, "D:\\*.AGD");
    PmAutoCuandoAbra([&docs](HWND d) {
        EXPECT_EQ(PmAutoArchivoDirectorio(d), docs);
        PmAutoResponderArchivo(d, nullptr);
    });
    WinFileDlg(HWND_DESKTOP, HWND_DESKTOP, &f);
    EXPECT_EQ(f.lReturn, DID_CANCEL);
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The standard file dialog: Qt's own dialog (not the desktop's, so that it
// also runs headless). It starts in the current directory of the drive the
// caller names, filters by the pattern in szFullFile (letter case aside), and
// gives the chosen file back fully qualified in drive form, in code page 850;
// a folder without a form on C: is a drive of its own (the host services
// name it). A file whose own name has no such form, or whose folder cannot
// be named, is refused with a message and counts as cancelled.
#include "platform/cp850.h"
#include "platform/os/os.h"
#include "platform/qt/qt.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QScreen>
#include <QTreeView>

#include <cctype>
#include <climits>
#include <cstring>

namespace {

class DialogoArchivo : public QFileDialog {
public:
    bool centrar = false;

protected:
    void showEvent(QShowEvent* e) override
    {
        QFileDialog::showEvent(e);
        if (centrar)
            if (QScreen* s = screen())
                move(s->geometry().center() - rect().center());
    }
};

// "C:\home\ana" -> "/home/ana", through the drives of the host services.
QString DriveAHost(const std::string& drive)
{
    char host[4 * CCHMAXPATH + PATH_MAX];
    if (OsNombreHost(drive.c_str(), host, sizeof host))
        return QString::fromUtf8(host);
    return QDir::currentPath();
}

QString DirectorioInicial(const FILEDLG* dlg, const std::string& carpeta)
{
    if (!carpeta.empty())
        return DriveAHost(carpeta);
    int letra = dlg->pszIDrive != nullptr && dlg->pszIDrive[0] != '\0' ? std::toupper(static_cast<unsigned char>(dlg->pszIDrive[0])) : 'C';
    char actual[CCHMAXPATH];
    if (letra >= 'A' && letra <= 'Z' && OsDirectorioActual(letra - 'A', actual, sizeof actual))
        return DriveAHost(actual);
    return QDir::currentPath();
}

// Size, kind and date (in the user's own format, as Qt's model writes it)
// are as wide as they need: a date cut in the middle says nothing.
void MostrarColumnasEnteras(QFileDialog* fd)
{
    if (QTreeView* detalle = fd->findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* cabecera = detalle->header();
        cabecera->setStretchLastSection(false);
        cabecera->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int c = 1; c < cabecera->count(); c++)
            cabecera->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    }
}

void Rechazar(HWND dueno, const char* texto)
{
    WinMessageBox(HWND_DESKTOP, dueno, texto, "¡ATENCION!"_850, 0, MB_OK | MB_ERROR);
}

} // namespace

HWND PmQtDialogoArchivo(HWND dueno, FILEDLG* dlg)
{
    PmQtAsegurar();
    dlg->lReturn = DID_CANCEL;
    std::string patron(dlg->szFullFile, strnlen(dlg->szFullFile, CCHMAXPATH));
    std::size_t corte = patron.find_last_of("\\:");
    std::string carpeta = corte == std::string::npos ? "" : patron.substr(0, corte + 1);
    std::string nombre = corte == std::string::npos ? patron : patron.substr(corte + 1);

    DialogoArchivo fd;
    fd.setOption(QFileDialog::DontUseNativeDialog);
    fd.setWindowTitle(PmQtDe850(dlg->pszTitle));
    if (dlg->pszOKButton != nullptr)
        fd.setLabelText(QFileDialog::Accept, PmQtDe850(dlg->pszOKButton));
    fd.setFileMode(QFileDialog::AnyFile);
    if (dlg->fl & FDS_SAVEAS_DIALOG) {
        fd.setAcceptMode(QFileDialog::AcceptSave);
        fd.setOption(QFileDialog::DontConfirmOverwrite);   // the program asks what it needs to
    } else {
        fd.setAcceptMode(QFileDialog::AcceptOpen);
    }
    fd.setDirectory(DirectorioInicial(dlg, carpeta));
    MostrarColumnasEnteras(&fd);
    if (nombre.find_first_of("*?") != std::string::npos)
        fd.setNameFilter(PmQtDe850(nombre));
    else if (!nombre.empty())
        fd.selectFile(PmQtDe850(nombre));
    fd.centrar = (dlg->fl & FDS_CENTER) != 0;

    Ventana* v = PmNuevaVentana(PM_ARCHIVO);
    HWND hwnd = v->hwnd;
    v->padre = HWND_DESKTOP;
    v->dueno = dueno;
    v->texto = dlg->pszTitle != nullptr ? dlg->pszTitle : "";
    PmQtAsociarWidget(v, &fd);
    PmQtHacerTransitoria(v, &fd);
    PmObservadores.modalAbierta(hwnd);
    int aceptado = fd.exec();
    PmObservadores.modalCerrada(hwnd);
    PmOlvidarVentana(hwnd);
    if (aceptado != QDialog::Accepted || fd.selectedFiles().isEmpty())
        return hwnd;

    QFileInfo elegido(QDir::cleanPath(QFileInfo(fd.selectedFiles().first()).absoluteFilePath()));
    std::string nombre850;
    char forma[CCHMAXPATH];
    if (!PmQtA850(elegido.fileName(), &nombre850) || nombre850.find('\\') != std::string::npos)
        Rechazar(dueno, "El nombre del archivo elegido tiene caracteres que el programa no puede usar.\n"
                        "Elija un archivo con otro nombre."_850);
    else if (!OsNombreDesdeHost(elegido.absoluteFilePath().toUtf8().constData(), forma, sizeof forma))
        Rechazar(dueno, "El programa no puede usar el directorio del archivo elegido.\n"
                        "Elija un archivo de otro directorio."_850);
    else {
        PmCopiarAcotado(forma, CCHMAXPATH, dlg->szFullFile);
        dlg->lReturn = DID_OK;
    }
    return hwnd;
}

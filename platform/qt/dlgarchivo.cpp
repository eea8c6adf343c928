// The standard file dialog: Qt's own dialog (not the desktop's, so that it
// also runs headless). It starts in the current directory of the drive the
// caller names, filters by the pattern in szFullFile (letter case aside), and
// gives the chosen file back fully qualified in drive form, in code page 850.
// A host name without that form, or too long for the field, is refused with
// a message and counts as cancelled.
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

// "C:\home\ana" -> "/home/ana"; the host file system is drive C:.
QString DriveAHost(const std::string& drive)
{
    std::string resto = drive.size() >= 2 && drive[1] == ':' ? drive.substr(2) : drive;
    QString r = PmDe850(resto);
    r.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return r.isEmpty() || r[0] != QLatin1Char('/') ? QLatin1Char('/') + r : r;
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
    PmAsegurarQt();
    dlg->lReturn = DID_CANCEL;
    std::string patron(dlg->szFullFile, strnlen(dlg->szFullFile, CCHMAXPATH));
    std::size_t corte = patron.find_last_of("\\:");
    std::string carpeta = corte == std::string::npos ? "" : patron.substr(0, corte + 1);
    std::string nombre = corte == std::string::npos ? patron : patron.substr(corte + 1);

    DialogoArchivo fd;
    fd.setOption(QFileDialog::DontUseNativeDialog);
    fd.setWindowTitle(PmDe850(dlg->pszTitle));
    if (dlg->pszOKButton != nullptr)
        fd.setLabelText(QFileDialog::Accept, PmDe850(dlg->pszOKButton));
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
        fd.setNameFilter(PmDe850(nombre));
    else if (!nombre.empty())
        fd.selectFile(PmDe850(nombre));
    fd.centrar = (dlg->fl & FDS_CENTER) != 0;

    Ventana* v = PmNuevaVentana(PM_ARCHIVO);
    HWND hwnd = v->hwnd;
    v->padre = HWND_DESKTOP;
    v->dueno = dueno;
    v->texto = dlg->pszTitle != nullptr ? dlg->pszTitle : "";
    PmAsociarWidget(v, &fd);
    PmHacerTransitoria(v, &fd);
    PmObservadores.modalAbierta(hwnd);
    int aceptado = fd.exec();
    PmObservadores.modalCerrada(hwnd);
    PmOlvidarVentana(hwnd);
    if (aceptado != QDialog::Accepted || fd.selectedFiles().isEmpty())
        return hwnd;

    QString host = QDir::cleanPath(QFileInfo(fd.selectedFiles().first()).absoluteFilePath());
    QString forma = QStringLiteral("C:") + QString(host).replace(QLatin1Char('/'), QLatin1Char('\\'));
    std::string s;
    if (!PmA850(forma, &s))
        Rechazar(dueno, "El nombre del archivo elegido tiene caracteres que el programa no puede usar.\n"
                        "Elija un archivo con otro nombre."_850);
    else if (s.size() > CCHMAXPATH - 1)
        Rechazar(dueno, "El nombre del archivo elegido es demasiado largo.\n"
                        "Elija un archivo con un nombre más corto."_850);
    else {
        PmCopiarAcotado(s, CCHMAXPATH, dlg->szFullFile);
        dlg->lReturn = DID_OK;
    }
    return hwnd;
}

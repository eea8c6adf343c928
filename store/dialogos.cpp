// The file commands' dialogs: Open and Save As over the standard file dialog,
// and the prompt that offers to save unsaved changes before the table is
// given up. A save that fails is told to the user and stops the command.
#include "store/dialogos.h"

#include "comun/avisos.h"
#include "comun/cadenas.h"
#include "platform/cp850.h"
#include "platform/pm/pm.h"
#include "store/ficha.h"
#include "store/nombres.h"
#include "store/temporal.h"

#include <cstring>

// Runs the standard file dialog; true when the user confirmed a name.
static bool ElegirArchivo(ULONG estilo, char* titulo, char* boton, FILEDLG* Dialogo)
{
    std::memset(Dialogo, 0, sizeof *Dialogo);
    Dialogo->cbSize = sizeof *Dialogo;
    Dialogo->fl = estilo;
    Dialogo->pszTitle = titulo;
    Dialogo->pszOKButton = boton;
    Dialogo->pszIDrive = Drive;
    CopiarTexto(Dialogo->szFullFile, sizeof Dialogo->szFullFile, "*.AGD");
    HWND hwndDlg = WinFileDlg(HWND_DESKTOP, hwndFrame, Dialogo);
    return hwndDlg != 0 && Dialogo->lReturn == DID_OK;
}

void DialogoAbrir()
{
    FILEDLG Dialogo;
    char titulo[] = "Abrir Archivo...", boton[] = "Abrir";
    // The dialog starts in the data file's own directory, wherever the last
    // change to the temporary copy left the current one.
    EntrarDirectorioDatos();
    if (!ElegirArchivo(FDS_CENTER | FDS_OPEN_DIALOG, titulo, boton, &Dialogo))
        return;
    if (!DeterminarDrvPath(Dialogo.szFullFile)) {
        AvisarNombreInvalido();
        return;
    }
    EntrarDirectorioDatos();
    AbrirArchivo();
    // Nothing unsaved to guard yet, so no temporary copy is written.
    Modificado = 0;
    EscribirTitulo();
}

bool DialogoGuardarComo(bool* cancelado)
{
    FILEDLG Dialogo;
    char titulo[] = "Guardar Como...", boton[] = "Guardar";
    if (cancelado != nullptr)
        *cancelado = false;
    EntrarDirectorioDatos();
    // The name kept while the new one is tried, for a save that fails.
    char viejoDrive[sizeof Drive], viejoPath[sizeof Path], viejoNomb[sizeof NombArch],
        viejaExt[sizeof Extension];
    std::memcpy(viejoDrive, Drive, sizeof Drive);
    std::memcpy(viejoPath, Path, sizeof Path);
    std::memcpy(viejoNomb, NombArch, sizeof NombArch);
    std::memcpy(viejaExt, Extension, sizeof Extension);
    char viejoModificado = Modificado;

    bool elegido = ElegirArchivo(FDS_CENTER | FDS_SAVEAS_DIALOG | FDS_ENABLEFILELB, titulo, boton, &Dialogo);
    if (elegido && !DeterminarDrvPath(Dialogo.szFullFile)) {
        AvisarNombreInvalido();
        elegido = false;
    }
    if (!elegido) {
        if (cancelado != nullptr)
            *cancelado = true;
        return false;
    }
    if (Extension[0] == '\0')
        CopiarTexto(Extension, sizeof Extension, EXTENSION_DATOS);
    Modificado = 0;
    if (!GuardarDefinitivo()) {
        // Still the old file, with the unsaved changes it had, if any; the
        // box names the file that could not be written.
        Modificado = viejoModificado;
        AvisarGuardadoFallido();
        std::memcpy(Drive, viejoDrive, sizeof Drive);
        std::memcpy(Path, viejoPath, sizeof Path);
        std::memcpy(NombArch, viejoNomb, sizeof NombArch);
        std::memcpy(Extension, viejaExt, sizeof Extension);
        return false;
    }
    EscribirTitulo();
    return true;
}

char DeseaGuardarCambios()
{
    if (Modificado == 0)
        return 1;
    ULONG Valor = WinMessageBox(HWND_DESKTOP, hwndFrame,
                                "Usted ha realizado modificaciones\ndespués de la última vez que\n"
                                "guardó el archivo.\n\n¿Desea guardarlo ahora?"_850,
                                "¡ATENCION!"_850, 0, MB_YESNOCANCEL | MB_QUERY);
    if (Valor == MBID_CANCEL)
        return 0;
    if (Valor == MBID_YES) {
        // A cancelled Save As lets the caller go on: the copy still holds the
        // changes for the next start.
        if (EsAnonimo()) {
            bool cancelado = false;
            return DialogoGuardarComo(&cancelado) || cancelado ? 1 : 0;
        }
        if (!GuardarDefinitivo()) {
            AvisarGuardadoFallido();
            return 0;
        }
        return 1;
    }
    BorrarTemp();
    return 1;
}

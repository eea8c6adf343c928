// SPDX-License-Identifier: GPL-3.0-or-later
// The file commands' dialogs: Open and Save As over the standard file dialog,
// and the prompt that offers to save unsaved changes before the table is
// given up. A save that fails is told to the user and stops the command.
#include "store/dialogos.h"

#include "comun/avisos.h"
#include "comun/cadenas.h"
#include "platform/cp850.h"
#include "platform/pm/pm.h"
#include "store/bloqueo.h"
#include "store/ficha.h"
#include "store/mismoarchivo.h"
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
    tUbicacion vieja;
    GuardarUbicacion(&vieja);
    if (!DeterminarDrvPath(Dialogo.szFullFile)) {
        AvisarNombreInvalido();
        return;
    }
    // The file shown stays when the chosen one cannot be edited here.
    if (DatosSonLaCopia()) {
        AvisarDatosEnLaCopia();
        RestaurarUbicacion(&vieja);
        return;
    }
    if (!EditarArchivoDatos()) {
        RestaurarUbicacion(&vieja);
        return;
    }
    EntrarDirectorioDatos();
    AbrirArchivo();
    // Nothing unsaved to guard yet, so no temporary copy is written.
    Modificado = 0;
    EscribirTitulo();
}

// Writes the table under the name the location fields now give, which must
// not be the temporary copy nor a file another editor holds; the lock moves
// to it. False, after telling the user, when it cannot be done; the box of a
// failed save speaks of the changes the table had before (viejoModificado).
static bool GuardarConNombreNuevo(char viejoModificado)
{
    if (DatosSonLaCopia()) {
        AvisarDatosEnLaCopia();
        return false;
    }
    if (!BloquearArchivoDatos()) {
        char Mensaje[800];
        CopiarTexto(Mensaje, sizeof Mensaje, "No se puede guardar como ");
        AgregarParte(Mensaje, sizeof Mensaje, NombArch, sizeof NombArch);
        AgregarParte(Mensaje, sizeof Mensaje, Extension, sizeof Extension);
        if (BloqueoOcupado()) {
            AgregarTexto(Mensaje, sizeof Mensaje,
                         ": ese archivo está abierto en otra ventana de Festin, que lo guardaría encima."_850);
        } else {
            AgregarTexto(Mensaje, sizeof Mensaje, ".\n");
            AgregarMotivoBloqueo(Mensaje, sizeof Mensaje);
        }
        Avisar(hwndFrame, Mensaje);
        return false;
    }
    if (!GuardarDefinitivo()) {
        Modificado = viejoModificado;
        AvisarGuardadoFallido();
        return false;
    }
    SoloLectura = 0;
    return true;
}

bool DialogoGuardarComo(bool* cancelado)
{
    FILEDLG Dialogo;
    char titulo[] = "Guardar Como...", boton[] = "Guardar";
    if (cancelado != nullptr)
        *cancelado = false;
    EntrarDirectorioDatos();
    // The name kept while the new one is tried, for a save that fails.
    tUbicacion vieja;
    GuardarUbicacion(&vieja);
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
    if (!GuardarConNombreNuevo(viejoModificado)) {
        // Still the old file, with the unsaved changes it had, if any, and
        // its lock while this window edits it.
        Modificado = viejoModificado;
        RestaurarUbicacion(&vieja);
        if (!SoloLectura)
            BloquearArchivoDatos();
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

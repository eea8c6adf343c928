// SPDX-License-Identifier: GPL-3.0-or-later
// The temporary copy "Festin.TMP" in the program's own directory: the whole
// name fields, then the records, rewritten as a new file renamed over the old
// one after every change, so that a crash leaves either copy whole; the
// start-up check that offers back the records of a run that did not end
// properly, and sets aside a copy that cannot be whole. The copy belongs to
// one running editor at a time, which holds its lock from the first write
// (or the records taken up at start) until it deletes the copy; a copy whose
// lock nobody holds is the trace of a run that ended without deleting it.
#include "store/temporal.h"

#include "comun/avisos.h"
#include "comun/cadenas.h"
#include "platform/cp850.h"
#include "platform/os/os.h"
#include "store/bloqueo.h"
#include "store/nombres.h"
#include "store/tabla.h"

static const char NombreCopia[] = "Festin.TMP";
static const char* const NombreDanada = "Festin.TMP.dañada"_850;
static const long LargoNombres = sizeof NombArch + sizeof Extension;   // 38

// Why the copy's lock could not be had, the last time it was not.
static OsEstadoBloqueo MotivoCopia = OS_BLOQUEO_TOMADO;
static char EstorboCopia[512];

// The copy is this run's: it owned it already, or nobody did and it takes it
// now, deleting the new file of a copy whose writer died. False when another
// running editor owns it, or its lock cannot be had for any other reason:
// the copy is then not this run's to write or delete. The temporary
// directory is current.
static bool TomarCopia()
{
    if (BloqueoCopia != nullptr)
        return true;
    BloqueoCopia = OsTomarBloqueo(NombreCopia, &MotivoCopia, EstorboCopia, sizeof EstorboCopia);
    if (BloqueoCopia == nullptr)
        return false;
    OsBorrarNuevoDeReemplazo(NombreCopia);
    return true;
}

static void SoltarCopia()
{
    OsSoltarBloqueo(BloqueoCopia);
    BloqueoCopia = nullptr;
}

// The box of a copy whose lock could not be had: antes, why, then despues.
static void AvisarMotivoCopia(HWND hwndDueno, const char* antes, const char* despues)
{
    char Mensaje[700];
    CopiarTexto(Mensaje, sizeof Mensaje, antes);
    AgregarMotivoDeBloqueo(Mensaje, sizeof Mensaje, MotivoCopia, EstorboCopia, ".Festin.TMP.bloqueo");
    AgregarTexto(Mensaje, sizeof Mensaje, despues);
    Avisar(hwndDueno, Mensaje);
}

static void AvisarCopiaAjena()
{
    if (MotivoCopia == OS_BLOQUEO_OCUPADO) {
        Avisar(hwndFrame, "Otra ventana de Festin abierta sobre otro archivo tiene modificaciones sin guardar en "
                          "la copia de seguridad (Festin.TMP) del directorio del programa, y esta ventana no "
                          "puede escribir allí la suya.\nLas modificaciones siguen en memoria: guárdelas antes "
                          "de salir."_850);
        return;
    }
    AvisarMotivoCopia(hwndFrame,
                      "Esta ventana no puede escribir la copia de seguridad de las modificaciones (Festin.TMP) "
                      "del directorio del programa sin peligro de que otra la escriba a la vez.\n"_850,
                      "\nLas modificaciones siguen en memoria: guárdelas antes de salir."_850);
}

static void AvisarCopiaFallida()
{
    Avisar(hwndFrame, "No se pudo escribir la copia de seguridad de las modificaciones (Festin.TMP) "
                      "en el directorio del programa.\nLas modificaciones siguen en memoria: "
                      "guárdelas antes de salir."_850);
}

bool GuardarTemp()
{
    bool bien = false, ajena = false;
    if (EntrarDirectorioTemporal()) {
        ajena = !TomarCopia();
        OsArchivo* ArchTemp = ajena ? nullptr : OsAbrirReemplazo(NombreCopia);
        bien = ArchTemp != nullptr && OsEscribir(ArchTemp, NombArch, sizeof NombArch)
               && OsEscribir(ArchTemp, Extension, sizeof Extension) && OsEscribir(ArchTemp, Ficha, BytesFichas());
        bien = OsCerrarReemplazo(ArchTemp, bien) && bien;
    }
    if (ajena)
        AvisarCopiaAjena();
    else if (!bien)
        AvisarCopiaFallida();
    return bien;
}

// Every copy this program writes is 38 + 72 n bytes long; any other length is
// the work of something else, and no part of it can be trusted to be the
// table. It is kept under another name for whoever wants to look at it, the
// data file is left as loaded, and the user is told.
static void ApartarCopiaDanada()
{
    char Mensaje[300];
    CopiarTexto(Mensaje, sizeof Mensaje,
                "La copia de seguridad de las modificaciones (Festin.TMP) que dejó la última ejecución "
                "está dañada y no se puede recuperar.\n"_850);
    if (OsRenombrar(NombreCopia, NombreDanada)) {
        AgregarTexto(Mensaje, sizeof Mensaje, "Se guardó aparte como "_850);
        AgregarTexto(Mensaje, sizeof Mensaje, NombreDanada);
        AgregarTexto(Mensaje, sizeof Mensaje, "; el archivo de datos no se modificó."_850);
    } else {
        AgregarTexto(Mensaje, sizeof Mensaje,
                     "Quedó como está en el directorio del programa; el archivo de datos no se modificó."_850);
    }
    Avisar(HWND_DESKTOP, Mensaje);
}

// A copy whose name leads back to the copy itself holds no table of ours: its
// records saved there would be deleted with it.
static bool NombraLaCopia(const char* Nomb, const char* Ext)
{
    char Archivo[sizeof NombArch + sizeof Extension];
    CopiarTexto(Archivo, sizeof Archivo, Nomb);
    AgregarTexto(Archivo, sizeof Archivo, Ext);
    OsIdentidad datos, copia;
    return EntrarDirectorioDatos() && OsIdentificar(Archivo, &datos) && IdentidadCopia(&copia)
           && OsMismaIdentidad(&datos, &copia);
}

// The records of the copy belong to the file it names, in the data directory
// of this start; while another editor holds that file, or its lock cannot be
// had for another reason, they are not taken up here, and the copy stays for
// a later start. True when its lock is ours.
static bool BloquearArchivoDeLaCopia(const char* Nomb, const char* Ext)
{
    tUbicacion inicial;
    GuardarUbicacion(&inicial);
    CopiarTexto(NombArch, sizeof NombArch, Nomb);
    CopiarTexto(Extension, sizeof Extension, Ext);
    bool bien = BloquearArchivoDatos();
    if (!bien) {
        char Mensaje[800];
        CopiarTexto(Mensaje, sizeof Mensaje,
                    "La última ejecución de \"Festin\" dejó modificaciones sin guardar del archivo "_850);
        AgregarTexto(Mensaje, sizeof Mensaje, Nomb);
        AgregarTexto(Mensaje, sizeof Mensaje, Ext);
        if (BloqueoOcupado()) {
            AgregarTexto(Mensaje, sizeof Mensaje, ", que ahora está abierto en otra ventana de Festin."_850);
        } else {
            AgregarTexto(Mensaje, sizeof Mensaje, ", que ahora no se puede modificar sin peligro.\n"_850);
            AgregarMotivoBloqueo(Mensaje, sizeof Mensaje);
        }
        AgregarTexto(Mensaje, sizeof Mensaje,
                     "\nSe ofrecerán de nuevo cuando se inicie Festin con ese archivo libre."_850);
        Avisar(HWND_DESKTOP, Mensaje);
    }
    RestaurarUbicacion(&inicial);
    return bien;
}

static void AvisarCopiaSinBloqueo()
{
    AvisarMotivoCopia(HWND_DESKTOP,
                      "Quedó en el directorio del programa una copia de seguridad de modificaciones sin guardar "
                      "(Festin.TMP), pero no se puede saber si otra ventana de Festin la está usando.\n"_850,
                      "\nSe ofrecerá de nuevo cuando se corrija eso."_850);
}

void RevisarTmp()
{
    char Mensaje[350];
    CopiarTexto(Mensaje, sizeof Mensaje,
                "La última ejecución de \"Festin\" no finalizó adecuadamente y posiblemente hayan "
                "quedado sin guardar algunas modificaciones en el fichero "_850);
    // A copy another running editor owns is its live copy, not a trace; one
    // whose lock cannot be had might be either, and stays for a later start.
    if (!EntrarDirectorioTemporal())
        return;
    if (!TomarCopia()) {
        if (MotivoCopia != OS_BLOQUEO_OCUPADO && HayTemp())
            AvisarCopiaSinBloqueo();
        return;
    }
    OsArchivo* ArchTemp = OsAbrirLectura(NombreCopia);
    if (ArchTemp == nullptr) {
        SoltarCopia();
        return;
    }

    char Nomb[sizeof NombArch], Ext[sizeof Extension];
    long L = OsLongitud(ArchTemp);
    if (L < LargoNombres || (L - LargoNombres) % static_cast<long>(sizeof(tFicha)) != 0
        || OsLeer(ArchTemp, Nomb, sizeof Nomb) != sizeof Nomb || OsLeer(ArchTemp, Ext, sizeof Ext) != sizeof Ext) {
        OsCerrar(ArchTemp);
        ApartarCopiaDanada();
        SoltarCopia();
        return;
    }
    // Names without their NUL are taken as far as their fields allow.
    Nomb[sizeof Nomb - 1] = '\0';
    Ext[sizeof Ext - 1] = '\0';
    if (NombraLaCopia(Nomb, Ext)) {
        OsCerrar(ArchTemp);
        ApartarCopiaDanada();
        SoltarCopia();
        return;
    }
    if (!BloquearArchivoDeLaCopia(Nomb, Ext)) {
        OsCerrar(ArchTemp);
        SoltarCopia();
        return;
    }
    AgregarTexto(Mensaje, sizeof Mensaje, Nomb);
    AgregarTexto(Mensaje, sizeof Mensaje, Ext);
    AgregarTexto(Mensaje, sizeof Mensaje,
                 " (debidas a Ediciones, Nuevas fichas o fichas Borradas)\n\n¿Desea seguir editando "
                 "este archivo?\n\n(Si no continúa editando, perderá las modificaciones definitivamente)"_850);

    if (WinMessageBox(HWND_DESKTOP, HWND_DESKTOP, Mensaje, "¡ATENCION!"_850, 0, MB_YESNO | MB_WARNING) != MBID_YES) {
        OsCerrar(ArchTemp);
        BorrarTemp();
        return;
    }
    bool demasiadas = (L - LargoNombres) / static_cast<long>(sizeof(tFicha)) > MAXFICHAS;
    std::size_t leidos = OsLeer(ArchTemp, Ficha, sizeof Ficha);
    OsCerrar(ArchTemp);
    Regs = static_cast<int>(leidos / sizeof(tFicha)) - 1;
    FichaActual = 0;
    Modificado = 1;
    CopiarTexto(NombArch, sizeof NombArch, Nomb);
    CopiarTexto(Extension, sizeof Extension, Ext);
    EscribirTitulo();
    // The copy stays, and stays this run's, until the records are saved or
    // given up: a crash before the next change finds them there again.
    if (demasiadas)
        AvisarDemasiadasFichas(HWND_DESKTOP);
}

void BorrarTemp()
{
    // Only this run's, and only there: a copy another editor owns, or one of
    // the same name elsewhere, is not ours.
    if (EntrarDirectorioTemporal() && TomarCopia()) {
        OsBorrar(NombreCopia);
        SoltarCopia();
    }
}

bool HayTemp()
{
    return EntrarDirectorioTemporal() && OsExiste(NombreCopia);
}

bool IdentidadCopia(OsIdentidad* id)
{
    return EntrarDirectorioTemporal() && OsIdentificar(NombreCopia, id);
}

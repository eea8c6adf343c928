// The temporary copy "Festin.TMP" in the program's own directory: the whole
// name fields, then the records, rewritten as a new file renamed over the old
// one after every change, so that a crash leaves either copy whole; the
// start-up check that offers back the records of a run that did not end
// properly, and sets aside a copy that cannot be whole.
#include "store/temporal.h"

#include "comun/avisos.h"
#include "comun/cadenas.h"
#include "platform/cp850.h"
#include "platform/os/os.h"
#include "store/nombres.h"
#include "store/tabla.h"

static const char NombreCopia[] = "Festin.TMP";
static const char* const NombreDanada = "Festin.TMP.dañada"_850;
static const long LargoNombres = sizeof NombArch + sizeof Extension;   // 38

static void AvisarCopiaFallida()
{
    Avisar(hwndFrame, "No se pudo escribir la copia de seguridad de las modificaciones (Festin.TMP) "
                      "en el directorio del programa.\nLas modificaciones siguen en memoria: "
                      "guárdelas antes de salir."_850);
}

bool GuardarTemp()
{
    bool bien = false;
    if (EntrarDirectorioTemporal()) {
        OsArchivo* ArchTemp = OsAbrirReemplazo(NombreCopia);
        bien = ArchTemp != nullptr && OsEscribir(ArchTemp, NombArch, sizeof NombArch)
               && OsEscribir(ArchTemp, Extension, sizeof Extension) && OsEscribir(ArchTemp, Ficha, BytesFichas());
        bien = OsCerrarReemplazo(ArchTemp, bien) && bien;
    }
    if (!bien)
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

void RevisarTmp()
{
    char Mensaje[350];
    CopiarTexto(Mensaje, sizeof Mensaje,
                "La última ejecución de \"Festin\" no finalizó adecuadamente y posiblemente hayan "
                "quedado sin guardar algunas modificaciones en el fichero "_850);
    if (!EntrarDirectorioTemporal())
        return;
    OsArchivo* ArchTemp = OsAbrirLectura(NombreCopia);
    if (ArchTemp == nullptr)
        return;

    char Nomb[sizeof NombArch], Ext[sizeof Extension];
    long L = OsLongitud(ArchTemp);
    if (L < LargoNombres || (L - LargoNombres) % static_cast<long>(sizeof(tFicha)) != 0
        || OsLeer(ArchTemp, Nomb, sizeof Nomb) != sizeof Nomb || OsLeer(ArchTemp, Ext, sizeof Ext) != sizeof Ext) {
        OsCerrar(ArchTemp);
        ApartarCopiaDanada();
        return;
    }
    // Names without their NUL are taken as far as their fields allow.
    Nomb[sizeof Nomb - 1] = '\0';
    Ext[sizeof Ext - 1] = '\0';
    AgregarTexto(Mensaje, sizeof Mensaje, Nomb);
    AgregarTexto(Mensaje, sizeof Mensaje, Ext);
    AgregarTexto(Mensaje, sizeof Mensaje,
                 " (debidas a Ediciones, Nuevas fichas o fichas Borradas)\n\n¿Desea seguir editando "
                 "este archivo?\n\n(Si no continúa editando, perderá las modificaciones definitivamente)"_850);

    bool demasiadas = false;
    if (WinMessageBox(HWND_DESKTOP, HWND_DESKTOP, Mensaje, "¡ATENCION!"_850, 0, MB_YESNO | MB_WARNING)
        == MBID_YES) {
        demasiadas = (L - LargoNombres) / static_cast<long>(sizeof(tFicha)) > MAXFICHAS;
        std::size_t leidos = OsLeer(ArchTemp, Ficha, sizeof Ficha);
        Regs = static_cast<int>(leidos / sizeof(tFicha)) - 1;
        FichaActual = 0;
        Modificado = 1;
        CopiarTexto(NombArch, sizeof NombArch, Nomb);
        CopiarTexto(Extension, sizeof Extension, Ext);
        EscribirTitulo();
    }
    OsCerrar(ArchTemp);
    BorrarTemp();
    if (demasiadas)
        AvisarDemasiadasFichas(HWND_DESKTOP);
}

void BorrarTemp()
{
    // Only there: a copy of the same name elsewhere is not ours.
    if (EntrarDirectorioTemporal())
        OsBorrar(NombreCopia);
}

bool HayTemp()
{
    return EntrarDirectorioTemporal() && OsExiste(NombreCopia);
}

// The temporary copy "Festin.TMP" in the program's own directory: the whole
// name fields, then the records, rewritten after every change; the start-up
// check that offers back the records of a run that did not end properly.
#include "store/temporal.h"

#include "comun/avisos.h"
#include "comun/cadenas.h"
#include "platform/cp850.h"
#include "platform/os/os.h"
#include "store/nombres.h"
#include "store/tabla.h"

static const char NombreCopia[] = "Festin.TMP";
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
        OsArchivo* ArchTemp = OsAbrirEscritura(NombreCopia);
        if (ArchTemp != nullptr) {
            bien = OsEscribir(ArchTemp, NombArch, sizeof NombArch)
                   && OsEscribir(ArchTemp, Extension, sizeof Extension)
                   && OsEscribir(ArchTemp, Ficha, BytesFichas());
            bien = OsCerrar(ArchTemp) && bien;
            // A copy cut short would offer a table that lacks records.
            if (!bien)
                OsBorrar(NombreCopia);
        }
    }
    if (!bien)
        AvisarCopiaFallida();
    return bien;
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

    // A copy too short for its name fields holds neither a name nor a record:
    // it is the remnant of a write that was cut off, and there is nothing to
    // offer, so it is deleted without a question.
    char Nomb[sizeof NombArch], Ext[sizeof Extension];
    long L = OsLongitud(ArchTemp);
    if (L < LargoNombres || OsLeer(ArchTemp, Nomb, sizeof Nomb) != sizeof Nomb
        || OsLeer(ArchTemp, Ext, sizeof Ext) != sizeof Ext) {
        OsCerrar(ArchTemp);
        BorrarTemp();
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

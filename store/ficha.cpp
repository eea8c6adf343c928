// SPDX-License-Identifier: GPL-3.0-or-later
// The record table with its bookkeeping, and the data file: the whole table is
// loaded from it in one block, and written back in one block beside the old
// file (beside its target, when it is a link), flushed, and then renamed over
// it, so a failed save leaves the old file.
#include "store/ficha.h"

#include "comun/avisos.h"
#include "comun/cadenas.h"
#include "platform/cp850.h"
#include "platform/os/os.h"
#include "store/nombres.h"
#include "store/reemplazo.h"
#include "store/tabla.h"
#include "store/temporal.h"

bool LeerArchivoDatos(bool* demasiadas)
{
    char Archivo[sizeof NombArch + sizeof Extension];
    OsArchivo* Arch = nullptr;
    // A directory that cannot be entered holds no file for us: the table is
    // then empty, as for a missing file, instead of loading a file of the same
    // name from whatever directory happened to be current.
    bool nombrado = EntrarDirectorioDatos() && NombreArchivoDatos(Archivo, sizeof Archivo);
    if (nombrado)
        Arch = OsAbrirLectura(Archivo);
    *demasiadas = false;
    // A file not made yet is an empty table; one there that cannot be read is not.
    DatosLeidos = Arch != nullptr || (nombrado && !OsExiste(Archivo));
    if (Arch == nullptr) {
        Regs = -1;
        FichaActual = -1;
        return false;
    }
    long L = OsLongitud(Arch);
    *demasiadas = L / static_cast<long>(sizeof(tFicha)) > MAXFICHAS;
    // A partial last record lands in the slot after the last one, where it
    // has no meaning; the count comes from what was really read.
    std::size_t leidos = OsLeer(Arch, Ficha, sizeof Ficha);
    OsCerrar(Arch);
    Regs = static_cast<int>(leidos / sizeof(tFicha)) - 1;
    FichaActual = 0;
    return true;
}

void AbrirArchivo()
{
    bool demasiadas = false;
    LeerArchivoDatos(&demasiadas);
    if (MostrarFichaCargada != nullptr)
        MostrarFichaCargada();
    if (demasiadas)
        AvisarDemasiadasFichas(hwndFrame);
}

bool ExisteArchivoDatos()
{
    char Archivo[sizeof NombArch + sizeof Extension];
    return EntrarDirectorioDatos() && NombreArchivoDatos(Archivo, sizeof Archivo) && OsExiste(Archivo);
}

bool IdentidadArchivoDatos(OsIdentidad* id)
{
    char Archivo[sizeof NombArch + sizeof Extension];
    return EntrarDirectorioDatos() && NombreArchivoDatos(Archivo, sizeof Archivo) && OsIdentificar(Archivo, id);
}

// A file that has other names (hard links) would keep the old records under
// them after a save by rename: it is not written.
static bool TieneOtrosNombres(const char* Archivo)
{
    return OsNombresDelArchivo(Archivo) > 1;
}

bool EscribirArchivoDatos()
{
    char Archivo[sizeof NombArch + sizeof Extension];
    return EntrarDirectorioDatos() && NombreArchivoDatos(Archivo, sizeof Archivo) && !TieneOtrosNombres(Archivo)
           && GuardarReemplazando(Archivo, Ficha, BytesFichas());
}

bool GuardarDefinitivo()
{
    bool bien = EscribirArchivoDatos();
    // The copy goes only once the whole file is in place; either way the
    // temporary directory is current afterwards.
    if (bien)
        BorrarTemp();
    else
        EntrarDirectorioTemporal();
    return bien;
}

void AvisarGuardadoFallido()
{
    char Mensaje[220];
    CopiarTexto(Mensaje, sizeof Mensaje, "No se pudo guardar el archivo ");
    AgregarParte(Mensaje, sizeof Mensaje, NombArch, sizeof NombArch);
    AgregarParte(Mensaje, sizeof Mensaje, Extension, sizeof Extension);
    char Archivo[sizeof NombArch + sizeof Extension];
    if (EntrarDirectorioDatos() && NombreArchivoDatos(Archivo, sizeof Archivo) && TieneOtrosNombres(Archivo))
        AgregarTexto(Mensaje, sizeof Mensaje,
                     ".\nTiene también otros nombres (enlaces duros), que seguirían con los datos de antes: "
                     "guárdelo con otro nombre."_850);
    else
        AgregarTexto(Mensaje, sizeof Mensaje,
                     ".\nCompruebe que su directorio exista y que haya permiso y espacio para "
                     "escribir en él."_850);
    if (Modificado)
        AgregarTexto(Mensaje, sizeof Mensaje, "\nLas modificaciones siguen sin guardar.");
    Avisar(hwndFrame, Mensaje);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The location fields of the data file and of the temporary copy, filled from
// a fully qualified name or from a /F: switch; entering a directory before a
// file is touched; the frame title with the file's name.
#include "store/nombres.h"

#include "comun/avisos.h"
#include "comun/cadenas.h"
#include "platform/cp850.h"
#include "platform/os/os.h"

#include <cstring>

// destino (tam bytes) = s[desde, hasta); false when it does not fit.
static bool TomarTramo(char* destino, std::size_t tam, const char* s, std::size_t desde,
                       std::size_t hasta)
{
    std::size_t n = hasta > desde ? hasta - desde : 0;
    if (n >= tam)
        return false;
    std::memcpy(destino, s + desde, n);
    destino[n] = '\0';
    return true;
}

// A control character (below 32, or 127) is no part of a name the user can
// see in a title or type again, though the host would take it.
static bool TieneControles(const char* s)
{
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(s); *p != '\0'; p++)
        if (*p < 32 || *p == 127)
            return true;
    return false;
}

static void FijarCampos(const char* unidad, const char* dir, const char* nombre, const char* ext)
{
    CopiarTexto(Drive, sizeof Drive, unidad);
    CopiarTexto(Path, sizeof Path, dir);
    CopiarTexto(NombArch, sizeof NombArch, nombre);
    CopiarTexto(Extension, sizeof Extension, ext);
}

// The current drive as "C:".
static void UnidadActual(char* unidad)
{
    unidad[0] = static_cast<char>('A' + OsUnidadActual());
    unidad[1] = ':';
    unidad[2] = '\0';
}

// The current directory of the current drive in the form of Path: from the
// root, without a trailing backslash, empty for the root.
static bool DirectorioActual(char* dir, std::size_t tam)
{
    char completo[3 + sizeof Path];
    if (!OsDirectorioActual(OsUnidadActual(), completo, sizeof completo))
        return false;
    const char* desdeRaiz = completo + 2;   // past "C:"
    return CopiarTexto(dir, tam, std::strcmp(desdeRaiz, "\\") == 0 ? "" : desdeRaiz);
}

bool DeterminarDrvPath(const char* archivo)
{
    std::size_t L = std::strlen(archivo);
    if (L < 2 || TieneControles(archivo))
        return false;
    std::size_t PosFinPath = 1;
    for (std::size_t i = 2; i < L; i++)
        if (archivo[i] == '\\')
            PosFinPath = i;
    std::size_t PosPunto = L;
    for (std::size_t i = PosFinPath + 1; i < L; i++)
        if (archivo[i] == '.')
            PosPunto = i;

    char nuevoDrive[3] = {archivo[0], archivo[1], '\0'};
    char nuevoPath[sizeof Path], nuevoNomb[sizeof NombArch], nuevaExt[sizeof Extension];
    if (!TomarTramo(nuevaExt, sizeof nuevaExt, archivo, PosPunto, L)
        || !TomarTramo(nuevoNomb, sizeof nuevoNomb, archivo, PosFinPath + 1, PosPunto)
        || !TomarTramo(nuevoPath, sizeof nuevoPath, archivo, 2, PosFinPath))
        return false;
    FijarCampos(nuevoDrive, nuevoPath, nuevoNomb, nuevaExt);
    return true;
}

bool NombreArchivo(const char* Param)
{
    // A "/" of the file name (after the switch's own three characters)
    // separates directories, as the host's users write them.
    char s[256];
    std::size_t L = std::strlen(Param);
    if (L >= sizeof s || TieneControles(Param))
        return false;
    for (std::size_t i = 0; i <= L; i++)
        s[i] = i >= 3 && Param[i] == '/' ? '\\' : Param[i];

    std::size_t desdeBarra = 3;   // a dot counts only after the last backslash
    for (std::size_t i = 0; i < L; i++)
        if (s[i] == '\\')
            desdeBarra = i + 1 > 3 ? i + 1 : 3;
    std::size_t PosPunto = L;
    for (std::size_t i = desdeBarra; i < L; i++)
        if (s[i] == '.')
            PosPunto = i;
    bool hayPunto = PosPunto < L;
    std::size_t finNombre = hayPunto ? PosPunto + 1 : L;   // the dot goes with the name

    char nuevaExt[sizeof Extension] = "";
    if (hayPunto && !TomarTramo(nuevaExt, sizeof nuevaExt, s, PosPunto + 1, L))
        return false;

    std::size_t PosBarra = 1;
    for (std::size_t i = PosPunto; i >= 2 && i <= L; i--)
        if (s[i] == '\\') {
            PosBarra = i;
            break;
        }

    char nuevoDrive[3], nuevoPath[sizeof Path], nuevoNomb[sizeof NombArch];
    if (PosBarra > 2) {
        std::size_t PosDosPuntos = PosBarra;
        while (PosDosPuntos > 2 && s[PosDosPuntos] != ':')
            PosDosPuntos--;
        if (!TomarTramo(nuevoNomb, sizeof nuevoNomb, s, PosBarra + 1, finNombre)
            || !TomarTramo(nuevoPath, sizeof nuevoPath, s, PosDosPuntos + 1, PosBarra))
            return false;
        if (PosDosPuntos > 2) {
            unsigned char letra = static_cast<unsigned char>(s[PosDosPuntos - 1]);
            if (letra >= 0x61 && letra <= 0x7F)
                letra -= 0x20;
            nuevoDrive[0] = static_cast<char>(letra);
            nuevoDrive[1] = ':';
            nuevoDrive[2] = '\0';
        } else {
            UnidadActual(nuevoDrive);
        }
    } else {
        if (!TomarTramo(nuevoNomb, sizeof nuevoNomb, s, 3, finNombre))
            return false;
        UnidadActual(nuevoDrive);
        if (!DirectorioActual(nuevoPath, sizeof nuevoPath))
            return false;
    }
    FijarCampos(nuevoDrive, nuevoPath, nuevoNomb, nuevaExt);
    return true;
}

void AvisarNombreInvalido()
{
    Avisar(hwndFrame, "El nombre del archivo o el de su directorio es demasiado largo o contiene "
                      "caracteres que no se pueden usar."_850);
}

bool TomarDirectorioPrograma()
{
    // Room for the drive and Path's field only: a longer directory is named
    // as a drive of its own.
    char programa[sizeof Drive + sizeof Path];
    bool valido = OsDirectorioDatos(programa, sizeof programa) && DeterminarDrvPath(programa);
    if (!valido)
        Drive[0] = '\0';   // no directory to guard a temporary copy in
    CopiarTexto(PathTemporal, sizeof PathTemporal, valido ? Path : "");
    CopiarTexto(DriveTemporal, sizeof DriveTemporal, Drive);
    EntrarDirectorio(DriveTemporal, Path);
    CopiarTexto(NombArch, sizeof NombArch, NOMBRE_DATOS);
    CopiarTexto(Extension, sizeof Extension, EXTENSION_DATOS);
    return valido;
}

void GuardarUbicacion(tUbicacion* u)
{
    std::memcpy(u->Drive, Drive, sizeof Drive);
    std::memcpy(u->Path, Path, sizeof Path);
    std::memcpy(u->NombArch, NombArch, sizeof NombArch);
    std::memcpy(u->Extension, Extension, sizeof Extension);
}

void RestaurarUbicacion(const tUbicacion* u)
{
    std::memcpy(Drive, u->Drive, sizeof Drive);
    std::memcpy(Path, u->Path, sizeof Path);
    std::memcpy(NombArch, u->NombArch, sizeof NombArch);
    std::memcpy(Extension, u->Extension, sizeof Extension);
}

bool EntrarDirectorio(const char* unidad, const char* dir)
{
    int anterior = OsUnidadActual();
    if (!OsCambiarUnidad(static_cast<unsigned char>(unidad[0]) - 'A'))
        return false;
    if (OsCambiarDirectorio(dir))
        return true;
    OsCambiarUnidad(anterior);
    return false;
}

bool NombreArchivoDatos(char* Archivo, std::size_t tam)
{
    CopiarTexto(Archivo, tam, "");
    return AgregarParte(Archivo, tam, NombArch, sizeof NombArch)
           && AgregarParte(Archivo, tam, Extension, sizeof Extension) && Archivo[0] != '\0';
}

bool EntrarDirectorioDatos()
{
    return EntrarDirectorio(Drive, Path);
}

bool EntrarDirectorioTemporal()
{
    return EntrarDirectorio(DriveTemporal, PathTemporal);
}

void EscribirTitulo()
{
    char TituloA[80];
    CopiarTexto(TituloA, sizeof TituloA, "Zevizovozi");
    AgregarTexto(TituloA, sizeof TituloA, Modificado ? " - *" : " - ");
    AgregarParte(TituloA, sizeof TituloA, NombArch, sizeof NombArch);
    AgregarParte(TituloA, sizeof TituloA, Extension, sizeof Extension);
    if (SoloLectura)
        AgregarTexto(TituloA, sizeof TituloA, " (solo consulta)");
    WinSetWindowText(hwndFrame, TituloA);
}

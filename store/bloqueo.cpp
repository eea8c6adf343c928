// SPDX-License-Identifier: GPL-3.0-or-later
// The data file's lock and what a second main window on the same file, or a
// window whose lock cannot be had, is told.
#include "store/bloqueo.h"

#include "comun/avisos.h"
#include "comun/cadenas.h"
#include "platform/cp850.h"
#include "store/nombres.h"

// Why the last BloquearArchivoDatos failed: the host's answer, or the file's
// other names, and the host name of the lock file.
static OsEstadoBloqueo MotivoBloqueo = OS_BLOQUEO_TOMADO;
static bool ConOtrosNombres;
static char EstorboBloqueo[512];

bool BloquearArchivoDatos()
{
    char Archivo[sizeof NombArch + sizeof Extension];
    // A name that cannot be reached, in a directory that is not there, holds
    // nothing to guard: loading and saving it fail on their own.
    if (EsAnonimo() || !EntrarDirectorioDatos() || !NombreArchivoDatos(Archivo, sizeof Archivo)) {
        SoltarBloqueoDatos();
        return true;
    }
    // A save by rename gives this name a new file and leaves every other name
    // with the old one; writing in place instead would give up the whole old
    // file a crash must find. Such a file is not edited.
    ConOtrosNombres = OsNombresDelArchivo(Archivo) > 1;
    MotivoBloqueo = OS_BLOQUEO_TOMADO;
    if (ConOtrosNombres)
        return false;
    if (OsEsSuBloqueo(BloqueoDatos, Archivo))
        return true;
    OsBloqueo* nuevo = OsTomarBloqueo(Archivo, &MotivoBloqueo, EstorboBloqueo, sizeof EstorboBloqueo);
    if (nuevo == nullptr && MotivoBloqueo == OS_BLOQUEO_SIN_DIRECTORIO) {
        SoltarBloqueoDatos();
        return true;
    }
    if (nuevo == nullptr)
        return false;
    OsSoltarBloqueo(BloqueoDatos);
    BloqueoDatos = nuevo;
    return true;
}

void SoltarBloqueoDatos()
{
    OsSoltarBloqueo(BloqueoDatos);
    BloqueoDatos = nullptr;
}

void SoltarBloqueos()
{
    SoltarBloqueoDatos();
    OsSoltarBloqueo(BloqueoCopia);
    BloqueoCopia = nullptr;
}

bool BloqueoOcupado()
{
    return !ConOtrosNombres && MotivoBloqueo == OS_BLOQUEO_OCUPADO;
}

void AgregarMotivoDeBloqueo(char* Mensaje, std::size_t tam, OsEstadoBloqueo estado, const char* estorbo,
                            const char* porOmision)
{
    char nombre[256];
    if (!OsTextoDesdeHost(estorbo, nombre, sizeof nombre))
        CopiarTexto(nombre, sizeof nombre, porOmision);
    if (estado == OS_BLOQUEO_OCUPADO) {
        AgregarTexto(Mensaje, tam, "Otra ventana de Festin tiene su bloqueo ("_850);
        AgregarTexto(Mensaje, tam, nombre);
        AgregarTexto(Mensaje, tam, ").");
        return;
    }
    AgregarTexto(Mensaje, tam, "Su archivo de bloqueo, ");
    AgregarTexto(Mensaje, tam, nombre);
    switch (estado) {
    case OS_BLOQUEO_ENLACE: AgregarTexto(Mensaje, tam, ", es un enlace simbólico."_850); break;
    case OS_BLOQUEO_NO_COMUN:
        AgregarTexto(Mensaje, tam, ", no es un archivo común: es un directorio, una tubería o un dispositivo."_850);
        break;
    case OS_BLOQUEO_AJENO: AgregarTexto(Mensaje, tam, ", pertenece a otro usuario."); break;
    case OS_BLOQUEO_SIN_CREAR:
        AgregarTexto(Mensaje, tam, ", no se puede crear: no hay permiso para escribir en su directorio."_850);
        break;
    default: AgregarTexto(Mensaje, tam, ", no se puede abrir ni bloquear."); break;
    }
}

void AgregarMotivoBloqueo(char* Mensaje, std::size_t tam)
{
    if (ConOtrosNombres) {
        AgregarTexto(Mensaje, tam,
                     "Tiene también otros nombres (enlaces duros), y Festin guarda escribiendo un archivo nuevo en "
                     "su lugar: solo este nombre llevaría a lo guardado, y los otros seguirían con los datos de "
                     "antes."_850);
        return;
    }
    char defecto[sizeof NombArch + sizeof Extension + 10];
    CopiarTexto(defecto, sizeof defecto, ".");
    AgregarParte(defecto, sizeof defecto, NombArch, sizeof NombArch);
    AgregarParte(defecto, sizeof defecto, Extension, sizeof Extension);
    AgregarTexto(defecto, sizeof defecto, ".bloqueo");
    AgregarMotivoDeBloqueo(Mensaje, tam, MotivoBloqueo, EstorboBloqueo, defecto);
}

// "El archivo NOMBRE.EXT" at the end of Mensaje.
static void AgregarArchivo(char* Mensaje, std::size_t tam)
{
    AgregarTexto(Mensaje, tam, "El archivo ");
    AgregarParte(Mensaje, tam, NombArch, sizeof NombArch);
    AgregarParte(Mensaje, tam, Extension, sizeof Extension);
}

// "El archivo NOMBRE.EXT" and what the last failed take found: ocupado when
// another editor holds the lock; else antes, the reason and despues.
static void AgregarEstorbo(char* Mensaje, std::size_t tam, const char* ocupado, const char* antes, const char* despues)
{
    AgregarArchivo(Mensaje, tam);
    if (BloqueoOcupado()) {
        AgregarTexto(Mensaje, tam, ocupado);
        return;
    }
    AgregarTexto(Mensaje, tam, antes);
    AgregarMotivoBloqueo(Mensaje, tam);
    AgregarTexto(Mensaje, tam, despues);
}

bool EditarArchivoDatos()
{
    if (BloquearArchivoDatos()) {
        SoloLectura = 0;
        return true;
    }
    char Mensaje[800] = "";
    AgregarEstorbo(Mensaje, sizeof Mensaje,
                   " ya está abierto en otra ventana de Festin, que puede estar modificándolo: si lo "
                   "modificara también aquí, una ventana borraría al guardar lo que guardó la otra."_850,
                   " no se puede modificar aquí sin peligro de perder datos.\n"_850,
                   ConOtrosNombres ? "" : " Sin ese bloqueo, otra ventana de Festin podría modificarlo a la vez."_850);
    AgregarTexto(Mensaje, sizeof Mensaje,
                 "\n\n¿Desea abrirlo solo para consulta?\n\n(Sí: lo muestra sin permitir cambios. No: no lo "
                 "abre.)"_850);
    if (WinMessageBox(HWND_DESKTOP, hwndFrame, Mensaje, "¡ATENCION!"_850, 0, MB_YESNO | MB_WARNING) != MBID_YES)
        return false;
    SoltarBloqueoDatos();
    SoloLectura = 1;
    return true;
}

void AvisarSoloLectura()
{
    char Mensaje[800] = "";
    AgregarEstorbo(Mensaje, sizeof Mensaje,
                   " está abierto solo para consulta, porque otra ventana de Festin lo está editando.\n"
                   "Para modificarlo, ciérrelo en la otra ventana y vuelva a abrirlo en esta."_850,
                   " está abierto solo para consulta.\n"_850,
                   "\nPara modificarlo, corrija eso y vuelva a abrirlo, o guárdelo con otro nombre."_850);
    Avisar(hwndFrame, Mensaje);
}

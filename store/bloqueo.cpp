// SPDX-License-Identifier: GPL-3.0-or-later
// The data file's lock and what a second main window on the same file is told.
#include "store/bloqueo.h"

#include "comun/avisos.h"
#include "comun/cadenas.h"
#include "platform/cp850.h"
#include "store/nombres.h"

bool BloquearArchivoDatos()
{
    char Archivo[sizeof NombArch + sizeof Extension];
    // A name that cannot be reached holds nothing to guard: loading and
    // saving it fail on their own.
    if (EsAnonimo() || !EntrarDirectorioDatos() || !NombreArchivoDatos(Archivo, sizeof Archivo)) {
        SoltarBloqueoDatos();
        return true;
    }
    if (OsEsSuBloqueo(BloqueoDatos, Archivo))
        return true;
    bool ocupado = false;
    OsBloqueo* nuevo = OsTomarBloqueo(Archivo, &ocupado);
    if (nuevo == nullptr && ocupado)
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

// "El archivo NOMBRE.EXT" at the end of Mensaje.
static void AgregarArchivo(char* Mensaje, std::size_t tam)
{
    AgregarTexto(Mensaje, tam, "El archivo ");
    AgregarParte(Mensaje, tam, NombArch, sizeof NombArch);
    AgregarParte(Mensaje, tam, Extension, sizeof Extension);
}

bool EditarArchivoDatos()
{
    if (BloquearArchivoDatos()) {
        SoloLectura = 0;
        return true;
    }
    char Mensaje[400] = "";
    AgregarArchivo(Mensaje, sizeof Mensaje);
    AgregarTexto(Mensaje, sizeof Mensaje,
                 " ya está abierto en otra ventana de Festin, que puede estar modificándolo: si lo "
                 "modificara también aquí, una ventana borraría al guardar lo que guardó la otra.\n\n"
                 "¿Desea abrirlo solo para consulta?\n\n(Sí: lo muestra sin permitir cambios. No: no lo "
                 "abre.)"_850);
    if (WinMessageBox(HWND_DESKTOP, hwndFrame, Mensaje, "¡ATENCION!"_850, 0, MB_YESNO | MB_WARNING) != MBID_YES)
        return false;
    SoltarBloqueoDatos();
    SoloLectura = 1;
    return true;
}

void AvisarSoloLectura()
{
    char Mensaje[300] = "";
    AgregarArchivo(Mensaje, sizeof Mensaje);
    AgregarTexto(Mensaje, sizeof Mensaje,
                 " está abierto solo para consulta, porque otra ventana de Festin lo está editando.\n"
                 "Para modificarlo, ciérrelo en la otra ventana y vuelva a abrirlo en esta."_850);
    Avisar(hwndFrame, Mensaje);
}

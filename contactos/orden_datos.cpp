// SPDX-License-Identifier: GPL-3.0-or-later
// Every file name is made absolute before the program's directory is
// entered (ordenes.cpp); here the data file is fixed, loaded and compared
// with the other files by what their names lead to.
#include "contactos/orden_datos.h"

#include "comun/globales.h"
#include "contactos/conversion850.h"
#include "platform/os/os.h"
#include "store/bloqueo.h"
#include "store/ficha.h"
#include "store/mismoarchivo.h"
#include "store/nombres.h"
#include "store/temporal.h"

#include <cstdio>

namespace {

// True when the file named by r is the data file or the temporary copy, by
// what the names lead to: links and other spellings are seen through.
bool EsDatosOCopia(const tRutaArchivo& r, bool* copia)
{
    OsIdentidad archivo, otro;
    *copia = false;
    if (!EntrarDirectorio(r.unidad, r.directorio) || !OsIdentificar(r.nombre, &archivo))
        return false;
    if (IdentidadArchivoDatos(&otro) && OsMismaIdentidad(&archivo, &otro))
        return true;
    *copia = IdentidadCopia(&otro) && OsMismaIdentidad(&archivo, &otro);
    return *copia;
}

}   // namespace

// With --datos the program's directory matters only for the program's
// temporary copy, which cannot be there when the directory is not.
bool FijarArchivoDatos(const tOrden& o, const char* datosAbsoluto)
{
    if (!TomarDirectorioPrograma() && o.datos == nullptr) {
        ErrorDeArchivo("no se puede usar el directorio de datos del programa: no se pudo crear o no se puede "
                       "entrar en él.");
        return false;
    }
    if (o.datos != nullptr && !DeterminarDrvPath(datosAbsoluto)) {
        std::string largo = ParteDemasiadoLarga(datosAbsoluto);
        ErrorDeArchivo("el nombre del archivo de datos " + Comillas(o.datos)
                       + (largo.empty() ? " o el de su directorio es demasiado largo o contiene caracteres que no se "
                                          "pueden usar."
                                        : " es demasiado largo: " + largo + "."));
        return false;
    }
    return true;
}

bool CargarDatos(bool nuevoVale, bool* nuevo, bool* demasiadas)
{
    std::string datos = RutaDatosHost();
    *nuevo = !ExisteArchivoDatos();
    if (*nuevo && !nuevoVale) {
        ErrorDeArchivo("no existe el archivo de datos " + Comillas(datos.c_str()) + ".");
        return false;
    }
    if (!LeerArchivoDatos(demasiadas) && !*nuevo) {
        ErrorDeArchivo("no se pudo leer el archivo de datos " + Comillas(datos.c_str()) + ".");
        return false;
    }
    if (*nuevo)
        Regs = -1;
    return true;
}

bool TomarBloqueoDatos()
{
    if (BloquearArchivoDatos())
        return true;
    if (BloqueoOcupado()) {
        ErrorDeArchivo("el archivo de datos " + Comillas(RutaDatosHost().c_str())
                       + " está abierto en Zevizovozi. Ciérrelo allí y vuelva a intentarlo. No se cambió nada.");
        return false;
    }
    char motivo[800] = "";
    AgregarMotivoBloqueo(motivo, sizeof motivo);
    ErrorDeArchivo("el archivo de datos " + Comillas(RutaDatosHost().c_str())
                   + " no se puede modificar sin peligro de perder datos. " + Utf8DeCampo(motivo, sizeof motivo)
                   + " No se cambió nada.");
    return false;
}

bool DatosParaEscribir(bool demasiadas, const char* nada)
{
    std::string datos = RutaDatosHost();
    // Saving a table cut to its 452 slots would lose the records after them.
    if (demasiadas) {
        ErrorDeArchivo("el archivo de datos " + Comillas(datos.c_str()) + " tiene más de 452 fichas; " + nada
                       + " para no perder las demás.");
        return false;
    }
    // A save writes whole records only, so the bytes of one cut short would go.
    if (long sueltos = BytesSueltosDatos(); sueltos > 0) {
        ErrorDeArchivo("el archivo de datos " + Comillas(datos.c_str()) + " termina con " + std::to_string(sueltos)
                       + " bytes que no forman una ficha entera (una ficha ocupa 72): ¿está cortado? "
                       + static_cast<char>(nada[0] - 'a' + 'A') + (nada + 1)
                       + " para no perderlos; Zevizovozi no los cuenta y los quita la próxima vez que guarda el "
                         "archivo. No se cambió nada.");
        return false;
    }
    return true;
}

std::string ProblemaDeArchivos(const tOrden& o, const tRutaArchivo& r)
{
    bool copia = false;
    if (!EsDireccion(o.archivo) && EsDatosOCopia(r, &copia))
        return copia ? std::string(o.tipo == ORDEN_IMPORTAR ? "el archivo de contactos" : "el archivo de salida")
                           + " no puede ser la copia Festin.TMP del programa."
                     : "el archivo de datos no puede ser también el de contactos o el de salida.";
    if ((o.tipo == ORDEN_IMPORTAR || o.tipo == ORDEN_SINCRONIZAR) && DatosSonLaCopia())
        return "el archivo de datos no puede ser la copia Festin.TMP del programa.";
    return "";
}

std::string MensajeCopia()
{
    return "Zevizovozi tiene modificaciones sin guardar: existe la copia Festin.TMP en su directorio de datos "
           + Comillas(DirectorioDatosHost().c_str())
           + ".\nGuárdelas o descártelas en el programa y vuelva a intentarlo. No se cambió nada.";
}

int PrepararCambioDeDatos(const tOrden& o, const char* datosAbsoluto, const tRutaArchivo& r)
{
    if (!FijarArchivoDatos(o, datosAbsoluto))
        return SALIDA_ARCHIVO;
    std::string problema = ProblemaDeArchivos(o, r);
    if (!problema.empty())
        return ErrorDeUso(problema);
    if (HayTemp())
        return ErrorDeArchivo(MensajeCopia());
    // The program's main window edits the file alone, and so does this order.
    if (!o.prueba && !TomarBloqueoDatos())
        return SALIDA_ARCHIVO;
    return SALIDA_BIEN;
}

int GuardarDatosCambiados(const std::string& datos, const char* siFalla)
{
    if (HayTemp())
        return ErrorDeArchivo(MensajeCopia());
    std::fflush(stdout);
    if (!EscribirArchivoDatos())
        return ErrorDeArchivo("no se pudo guardar el archivo de datos " + Comillas(datos.c_str())
                              + ". Compruebe que su directorio exista y que haya permiso y espacio para escribir "
                                "en él. "
                              + siFalla);
    std::printf("Se guardó %s con %s.\n", Comillas(datos.c_str()).c_str(), Fichas(Regs + 1).c_str());
    return SALIDA_BIEN;
}

void AvisarCopia(const char* verbo)
{
    if (HayTemp())
        std::printf("Aviso: Zevizovozi tiene modificaciones sin guardar; se %s el archivo tal como está guardado.\n",
                    verbo);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// An import holds the data file's lock, as the program's main window does,
// from before it loads the file until after it saves it.
#include "contactos/orden_importar.h"

#include "comun/globales.h"
#include "contactos/conversion850.h"
#include "contactos/dav/libreta.h"
#include "contactos/dav/mensajes.h"
#include "contactos/importar.h"
#include "contactos/orden_datos.h"
#include "contactos/orden_servidor.h"
#include "contactos/resumen.h"
#include "store/bloqueo.h"
#include "store/ficha.h"
#include "store/temporal.h"

#include <cstdio>
#include <string>

namespace {

bool LeerContactos(const char* host, const tRutaArchivo& r, std::string* texto)
{
    tLectura leido = LeerArchivoEntero(r, texto);
    if (leido == LEIDO)
        return true;
    std::string nombre = Comillas(host);
    ErrorDeArchivo(leido == NO_EXISTE ? "no existe el archivo de contactos " + nombre + "."
                   : leido == NO_LEGIBLE
                       ? "no se pudo leer el archivo de contactos " + nombre + "."
                       : "el archivo de contactos " + nombre + " es demasiado grande (más de 64 MiB).");
    return false;
}

// Every card of the address book as one vCard text; false after saying why.
bool TraerTarjetas(const std::string& coleccion, std::string* texto)
{
    tLibreta l = LeerLibreta(coleccion);
    if (l.fallo != FALLO_NINGUNO) {
        Decir(MensajeFallo(l.fallo, coleccion, l.detalle, TIPO_LIBRETA));
        return false;
    }
    *texto = l.texto;
    return true;
}

// The contacts of a vCard file or of a CardDAV address book.
bool TraerContactos(const tOrden& o, const tRutaArchivo& vcf, std::string* texto)
{
    if (!EsDireccion(o.archivo))
        return LeerContactos(o.archivo, vcf, texto);
    std::string libreta;
    bool bien = AbrirServidor(o.ca, o.espera) && HallarColeccion(o.archivo, TIPO_LIBRETA, &libreta)
                && TraerTarjetas(libreta, texto);
    CerrarServidor();
    return bien;
}

}   // namespace

int Importar(const tOrden& o, const tRutaArchivo& vcf, const char* datosAbsoluto)
{
    if (!FijarArchivoDatos(o, datosAbsoluto))
        return SALIDA_ARCHIVO;
    std::string problema = ProblemaDeArchivos(o, vcf);
    if (!problema.empty())
        return ErrorDeUso(problema);
    if (HayTemp())
        return ErrorDeArchivo(MensajeCopia());
    // The program's main window edits the file alone, and so does an import.
    // A lock that cannot be had for another reason is as good as held.
    if (!o.prueba && !BloquearArchivoDatos()) {
        if (BloqueoOcupado())
            return ErrorDeArchivo("el archivo de datos " + Comillas(RutaDatosHost().c_str())
                                  + " está abierto en Zevizovozi. Ciérrelo allí y vuelva a intentarlo. No se "
                                    "cambió nada.");
        char motivo[800] = "";
        AgregarMotivoBloqueo(motivo, sizeof motivo);
        return ErrorDeArchivo("el archivo de datos " + Comillas(RutaDatosHost().c_str())
                              + " no se puede modificar sin peligro de perder datos. "
                              + Utf8DeCampo(motivo, sizeof motivo) + " No se cambió nada.");
    }
    std::string texto;
    if (!TraerContactos(o, vcf, &texto))
        return SALIDA_ARCHIVO;
    bool nuevo = false, demasiadas = false;
    if (!CargarDatos(true, &nuevo, &demasiadas))
        return SALIDA_ARCHIVO;
    std::string datos = RutaDatosHost();
    // Saving a table cut to its 452 slots would lose the records after them.
    if (demasiadas)
        return ErrorDeArchivo("el archivo de datos " + Comillas(datos.c_str())
                              + " tiene más de 452 fichas; no se importa nada para no perder las demás.");
    // A save writes whole records only, so the bytes of one cut short would go.
    if (long sueltos = BytesSueltosDatos(); sueltos > 0)
        return ErrorDeArchivo("el archivo de datos " + Comillas(datos.c_str()) + " termina con "
                              + std::to_string(sueltos)
                              + " bytes que no forman una ficha entera (una ficha ocupa 72): ¿está cortado? No se "
                                "importa nada para no perderlos; Zevizovozi no los cuenta y los quita la próxima vez "
                                "que guarda el archivo. No se cambió nada.");

    int antes = Regs + 1;
    tImportacion r = ImportarContactos(texto);
    std::printf("Importación de %s en %s%s\n", Comillas(o.archivo).c_str(), Comillas(datos.c_str()).c_str(),
                nuevo ? " (archivo nuevo)" : "");
    std::fputs(TextoResumen(r, EsDireccion(o.archivo)).c_str(), stdout);
    if (o.prueba) {
        std::printf("Prueba: no se escribió nada. El archivo tendría %s.\n", Fichas(Regs + 1).c_str());
        return SALIDA_BIEN;
    }
    if (r.agregados == 0) {
        std::printf("No hay fichas nuevas: el archivo de datos no cambió (%s).\n", Fichas(antes).c_str());
        return SALIDA_BIEN;
    }
    // The program may have begun editing meanwhile.
    if (HayTemp())
        return ErrorDeArchivo(MensajeCopia());
    std::fflush(stdout);
    if (!EscribirArchivoDatos())
        return ErrorDeArchivo("no se pudo guardar el archivo de datos " + Comillas(datos.c_str())
                              + ". Compruebe que su directorio exista y que haya permiso y espacio para escribir "
                                "en él. No se cambió nada.");
    std::printf("Se guardó %s con %s.\n", Comillas(datos.c_str()).c_str(), Fichas(Regs + 1).c_str());
    return SALIDA_BIEN;
}

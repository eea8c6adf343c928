// SPDX-License-Identifier: GPL-3.0-or-later
// The command line and the order it names. Every file name is made absolute
// before the program's directory is entered.
#include "contactos/ordenes.h"

#include "comun/globales.h"
#include "comun/licencia.h"
#include "contactos/orden_argumentos.h"
#include "contactos/orden_exportar.h"
#include "contactos/orden_importar.h"
#include "contactos/orden_publicar.h"
#include "contactos/orden_sincronizar.h"
#include "platform/os/os.h"
#include "store/bloqueo.h"

#include <cstdio>
#include <cstring>
#include <string>

// Takes one command line from its first word to the exit status. Help and version are answered at
// once; otherwise the first word sets the order, LeerArgumentos fills the rest of o, and names of
// files are made absolute before the order's function gets them. Wrong usage returns before a path
// is resolved. Whether o.archivo is a server's address or a file then decides which functions can
// be reached.
int ContactosMain(int argc, char* argv[])
{
    OsHoy(&Fecha);
    if (argc >= 2
        && (std::strcmp(argv[1], "--ayuda") == 0 || std::strcmp(argv[1], "-h") == 0
            || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "ayuda") == 0)) {
        std::fputs(Uso, stdout);
        return SALIDA_BIEN;
    }
    if (argc >= 2 && std::strcmp(argv[1], "--version") == 0) {
        std::fputs("festin-contactos (Zevizovozi) " ZEVIZOVOZI_VERSION "\n", stdout);
        std::fputs(LineasLicencia, stdout);
        return SALIDA_BIEN;
    }
    if (argc < 2)
        return ErrorDeUso("falta la orden: importar, exportar, publicar o sincronizar.");
    tOrden o;
    // "importar" is accepted without an assignment: o.tipo keeps the value tOrden starts with.
    if (std::strcmp(argv[1], "exportar") == 0)
        o.tipo = ORDEN_EXPORTAR;
    else if (std::strcmp(argv[1], "publicar") == 0)
        o.tipo = ORDEN_PUBLICAR;
    else if (std::strcmp(argv[1], "sincronizar") == 0)
        o.tipo = ORDEN_SINCRONIZAR;
    else if (std::strcmp(argv[1], "importar") != 0)
        return ErrorDeUso(std::string("orden desconocida: ") + argv[1]);
    std::string problema = LeerArgumentos(argc, argv, &o);
    if (!problema.empty())
        return ErrorDeUso(problema);
    if (o.tipo == ORDEN_EXPORTAR && !TerminaEn(o.archivo, ".ics") && !TerminaEn(o.archivo, ".vcf"))
        return ErrorDeUso("el archivo de salida debe terminar en .ics (calendario) o en .vcf (contactos).");

    // datos stays empty when no --datos was given, and the orders receive it so.
    char archivo[1024], datos[1024] = "";
    tRutaArchivo ruta{};
    if (o.datos != nullptr && !RutaAbsoluta(o.datos, datos, sizeof datos))
        return ErrorDeArchivo("el nombre del archivo de datos " + Comillas(o.datos)
                              + " es demasiado largo o contiene caracteres que no se pueden usar.");
    // libcurl reads the certificate at each connection, from wherever the
    // program is by then.
    char actual[4096];
    // Declared out here because o.ca is pointed into it below: it must live until the order has
    // returned.
    std::string ca;
    // Only a relative name is joined to the current directory: "ca.pem" given in /home/u becomes
    // "/home/u/ca.pem". If that directory cannot be had, the name stays as it was given.
    if (o.ca != nullptr && o.ca[0] != '/' && OsDirectorioActualHost(actual, sizeof actual)) {
        ca = std::string(actual) + "/" + o.ca;
        o.ca = ca.c_str();
    }
    int estado;
    // With an address, PartirRuta is not called, so Importar gets ruta still zeroed.
    if (EsDireccion(o.archivo))
        estado = o.tipo == ORDEN_PUBLICAR      ? Publicar(o, datos)
                 : o.tipo == ORDEN_SINCRONIZAR ? Sincronizar(o, datos)
                                               : Importar(o, ruta, datos);
    else if (!RutaAbsoluta(o.archivo, archivo, sizeof archivo) || !PartirRuta(archivo, &ruta))
        return ErrorDeArchivo("el nombre " + Comillas(o.archivo)
                              + " es demasiado largo o contiene caracteres que no se pueden usar.");
    else
        estado = o.tipo == ORDEN_IMPORTAR ? Importar(o, ruta, datos) : Exportar(o, ruta, datos);
    // The returns above skip this call; they all come before an order's function is entered.
    SoltarBloqueos();
    return estado;
}

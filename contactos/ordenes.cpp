// SPDX-License-Identifier: GPL-3.0-or-later
// The command line and the orders. Every file name is made absolute
// before the program's directory is entered; then the data file is the
// program's default one ("Festin.AGD" in the program's directory) or the one
// --datos names, loaded and saved by the record store as the program does.
// An import holds the data file's lock, as the program's main window does,
// from before it loads the file until after it saves it.
#include "contactos/ordenes.h"

#include "comun/globales.h"
#include "comun/licencia.h"
#include "contactos/archivos.h"
#include "contactos/exportacion.h"
#include "contactos/importar.h"
#include "contactos/ordenes_dav.h"
#include "contactos/resumen.h"
#include "platform/os/os.h"
#include "store/bloqueo.h"
#include "store/ficha.h"
#include "store/mismoarchivo.h"
#include "store/nombres.h"
#include "store/temporal.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const int SALIDA_BIEN = 0, SALIDA_ARCHIVO = 1, SALIDA_USO = 2;

const char Uso[] = "Uso:\n"
                   "  festin-contactos importar CONTACTOS.vcf [--datos ARCHIVO.AGD] [--prueba]\n"
                   "  festin-contactos importar URL [--datos ARCHIVO.AGD] [--prueba] [--ca CERT.pem] [--espera S]\n"
                   "  festin-contactos exportar SALIDA.ics|SALIDA.vcf [--datos ARCHIVO.AGD]\n"
                   "  festin-contactos publicar URL [--datos ARCHIVO.AGD] [--prueba] [--ca CERT.pem] [--espera S]\n"
                   "  festin-contactos --ayuda | --version\n"
                   "\n"
                   "importar  añade al archivo de datos cada contacto que tenga fecha de nacimiento, de un\n"
                   "          archivo vCard o de una libreta CardDAV; con --prueba solo muestra el resumen.\n"
                   "exportar  escribe todas las fichas como calendario (.ics) o como contactos (.vcf).\n"
                   "publicar  deja en el calendario CalDAV un cumpleaños por ficha; con --prueba solo\n"
                   "          muestra lo que enviaría.\n"
                   "--datos   el archivo de datos; sin él, el que abre el programa (Festin.AGD en su directorio).\n"
                   "--ca      un certificado más en el que confiar (el de un servidor propio).\n"
                   "--espera  los segundos que puede tardar cada respuesta del servidor (30 si no se dice).\n"
                   "El usuario y la contraseña del servidor se toman del llavero del escritorio o de ~/.netrc.\n";

enum tTipoOrden { ORDEN_IMPORTAR, ORDEN_EXPORTAR, ORDEN_PUBLICAR };

struct tOrden {
    tTipoOrden tipo = ORDEN_IMPORTAR;
    const char* archivo = nullptr;   // the vCard to read, the file to write, or the server's URL
    const char* datos = nullptr;     // --datos
    bool prueba = false;
    const char* ca = nullptr;   // --ca
    int espera = 30;            // --espera, seconds
};

int ErrorDeUso(const std::string& problema)
{
    std::fprintf(stderr, "festin-contactos: %s\n\n%s", problema.c_str(), Uso);
    return SALIDA_USO;
}

int ErrorDeArchivo(const std::string& mensaje)
{
    std::fprintf(stderr, "festin-contactos: %s\n", mensaje.c_str());
    return SALIDA_ARCHIVO;
}

// The value of option `nombre` at argv[*i], as "--x=v" or "--x v"; "" when it is
// not that option; *falta when it has no value or comes twice.
const char* Valor(int argc, char* argv[], int* i, const char* nombre, const char* antes, bool* falta)
{
    const char* a = argv[*i];
    std::size_t n = std::strlen(nombre);
    if (std::strncmp(a, nombre, n) != 0 || (a[n] != '\0' && a[n] != '='))
        return nullptr;
    const char* v = a[n] == '=' ? a + n + 1 : *i + 1 < argc ? argv[++*i] : "";
    *falta = v[0] == '\0' || antes != nullptr;
    return v;
}

// Reads the arguments after the order; "" when they are right, else what is wrong.
std::string LeerArgumentos(int argc, char* argv[], tOrden* o)
{
    bool red = o->tipo != ORDEN_EXPORTAR, falta = false;
    for (int i = 2; i < argc; i++) {
        const char* a = argv[i];
        const char* v = nullptr;
        if (std::strcmp(a, "--prueba") == 0 && red) {
            o->prueba = true;
        } else if ((v = Valor(argc, argv, &i, "--datos", o->datos, &falta)) != nullptr) {
            if (falta)
                return o->datos != nullptr ? "--datos aparece más de una vez."
                                           : "falta el archivo de datos después de --datos.";
            o->datos = v;
        } else if (red && (v = Valor(argc, argv, &i, "--ca", o->ca, &falta)) != nullptr) {
            if (falta)
                return "falta un solo certificado después de --ca.";
            o->ca = v;
        } else if (red && (v = Valor(argc, argv, &i, "--espera", nullptr, &falta)) != nullptr) {
            char* fin = nullptr;
            long s = std::strtol(v, &fin, 10);
            if (falta || *fin != '\0' || s < 1 || s > 600)
                return "--espera pide los segundos, de 1 a 600.";
            o->espera = static_cast<int>(s);
        } else if (a[0] == '-' && a[1] != '\0') {
            return std::string("opción desconocida: ") + a;
        } else if (o->archivo == nullptr) {
            o->archivo = a;
        } else {
            return std::string("sobra el argumento ") + a;
        }
    }
    if (o->archivo == nullptr || o->archivo[0] == '\0')
        return o->tipo == ORDEN_IMPORTAR   ? "falta el archivo de contactos (.vcf) o la dirección de la libreta."
               : o->tipo == ORDEN_PUBLICAR ? "falta la dirección del calendario (https://...)."
                                           : "falta el archivo de salida (.ics o .vcf).";
    if (o->tipo == ORDEN_PUBLICAR && !EsDireccion(o->archivo))
        return std::string("publicar pide la dirección de un calendario (https://...), no ") + o->archivo;
    if (!EsDireccion(o->archivo) && (o->ca != nullptr || o->espera != 30))
        return "--ca y --espera son para un servidor, no para un archivo.";
    return "";
}

bool TerminaEn(const char* s, const char* fin)
{
    std::size_t n = std::strlen(s), m = std::strlen(fin);
    if (n < m)
        return false;
    for (std::size_t i = 0; i < m; i++) {
        char c = s[n - m + i];
        if ((c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) != fin[i])
            return false;
    }
    return true;
}

// "1 ficha", "3 fichas".
std::string Fichas(int n)
{
    return std::to_string(n) + (n == 1 ? " ficha" : " fichas");
}

std::string Comillas(const char* s)
{
    return std::string("«") + s + "»";
}

// The data file: Festin.AGD in the program's directory, or --datos. False,
// after saying why, when its name cannot be used, or the program's directory
// when it is the file's. With --datos that directory matters only for the
// program's temporary copy, which cannot be there when the directory is not.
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

// Loads the data file; false, after saying why, when it cannot be used. A
// missing file is an empty table when `nuevoVale`, as the program takes it.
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

// The file read or written besides the data file must be another file, and
// so must the data file an import writes and the temporary copy; "" when they
// are, else what is wrong.
std::string ProblemaDeArchivos(const tOrden& o, const tRutaArchivo& r)
{
    bool copia = false;
    if (!EsDireccion(o.archivo) && EsDatosOCopia(r, &copia))
        return copia ? std::string(o.tipo == ORDEN_IMPORTAR ? "el archivo de contactos" : "el archivo de salida")
                           + " no puede ser la copia Festin.TMP del programa."
                     : "el archivo de datos no puede ser también el de contactos o el de salida.";
    if (o.tipo == ORDEN_IMPORTAR && DatosSonLaCopia())
        return "el archivo de datos no puede ser la copia Festin.TMP del programa.";
    return "";
}

const char MensajeCopia[]
    = "Zevizovozi tiene modificaciones sin guardar: existe la copia Festin.TMP en el directorio del "
      "programa.\nGuárdelas o descártelas en el programa y vuelva a intentarlo. No se cambió nada.";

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

// Export and publish go on while the program has unsaved changes, saying so.
void AvisarCopia(const char* verbo)
{
    if (HayTemp())
        std::printf("Aviso: Zevizovozi tiene modificaciones sin guardar; se %s el archivo tal como está guardado.\n",
                    verbo);
}

int Importar(const tOrden& o, const tRutaArchivo& vcf, const char* datosAbsoluto)
{
    if (!FijarArchivoDatos(o, datosAbsoluto))
        return SALIDA_ARCHIVO;
    std::string problema = ProblemaDeArchivos(o, vcf);
    if (!problema.empty())
        return ErrorDeUso(problema);
    if (HayTemp())
        return ErrorDeArchivo(MensajeCopia);
    // The program's main window edits the file alone, and so does an import.
    if (!o.prueba && !BloquearArchivoDatos())
        return ErrorDeArchivo("el archivo de datos " + Comillas(RutaDatosHost().c_str())
                              + " está abierto en Zevizovozi. Ciérrelo allí y vuelva a intentarlo. No se "
                                "cambió nada.");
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
        return ErrorDeArchivo(MensajeCopia);
    std::fflush(stdout);
    if (!EscribirArchivoDatos())
        return ErrorDeArchivo("no se pudo guardar el archivo de datos " + Comillas(datos.c_str())
                              + ". Compruebe que su directorio exista y que haya permiso y espacio para escribir "
                                "en él. No se cambió nada.");
    std::printf("Se guardó %s con %s.\n", Comillas(datos.c_str()).c_str(), Fichas(Regs + 1).c_str());
    return SALIDA_BIEN;
}

int Publicar(const tOrden& o, const char* datosAbsoluto)
{
    if (!FijarArchivoDatos(o, datosAbsoluto))
        return SALIDA_ARCHIVO;
    bool nuevo = false, demasiadas = false;
    if (!CargarDatos(false, &nuevo, &demasiadas))
        return SALIDA_ARCHIVO;
    // Publishing 452 of more records would delete the events of the others.
    if (demasiadas)
        return ErrorDeArchivo("el archivo de datos " + Comillas(RutaDatosHost().c_str())
                              + " tiene más de 452 fichas; no se publica nada para no borrar sus eventos.");
    AvisarCopia("publica");
    std::string calendario;
    int estado = SALIDA_ARCHIVO;
    if (AbrirServidor(o.ca, o.espera) && HallarColeccion(o.archivo, TIPO_CALENDARIO, &calendario))
        estado = PublicarTabla(calendario, RutaDatosHost(), o.prueba);
    CerrarServidor();
    return estado;
}

int Exportar(const tOrden& o, const tRutaArchivo& salida, const char* datosAbsoluto)
{
    bool calendario = TerminaEn(o.archivo, ".ics");
    if (!FijarArchivoDatos(o, datosAbsoluto))
        return SALIDA_ARCHIVO;
    std::string problema = ProblemaDeArchivos(o, salida);
    if (!problema.empty())
        return ErrorDeUso(problema);
    bool nuevo = false, demasiadas = false;
    if (!CargarDatos(false, &nuevo, &demasiadas))
        return SALIDA_ARCHIVO;
    std::string datos = RutaDatosHost();
    AvisarCopia("exporta");
    if (demasiadas)
        std::printf("Aviso: el archivo de datos tiene más de 452 fichas; se exportan las primeras 452.\n");
    if (long sueltos = BytesSueltosDatos(); sueltos > 0)
        std::printf("Aviso: el archivo de datos termina con %ld bytes que no forman una ficha entera; no se "
                    "exportan.\n",
                    sueltos);

    tExportacion r = calendario ? ExportarCalendario() : ExportarTarjetas();
    if (!EscribirArchivoEntero(salida, r.texto))
        return ErrorDeArchivo(
            "no se pudo escribir " + Comillas(o.archivo)
            + ". Compruebe que su directorio exista y que haya permiso y espacio para escribir en él.");
    std::printf("Se %s %s de %s a %s.\n", r.escritas == 1 ? "exportó" : "exportaron", Fichas(r.escritas).c_str(),
                Comillas(datos.c_str()).c_str(), Comillas(o.archivo).c_str());
    if (!r.omitidas.empty()) {
        std::printf("Omitidas por tener una fecha que no existe: %zu\n", r.omitidas.size());
        for (int i : r.omitidas)
            std::printf("  ficha %d: %s (%d/%d/%d)\n", i + 1, NombreCompleto(Ficha[i]).c_str(), Ficha[i].FDia,
                        Ficha[i].FMes, Ficha[i].FAnio);
    }
    return SALIDA_BIEN;
}

}   // namespace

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
        return ErrorDeUso("falta la orden: importar, exportar o publicar.");
    tOrden o;
    if (std::strcmp(argv[1], "exportar") == 0)
        o.tipo = ORDEN_EXPORTAR;
    else if (std::strcmp(argv[1], "publicar") == 0)
        o.tipo = ORDEN_PUBLICAR;
    else if (std::strcmp(argv[1], "importar") != 0)
        return ErrorDeUso(std::string("orden desconocida: ") + argv[1]);
    std::string problema = LeerArgumentos(argc, argv, &o);
    if (!problema.empty())
        return ErrorDeUso(problema);
    if (o.tipo == ORDEN_EXPORTAR && !TerminaEn(o.archivo, ".ics") && !TerminaEn(o.archivo, ".vcf"))
        return ErrorDeUso("el archivo de salida debe terminar en .ics (calendario) o en .vcf (contactos).");

    char archivo[1024], datos[1024] = "";
    tRutaArchivo ruta{};
    if (o.datos != nullptr && !RutaAbsoluta(o.datos, datos, sizeof datos))
        return ErrorDeArchivo("el nombre del archivo de datos " + Comillas(o.datos)
                              + " es demasiado largo o contiene caracteres que no se pueden usar.");
    int estado;
    if (EsDireccion(o.archivo))
        estado = o.tipo == ORDEN_PUBLICAR ? Publicar(o, datos) : Importar(o, ruta, datos);
    else if (!RutaAbsoluta(o.archivo, archivo, sizeof archivo) || !PartirRuta(archivo, &ruta))
        return ErrorDeArchivo("el nombre " + Comillas(o.archivo)
                              + " es demasiado largo o contiene caracteres que no se pueden usar.");
    else
        estado = o.tipo == ORDEN_IMPORTAR ? Importar(o, ruta, datos) : Exportar(o, ruta, datos);
    SoltarBloqueos();
    return estado;
}

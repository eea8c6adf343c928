// SPDX-License-Identifier: GPL-3.0-or-later
// Options come as "--x=v" or "--x v", once each; the network ones only for
// the orders that reach a server.
#include "contactos/orden_argumentos.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

// LeerArgumentos enforces what this text promises: a change to which orders accept an option, or
// to the 30 seconds that tOrden sets, has to be made in both places.
const char Uso[] = "Uso:\n"
                   "  festin-contactos importar CONTACTOS.vcf [--datos ARCHIVO.AGD] [--prueba]\n"
                   "  festin-contactos importar URL [--datos ARCHIVO.AGD] [--prueba] [--ca CERT.pem] [--espera S]\n"
                   "  festin-contactos exportar SALIDA.ics|SALIDA.vcf [--datos ARCHIVO.AGD]\n"
                   "  festin-contactos publicar URL [--datos ARCHIVO.AGD] [--prueba] [--ca CERT.pem] [--espera S]\n"
                   "  festin-contactos sincronizar URL [--datos ARCHIVO.AGD] [--prueba] [--borrar-ajenas]\n"
                   "                   [--ca CERT.pem] [--espera S]\n"
                   "  festin-contactos --help | --ayuda | -h | --version\n"
                   "\n"
                   "importar  añade al archivo de datos cada contacto que tenga fecha de nacimiento, de un\n"
                   "          archivo vCard o de una libreta CardDAV; con --prueba solo muestra el resumen.\n"
                   "exportar  escribe todas las fichas como calendario (.ics) o como contactos (.vcf).\n"
                   "publicar  deja en el calendario CalDAV un cumpleaños por ficha; con --prueba solo\n"
                   "          muestra lo que enviaría.\n"
                   "sincronizar  mantiene iguales en los dos sentidos el archivo de datos y una libreta CardDAV\n"
                   "          (la de varios equipos y teléfonos): lo añadido, cambiado o borrado en un lado\n"
                   "          pasa al otro; lo cambiado en los dos se guarda dos veces. Con --prueba solo\n"
                   "          muestra lo que cambiaría en cada lado.\n"
                   "--borrar-ajenas  al sincronizar, borra de la libreta sin preguntar las tarjetas de otros\n"
                   "          programas cuyas fichas se borraron del archivo.\n"
                   "--datos   el archivo de datos; sin él, el que abre el programa: Festin.AGD en su directorio\n"
                   "          de datos (el del programa o, si no se puede escribir en él,\n"
                   "          $XDG_DATA_HOME/zevizovozi, por omisión ~/.local/share/zevizovozi).\n"
                   "--ca      un certificado más en el que confiar (el de un servidor propio).\n"
                   "--espera  los segundos que puede tardar cada respuesta del servidor (30 si no se dice).\n"
                   "El usuario y la contraseña del servidor se toman del llavero del escritorio o de ~/.netrc.\n";

namespace {

// The value of option `nombre` at argv[*i], as "--x=v" or "--x v"; "" when it is
// not that option; *falta when it has no value or comes twice.
const char* Valor(int argc, char* argv[], int* i, const char* nombre, const char* antes, bool* falta)
{
    // A null result means that argv[*i] is another option, and then neither *i nor *falta is
    // touched, so the caller can go on trying names. When the name matches, the result is non-null
    // even if the value is missing, and *falta tells the difference.
    const char* a = argv[*i];
    std::size_t n = std::strlen(nombre);
    // The character after the name must end the argument or be '=', so "--datosx" is not taken for
    // "--datos".
    if (std::strncmp(a, nombre, n) != 0 || (a[n] != '\0' && a[n] != '='))
        return nullptr;
    // In the "--x v" form *i moves on to the value, so the caller's loop does not read it again as
    // an argument. The next argument is taken whatever it looks like, even with a leading dash. At
    // the end of the command line the value becomes "", which counts as missing just like "--x=".
    const char* v = a[n] == '=' ? a + n + 1 : *i + 1 < argc ? argv[++*i] : "";
    *falta = v[0] == '\0' || antes != nullptr;
    return v;
}

}   // namespace

std::string LeerArgumentos(int argc, char* argv[], tOrden* o)
{
    // o->tipo has to be set before the call, since it decides which options exist. For exportar
    // red is false, so --prueba, --ca and --espera fall through to the unknown option error.
    bool red = o->tipo != ORDEN_EXPORTAR, falta = false;
    // The order itself is argv[1], so reading starts after it.
    for (int i = 2; i < argc; i++) {
        const char* a = argv[i];
        const char* v = nullptr;
        if (std::strcmp(a, "--prueba") == 0 && red) {
            o->prueba = true;
        } else if (std::strcmp(a, "--borrar-ajenas") == 0 && o->tipo == ORDEN_SINCRONIZAR) {
            o->borrarAjenas = true;
        } else if ((v = Valor(argc, argv, &i, "--datos", o->datos, &falta)) != nullptr) {
            // Valor reports a missing value and a repetition through the same flag; a value
            // already stored in o->datos tells them apart.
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
            // fin must reach the end of the text, so "30s" is refused. A number too large for long
            // comes back from strtol as the largest long, which the upper limit refuses, and a
            // value in range fits the int below.
            if (falta || *fin != '\0' || s < 1 || s > 600)
                return "--espera pide los segundos, de 1 a 600.";
            // Stored only after the range test, so o->espera keeps its default on any error.
            o->espera = static_cast<int>(s);
        } else if (a[0] == '-' && a[1] != '\0') {
            // A lone "-" does not come here; it is taken as the file name below.
            return std::string("opción desconocida: ") + a;
        } else if (o->archivo == nullptr) {
            o->archivo = a;
        } else {
            return std::string("sobra el argumento ") + a;
        }
    }
    // An empty argument, as an unset shell variable in quotes gives, is refused like a missing
    // one. From here on o->archivo is not null, which EsDireccion needs.
    if (o->archivo == nullptr || o->archivo[0] == '\0')
        return o->tipo == ORDEN_IMPORTAR      ? "falta el archivo de contactos (.vcf) o la dirección de la libreta."
               : o->tipo == ORDEN_PUBLICAR    ? "falta la dirección del calendario (https://...)."
               : o->tipo == ORDEN_SINCRONIZAR ? "falta la dirección de la libreta (https://...)."
                                              : "falta el archivo de salida (.ics o .vcf).";
    if (o->tipo == ORDEN_PUBLICAR && !EsDireccion(o->archivo))
        return std::string("publicar pide la dirección de un calendario (https://...), no ") + o->archivo;
    if (o->tipo == ORDEN_SINCRONIZAR && !EsDireccion(o->archivo))
        return std::string("sincronizar pide la dirección de una libreta CardDAV (https://...), no ") + o->archivo;
    // importar takes either a file or an address, so this can only be decided once all arguments
    // are read, as the options may precede the name. The 30 stands for the default in tOrden and
    // must change with it.
    if (!EsDireccion(o->archivo) && (o->ca != nullptr || o->espera != 30))
        return "--ca y --espera son para un servidor, no para un archivo.";
    return "";
}

// The status is returned rather than the process ended, so a caller can print and leave in one
// return statement.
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

bool EsDireccion(const char* a)
{
    return std::strncmp(a, "http://", 7) == 0 || std::strncmp(a, "https://", 8) == 0
           || std::strncmp(a, "HTTP://", 7) == 0 || std::strncmp(a, "HTTPS://", 8) == 0;
}

bool TerminaEn(const char* s, const char* fin)
{
    std::size_t n = std::strlen(s), m = std::strlen(fin);
    // The lengths are unsigned, so without this test n - m would wrap around for a text shorter
    // than the ending.
    if (n < m)
        return false;
    for (std::size_t i = 0; i < m; i++) {
        char c = s[n - m + i];
        // Only the letters A to Z of s are lowered, and fin is compared as it stands. For "A.VCF"
        // and ".vcf", n - m is 1 and the comparison starts at the dot.
        if ((c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) != fin[i])
            return false;
    }
    return true;
}

std::string Fichas(int n)
{
    // Only 1 takes the singular, so an empty table gives "0 fichas".
    return std::to_string(n) + (n == 1 ? " ficha" : " fichas");
}

std::string Comillas(const char* s)
{
    return std::string("«") + s + "»";
}

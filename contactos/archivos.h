// SPDX-License-Identifier: GPL-3.0-or-later
// The files named on the command line, as the host names them (UTF-8, "/"
// between directories, relative to the working directory), taken to the
// program's drive form, read in pieces, or written whole.
#pragma once

#include <cstddef>
#include <string>

struct OsArchivo;

struct tRutaArchivo {
    char unidad[3];          // "C:", or the drive of a directory without a form on C:
    char directorio[1024];   // from the drive's root, "\home\ana" ("" for the root)
    char nombre[256];        // the bare name within it
};

// The absolute drive form of a host name: "C:\home\ana\x.vcf", or "D:\x.vcf"
// when its directory has no form on C: (see OsNombreDesdeHost). False when it
// does not fit tam bytes, or the file's own name holds a "\" or has no code
// page 850 form. Relative names are taken from the working directory, so
// this comes before any directory is entered.
bool RutaAbsoluta(const char* host, char* buf, std::size_t tam);
// An absolute drive form split into its directory and bare name; false when
// there is no name after the last "\".
bool PartirRuta(const char* absoluta, tRutaArchivo* r);

enum tLectura { LEIDO, NO_EXISTE, NO_LEGIBLE, DEMASIADO_GRANDE };
const long LargoMaximoEntrada = 64L * 1024 * 1024;
// A file opened to be read in pieces; one over LargoMaximoEntrada is refused.
struct tEntrada {
    OsArchivo* archivo = nullptr;
    long largo = 0;       // its length when opened
    long leidos = 0;      // bytes read so far
    bool fallo = false;   // a read failed, or the file ended before its length
};
tLectura AbrirEntrada(const tRutaArchivo& r, tEntrada* e);
// Appends the next piece of the file to *texto; false at its end (or a failure, in e->fallo).
bool LeerTrozo(tEntrada* e, std::string* texto);
void CerrarEntrada(tEntrada* e);
// The whole file, written beside the old one, flushed and renamed over it.
bool EscribirArchivoEntero(const tRutaArchivo& r, const std::string& texto);

// The data file named by Drive, Path, NombArch and Extension, as the host
// names it ("/home/ana/Festin.AGD"), for messages.
std::string RutaDatosHost();
// The program's data directory, home of its temporary copy, as the host names
// it ("/home/ana/.local/share/zevizovozi"), for messages.
std::string DirectorioDatosHost();
// The bytes after the data file's last whole record: a record cut short,
// which a load leaves uncounted. 0 when there are none or the file cannot be read.
long BytesSueltosDatos();
// What of an absolute drive form is too long for the data file's location
// fields, and its limit, for a message ("su directorio admite 79 caracteres
// como máximo, y tiene 81"); "" when every part fits.
std::string ParteDemasiadoLarga(const char* absoluta);

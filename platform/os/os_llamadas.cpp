// SPDX-License-Identifier: GPL-3.0-or-later
// The table of host calls behind every operation of the base services, filled
// with the host's own functions.
#include "platform/os/os_interno.h"

#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// Fills the table with libc functions whose signatures match its rows. The variadic open and fcntl
// cannot be stored in fixed-argument pointers, so two wrappers adapt them.
static int AbrirHost(const char* ruta, int banderas, mode_t modo)
{
    // modo counts only when banderas creates a file, as with O_CREAT; otherwise it is ignored.
    return ::open(ruta, banderas, modo);
}

static int ControlarHost(int fd, int orden, int valor)
{
    // Commands that take a pointer, such as F_SETLK, do not fit this int argument.
    return ::fcntl(fd, orden, valor);
}

// Rows must keep the struct's member order; one left out would be a null pointer.
OsTablaLlamadas OsLlamadas = {
    .abrir = AbrirHost,
    .controlar = ControlarHost,
    .leer = ::read,
    .escribir = ::write,
    .sincronizar = ::fsync,
    .cerrar = ::close,
    .bloquear = ::flock,
    .estado = ::fstat,
    .estadoRuta = ::stat,
    .estadoEnlace = ::lstat,
    .leerEnlace = ::readlink,
    .permiso = ::access,
    .cambiarModo = ::chmod,
    .borrar = ::unlink,
    .renombrar = ::rename,
    .cambiarDirectorio = ::chdir,
    .directorioActual = ::getcwd,
    .crearDirectorio = ::mkdir,
    .reloj = ::time,
    .horaLocal = ::localtime_r,
    .variableEntorno = std::getenv,
    .usuarioActual = ::getuid,
    .cuentaDeUsuario = ::getpwuid,
};

// Shared by the files of the base services: the table of host calls that every
// file and directory operation goes through, the faults that tests inject into
// it, and the conversion of names between the program's form and the host's.
#pragma once

#include "platform/os/os.h"

#include <string>
#include <sys/stat.h>
#include <sys/types.h>

// The host calls, one row each, in the manner of a VFS: the operations below
// call only these, so a test or a port can put other functions in a row.
struct OsTablaLlamadas {
    int (*abrir)(const char* ruta, int banderas, mode_t modo);
    ssize_t (*leer)(int fd, void* buf, size_t n);
    ssize_t (*escribir)(int fd, const void* buf, size_t n);
    int (*sincronizar)(int fd);
    int (*cerrar)(int fd);
    int (*estado)(int fd, struct stat* st);
    int (*estadoRuta)(const char* ruta, struct stat* st);
    int (*permiso)(const char* ruta, int modo);
    int (*cambiarModo)(const char* ruta, mode_t modo);
    int (*borrar)(const char* ruta);
    int (*renombrar)(const char* viejo, const char* nuevo);
    int (*cambiarDirectorio)(const char* ruta);
    char* (*directorioActual)(char* buf, size_t tam);
};
extern OsTablaLlamadas OsLlamadas;

// True when a fault was injected for op, consuming it; errno is then set as
// the host sets it for that failure (EACCES, ENOSPC, EIO, ENOENT).
bool OsFallaInyectada(OsOperacion op);

// A program name (code page 850, "\" between directories) as a host name
// (UTF-8, "/" between directories). Every code page 850 byte has a form.
std::string OsRutaHost(const char* nombre);
// An absolute host name as a drive-form name ("/home/ana" -> "C:\home\ana",
// "/" -> "C:\"). False when it is not absolute, does not fit tam bytes, holds
// a "\" or a character without a code page 850 form.
bool OsFormaUnidad(const char* rutaHost, char* buf, std::size_t tam);

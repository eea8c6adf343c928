// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the files of the base services: the table of host calls that
// every operation goes through, and the conversion of names between the
// program's form and the host's.
#pragma once

#include "platform/os/os.h"

#include <ctime>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>

// The host calls, one row each, in the manner of a VFS: the operations of
// this layer call the host only through these rows, so a test or a port can
// put other functions in a row (and put the host's back afterwards).
struct OsTablaLlamadas {
    int (*abrir)(const char* ruta, int banderas, mode_t modo);
    int (*controlar)(int fd, int orden, int valor);   // fcntl with an int argument
    ssize_t (*leer)(int fd, void* buf, size_t n);
    ssize_t (*escribir)(int fd, const void* buf, size_t n);
    int (*sincronizar)(int fd);
    int (*cerrar)(int fd);
    int (*bloquear)(int fd, int operacion);   // flock
    int (*estado)(int fd, struct stat* st);
    int (*estadoRuta)(const char* ruta, struct stat* st);     // follows links
    int (*estadoEnlace)(const char* ruta, struct stat* st);   // the link itself
    ssize_t (*leerEnlace)(const char* ruta, char* buf, size_t tam);
    int (*permiso)(const char* ruta, int modo);
    int (*cambiarModo)(const char* ruta, mode_t modo);
    int (*borrar)(const char* ruta);
    int (*renombrar)(const char* viejo, const char* nuevo);
    int (*cambiarDirectorio)(const char* ruta);
    char* (*directorioActual)(char* buf, size_t tam);
    int (*crearDirectorio)(const char* ruta, mode_t modo);
    time_t (*reloj)(time_t* t);
    struct tm* (*horaLocal)(const time_t* t, struct tm* local);
    char* (*variableEntorno)(const char* nombre);
    uid_t (*usuarioActual)();
    struct passwd* (*cuentaDeUsuario)(uid_t uid);
};
extern OsTablaLlamadas OsLlamadas;

// A program name (code page 850, "\" between directories) as a host name
// (UTF-8, "/" between directories). Every code page 850 byte has a form.
std::string OsRutaHost(const char* nombre);
// An absolute host name as a drive-form name ("/home/ana" -> "C:\home\ana",
// "/" -> "C:\"). False when it is not absolute, does not fit tam bytes, holds
// a "\" or a character without a code page 850 form.
bool OsFormaUnidad(const char* rutaHost, char* buf, std::size_t tam);
// The same on drive `unidad` (0 is A:) for a host name taken from that
// drive's root ("/sub" -> "D:\sub", "/" -> "D:\").
bool OsFormaEnUnidad(int unidad, const char* desdeRaiz, char* buf, std::size_t tam);
// An absolute host directory in drive form with a final "\": on C: when it
// has that form and fits, else the root of a drive of its own (D: to Z:),
// given to it the first time and the same one afterwards. False when it is no
// directory that can be entered, or no drive is left.
bool OsNombrarDirectorio(const std::string& rutaHost, char* buf, std::size_t tam);
// Forgets every drive but C:, as at the start of the program (for tests).
void OsOlvidarUnidades();

// The running program's own file as the host names it (/proc/self/exe);
// false when the host does not tell it.
bool OsProgramaHost(std::string* ruta);

// The user's home ($HOME, else the account's) with a final "/"; "" when
// neither is an absolute path.
std::string OsCasa();
// An XDG base directory: the variable's value when it is an absolute path,
// else porOmision under $HOME ("" when there is no absolute home either).
std::string OsBaseXdg(const char* variable, const char* porOmision);
// Makes the directory and any parent missing, each with mode 0700 as the XDG
// base directories ask; true when it is then a directory.
bool OsCrearDirectorios(const std::string& ruta);

// The file a host name finally stands for, past every symbolic link (each
// relative link read from its own directory). A name that is missing, or a
// link to a missing file, stands for itself or that file. False for a loop of
// links or a link that cannot be read.
bool OsDestinoFinal(std::string host, std::string* destino);
// The directory that holds a host name ("." for a bare name).
std::string OsDirectorioDe(const std::string& host);
// Opens a regular file with O_CLOEXEC; anything else (a directory, a device,
// a pipe that would block) is refused. -1 when it cannot be opened.
int OsAbrirRegular(const std::string& host, int banderas);

// Creates the host file anew for writing, with O_EXCL and O_NOFOLLOW, after
// removing whatever bore that name (a file left by a crash, a planted link);
// -1, with errno set, when that cannot be done. Nothing is written through
// a link, and a name planted again meanwhile makes it fail.
int OsCrearExclusivo(const std::string& host, mode_t modo);

// The choice behind OsDirectorioDatos for the program's directory dirPrograma
// (a host path): that directory, or the XDG one.
bool OsElegirDirectorioDatos(const std::string& dirPrograma, char* buf, std::size_t tam);

// Valid UTF-8 without control characters: what a line of a desktop entry or
// of a unit file can hold.
bool OsEsUtf8SinControles(const std::string& s);
// An absolute host path as one argument of a desktop entry's Exec key, quoted
// where it must be and with the escapes of a string value; false when it
// cannot be written there (not UTF-8, or a control character).
bool OsArgumentoExec(const std::string& ruta, std::string* exec);
// A text as a desktop entry's string value; false as above.
bool OsValorEntrada(const std::string& texto, std::string* valor);
// A host path into buf with its NUL; false, with buf empty, when it is empty
// or does not fit tam bytes.
bool OsCopiarRuta(const std::string& ruta, char* buf, std::size_t tam);
// A small host file written whole: beside its final name, flushed, renamed
// into place (mode 0644). False, with errno set and the old file as it was,
// when it was not done.
bool OsEscribirEntero(const std::string& ruta, const std::string& texto);
// A regular host file read whole, at most tope bytes of it; false when it
// is not there, cannot be read or is not a regular file (nothing waits).
bool OsLeerEntero(const std::string& ruta, std::string* texto, std::size_t tope);

// The contents of the autostart entry that runs programa with argumentos.
bool OsEntradaAutoarranque(const std::string& programa, const char* nombre, const char* comentario,
                           const char* argumentos, std::string* entrada);
// The contents of the reminder's systemd user service, which runs programa
// with argumentos (written as they are), and of its timer; false when
// programa cannot be written in a unit (not UTF-8, a control character, a
// quote or a backslash, which systemd refuses in an executable's name).
bool OsUnidadesTemporizador(const std::string& programa, const char* descripcion, const char* argumentos,
                            std::string* servicio, std::string* temporizador);

// The reminder of a program the package installed under /usr: its systemd
// units and login entry are the package's, and a user's choice is only the
// timer's link in their own directory.
bool OsRecordatorioDelPaquete();
// Removes desde and each directory above it while it is empty, up to hasta
// (left alone).
void OsBorrarDirectoriosVacios(const std::string& desde, const std::string& hasta);

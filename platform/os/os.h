// SPDX-License-Identifier: GPL-3.0-or-later
// Base services of the host, in the program's terms: today's date with its
// weekday, the program's own file, drives with one current directory each,
// binary files opened by bare name in the current directory, length and
// deletion. Names cross this header in code page 850 and in drive form
// ("C:\home\ana\AGENDA.AGD"); the host file system is drive C:, whose root is
// "/". A host directory whose name has no such form (a letter outside code
// page 850, or too long) is the root of a drive of its own, D: to Z:, once
// the layer has named it. Every host call goes through one table
// (os_interno.h), whose rows tests replace to make calls fail.
#pragma once

#include <cstddef>

struct dosdate_t {
    unsigned char day;         // 1..31
    unsigned char month;       // 1..12
    unsigned int year;         // such as 1996
    unsigned char dayofweek;   // 0 Sunday .. 6 Saturday
};

// Today's local date. Tests may fix it with OsFijarHoy.
void OsHoy(dosdate_t* fecha);
void OsFijarHoy(int dia, int mes, int anio);   // anio 0 returns to the clock

// The program's directory for its data file and temporary copy, in drive form
// with a final "\": the executable's own (from /proc/self/exe) when the user
// may write there, else $XDG_DATA_HOME/zevizovozi (by default
// ~/.local/share/zevizovozi), made on first use. A program under /usr keeps
// nothing beside itself, whoever runs it. A directory without a form on C:
// is named as the root of a drive of its own ("D:\"). False, with buf empty,
// when it cannot be had or made, or no drive is left for it.
bool OsDirectorioDatos(char* buf, std::size_t tam);

// The running program's own file as the host names it (UTF-8); false, with
// buf empty, when the host does not tell it or it does not fit.
bool OsRutaPrograma(char* buf, std::size_t tam);

// The fully qualified drive form of an absolute host name of a file (UTF-8):
// its directory as above, on a drive of its own when it has no form on C:
// or would leave no room for the name. False, with buf empty, when the
// directory cannot be entered, the file's own name has no code page 850 form
// or holds a "\", or it does not fit.
bool OsNombreDesdeHost(const char* rutaHost, char* buf, std::size_t tam);
// The process's current directory as the host names it (UTF-8); false when
// it does not fit.
bool OsDirectorioActualHost(char* buf, std::size_t tam);
// The host name (UTF-8, "/" between directories) of a fully qualified
// drive-form name; false for a drive that does not exist or when it does not fit.
bool OsNombreHost(const char* nombre, char* buf, std::size_t tam);

// Converts a host text (UTF-8, as the command line gives it) to code page 850.
// False when it does not fit tam bytes with its NUL or has a character without
// a code page 850 form; buf is then the empty text.
bool OsTextoDesdeHost(const char* utf8, char* buf, std::size_t tam);

// Drives: 0 is A:, 2 is C:. C: always exists, D: to Z: once named.
int OsUnidadActual();
bool OsCambiarUnidad(int unidad);   // false for a drive that does not exist
// Makes dir the current directory of the current drive: from the root when it
// starts with "\", relative to the current directory otherwise, the root when
// empty. False, with nothing changed, when it cannot be entered.
bool OsCambiarDirectorio(const char* dir);
// The current directory of a drive, "C:\home\ana" ("C:\" for the root).
// False when the drive does not exist, it does not fit or has no code page 850 form.
bool OsDirectorioActual(int unidad, char* buf, std::size_t tam);

// Binary files by bare name in the current directory. Only regular files are
// opened: a directory, a device or a pipe is refused, and nothing waits.
struct OsArchivo;
OsArchivo* OsAbrirLectura(const char* nombre);                   // nullptr when it cannot be opened
long OsLongitud(OsArchivo* a);                                   // -1 on failure
std::size_t OsLeer(OsArchivo* a, void* buf, std::size_t n);      // bytes read
bool OsEscribir(OsArchivo* a, const void* buf, std::size_t n);   // all of it, or false
bool OsCerrar(OsArchivo* a);                                     // false when the host reported an error
bool OsBorrar(const char* nombre);                               // false when it was not there or not deleted
bool OsExiste(const char* nombre);                               // anything of that name, readable or not
// Gives viejo the name nuevo in one step, replacing a file of that name, whose
// permissions viejo takes; a nuevo that may not be written is refused. False,
// with both names as they were, when it was not done; false also when the
// directory could not be flushed afterwards, so the new name may not survive a crash.
bool OsRenombrar(const char* viejo, const char* nuevo);

// A file written anew as a whole. The contents go to a new file beside the
// final target of nombre (a symbolic link is followed, and stays a link);
// OsCerrarReemplazo with guardar flushes it and renames it over that target,
// which keeps its permissions. At every instant the target holds either its
// old or its new contents, whole.
OsArchivo* OsAbrirReemplazo(const char* nombre);   // nullptr when it cannot be created
// Closes a file of OsAbrirReemplazo; with guardar false, or when a step fails,
// the new file is deleted and the target left as it was. True when the new
// contents are in place and flushed to disk.
bool OsCerrarReemplazo(OsArchivo* a, bool guardar);
// Deletes the new file that a writer of `nombre` anew left beside its target
// when it died; false when there was none. Only whoever may write nombre now
// may call it.
bool OsBorrarNuevoDeReemplazo(const char* nombre);

// Advisory locks, one holder at a time: the lock of a file is flock() on
// ".<name>.bloqueo" beside its final target, which the host lets go of when
// the holder ends, however it ends. OsTomarBloqueo takes the lock of `nombre`
// of the current directory; nullptr when it cannot be had, *estado telling
// why and estorbo (tam bytes) the host name (UTF-8) of the lock file. A lock
// file that cannot be used (a link, a FIFO, a directory, another user's, one
// that cannot be opened or made) is as good as held: the caller must not go
// on as if it were free.
enum OsEstadoBloqueo {
    OS_BLOQUEO_TOMADO,
    OS_BLOQUEO_OCUPADO,          // held by another process, or by another take in this one
    OS_BLOQUEO_ENLACE,           // the lock file is a symbolic link
    OS_BLOQUEO_NO_COMUN,         // the lock file is a directory, a FIFO or a device
    OS_BLOQUEO_AJENO,            // the lock file belongs to another user
    OS_BLOQUEO_ILEGIBLE,         // the lock file cannot be opened, or locked
    OS_BLOQUEO_SIN_CREAR,        // no lock file can be made there (a directory we may not write)
    OS_BLOQUEO_SIN_DIRECTORIO,   // the directory is not there: nothing can be written there either
};
struct OsBloqueo;
OsBloqueo* OsTomarBloqueo(const char* nombre, OsEstadoBloqueo* estado, char* estorbo, std::size_t tam);
// True when b is the lock of `nombre` of the current directory.
bool OsEsSuBloqueo(const OsBloqueo* b, const char* nombre);
// Lets go of it and deletes its lock file; nullptr does nothing.
void OsSoltarBloqueo(OsBloqueo* b);

// What a name leads to, whatever its spelling: the device and inode of its
// final target past every link, or, for a target that does not exist yet,
// those of its directory and its name there.
struct OsIdentidad {
    unsigned long long dispositivo, nodo;
    char nombre[256];   // "" for a file that exists
};
// The identity of `nombre` of the current directory; false when it cannot be
// told (a loop of links, a missing directory).
bool OsIdentificar(const char* nombre, OsIdentidad* id);
bool OsMismaIdentidad(const OsIdentidad* a, const OsIdentidad* b);
// How many names (hard links) the final target of `nombre` of the current
// directory has: 0 when it is no regular file or cannot be told.
unsigned long OsNombresDelArchivo(const char* nombre);

// The login reminder: an XDG autostart entry,
// $XDG_CONFIG_HOME/autostart/<application id>-recordatorio.desktop (by default
// under ~/.config), that runs this program with the given switches. Texts are
// UTF-8; argumentos are written into the Exec key as they are, so they hold
// no character that the key reserves. Failures leave errno set: EILSEQ when
// the program's path cannot be written in the entry (not UTF-8, a control
// character). For a program the Debian package installed under /usr, the
// package's own entry in /etc/xdg/autostart runs the reminder of every user
// whose timer is enabled, and writing the entry removes the home's instead.
bool OsEscribirAutoarranque(const char* nombre, const char* comentario, const char* argumentos);
bool OsBorrarAutoarranque();   // true also when there was none; an autostart directory left empty goes
bool OsAutoarranqueActivo();   // there, not marked Hidden=true (and, the package's, the timer enabled)
// Where the entry is (UTF-8 host path; the package's own for a program it
// installed); false when there is no home to put it in.
bool OsRutaAutoarranque(char* buf, std::size_t tam);

// The user's ~/.netrc (from $HOME, else the account's home) as a UTF-8 host
// path in buf, and whether it may hold passwords: it must belong to the user
// and no one else may read or write it, as ftp and curl ask of it.
enum tNetrc { NETRC_NO_HAY, NETRC_PRIVADO, NETRC_AJENO, NETRC_ABIERTO };
tNetrc OsNetrc(char* buf, std::size_t tam);

// Whether standard input is a terminal, where a person may answer a question.
bool OsEntradaEsTerminal();

// The daily reminder: a systemd user service,
// $XDG_CONFIG_HOME/systemd/user/<application id>-recordatorio.service (by
// default under ~/.config), that runs this program with argumentos (written
// as they are, so they hold nothing a unit reserves), and its timer, which
// starts it every morning and at the first chance after a morning missed.
// Writing them also enables the timer, as systemctl enable does (a link in
// timers.target.wants), which a user manager takes at its next start or
// reload. For a program the Debian package installed under /usr the units
// are the package's, in /usr/lib/systemd/user, and only the link is written.
// Failures leave errno set: EILSEQ when the program's path cannot be written
// in a unit (not UTF-8, a control character, a quote or a backslash).
bool OsEscribirTemporizador(const char* descripcion, const char* argumentos);
// The units and the link, and the directories left empty; true also when
// there were none.
bool OsBorrarTemporizador();
bool OsTemporizadorInstalado();   // the timer enabled: its link leads to it
// Where the timer is (UTF-8 host path; its link, for a program the package
// installed); false when there is no home to put it in.
bool OsRutaTemporizador(char* buf, std::size_t tam);
// A user manager (systemd --user) runs for this session.
bool OsSystemdDeUsuario();
// systemctl --user orden [the timer]: its exit status, -1 when it could not
// be run. Nothing it prints is shown.
int OsSystemctl(const char* orden, bool conTemporizador);

// Small files of the user's state, $XDG_STATE_HOME/zevizovozi/<nombre> (by
// default ~/.local/state/zevizovozi). Read whole, at most tam - 1 bytes and a
// NUL after them (false, with buf empty, when there is none or it cannot be
// read); written anew beside and renamed over, the directories made as
// needed (false, with errno set, when it was not done).
bool OsLeerEstado(const char* nombre, char* buf, std::size_t tam);
bool OsEscribirEstado(const char* nombre, const char* texto);

// A desktop notification from this program (its name, icon and desktop id)
// through the notification service of the session bus, with one action whose
// label is accion. Texts are UTF-8 and plain: the body is escaped for a
// service that reads markup. Where the service offers actions, the call waits
// at most espera seconds for the user to choose the action (or click the
// notification) or for the notification to close, and withdraws it once
// chosen or when the wait runs out. The bus is reached through libsystemd, loaded on this first
// need.
enum OsRespuestaAviso {
    OS_AVISO_SIN_SERVICIO,   // no session bus or no notification service
    OS_AVISO_CERRADO,        // shown; closed, expired or not waited for
    OS_AVISO_ELEGIDO,        // shown, and the user chose the action
};
// aceptado, when not nullptr, is called once the service took the
// notification, before any wait.
OsRespuestaAviso OsNotificar(const char* resumen, const char* cuerpo, const char* accion, int espera,
                             void (*aceptado)());

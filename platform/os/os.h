// Base services of the host, in the program's terms: today's date with its
// weekday, the program's own file, drives with one current directory each,
// binary files opened by bare name in the current directory, length and
// deletion. Names cross this header in code page 850 and in drive form
// ("C:\home\ana\AGENDA.AGD"); the host file system is drive C:, whose root is
// "/", and there is no other drive. The file operations go through a table
// that tests can make fail (disk full, no permission).
#pragma once

#include <cstddef>

struct dosdate_t {
    unsigned char day;        // 1..31
    unsigned char month;      // 1..12
    unsigned int year;        // such as 1996
    unsigned char dayofweek;  // 0 Sunday .. 6 Saturday
};

// Today's local date. Tests may fix it with OsFijarHoy.
void OsHoy(dosdate_t* fecha);
void OsFijarHoy(int dia, int mes, int anio);  // anio 0 returns to the clock

// The program's directory for its data file and temporary copy, in drive form
// with a final "\": the executable's own (from /proc/self/exe) when the user
// may write there, else $XDG_DATA_HOME/zevizovozi (by default
// ~/.local/share/zevizovozi), made on first use. A program under /usr keeps
// nothing beside itself, whoever runs it. False, with buf empty, when it
// cannot be had or made, does not fit tam bytes or has no code page 850 form.
bool OsDirectorioDatos(char* buf, std::size_t tam);

// Converts a host text (UTF-8, as the command line gives it) to code page 850.
// False when it does not fit tam bytes with its NUL or has a character without
// a code page 850 form; buf is then the empty text.
bool OsTextoDesdeHost(const char* utf8, char* buf, std::size_t tam);

// Drives: 0 is A:, 2 is C:. Only C: exists.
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
OsArchivo* OsAbrirLectura(const char* nombre);     // nullptr when it cannot be opened
OsArchivo* OsAbrirEscritura(const char* nombre);   // created or cut to 0 bytes; nullptr on failure
long OsLongitud(OsArchivo* a);                     // -1 on failure
std::size_t OsLeer(OsArchivo* a, void* buf, std::size_t n);          // bytes read
bool OsEscribir(OsArchivo* a, const void* buf, std::size_t n);       // all of it, or false
bool OsCerrar(OsArchivo* a);                       // flushes to disk; false when that failed
bool OsBorrar(const char* nombre);                 // false when it was not there or not deleted
bool OsExiste(const char* nombre);                 // anything of that name, readable or not
// Replaces nuevo in one step; nuevo keeps its permissions, and a nuevo that
// may not be written is refused. False, with both names as they were, on failure.
bool OsRenombrar(const char* viejo, const char* nuevo);

// Fault injection for tests: the next matching operations fail.
enum OsOperacion { OS_ABRIR_ESCRITURA, OS_ESCRIBIR, OS_CERRAR, OS_RENOMBRAR, OS_CAMBIAR_DIRECTORIO };
void OsFallarProximas(OsOperacion op, int veces);
void OsSinFallos();

// The login reminder: an XDG autostart entry,
// $XDG_CONFIG_HOME/autostart/<application id>-recordatorio.desktop (by default
// under ~/.config), that runs this program with the given switches. Texts are
// UTF-8; argumentos are written into the Exec key as they are, so they hold
// no character that the key reserves. Failures leave errno set.
bool OsEscribirAutoarranque(const char* nombre, const char* comentario, const char* argumentos);
bool OsBorrarAutoarranque();   // true also when there was none
bool OsAutoarranqueActivo();   // there and not marked Hidden=true
// Where the entry is (UTF-8 host path); false when there is no home to put it in.
bool OsRutaAutoarranque(char* buf, std::size_t tam);

// The table of host calls behind the file and directory operations, and the
// faults that tests inject: the next n operations of a kind fail as the host
// would fail them (no permission, disk full, an I/O error at the flush).
#include "platform/os/os_interno.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

static int AbrirHost(const char* ruta, int banderas, mode_t modo)
{
    return ::open(ruta, banderas, modo);
}

OsTablaLlamadas OsLlamadas = {
    AbrirHost, ::read,  ::write,  ::fsync,  ::close, ::fstat,  ::stat,
    ::access,  ::chmod, ::unlink, ::rename, ::chdir, ::getcwd, ::mkdir,
};

static const int ErrorDeOperacion[] = {
    EACCES,   // OS_ABRIR_ESCRITURA: no permission
    ENOSPC,   // OS_ESCRIBIR: disk full
    EIO,      // OS_CERRAR: the flush to disk failed
    EACCES,   // OS_RENOMBRAR: no permission in the directory
    ENOENT,   // OS_CAMBIAR_DIRECTORIO: the directory is gone
};
static const int CantidadOperaciones = sizeof ErrorDeOperacion / sizeof ErrorDeOperacion[0];
static int FallasPendientes[CantidadOperaciones];

// Contract: the next `veces` operations of kind op fail; a later call for the
// same kind replaces the count.
void OsFallarProximas(OsOperacion op, int veces)
{
    if (op >= 0 && op < CantidadOperaciones)
        FallasPendientes[op] = veces > 0 ? veces : 0;
}

// Contract: no operation fails on purpose any more.
void OsSinFallos()
{
    for (int& n : FallasPendientes)
        n = 0;
}

// Contract: see os_interno.h.
bool OsFallaInyectada(OsOperacion op)
{
    if (op < 0 || op >= CantidadOperaciones || FallasPendientes[op] == 0)
        return false;
    FallasPendientes[op]--;
    errno = ErrorDeOperacion[op];
    return true;
}

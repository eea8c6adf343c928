// Drives and their current directories. The host file system is drive C:
// (number 2), whose root is "/" and whose current directory is the process's;
// no other drive exists.
#include "platform/os/os_interno.h"

#include <climits>

static const int UnidadC = 2;

// Contract: the number of the current drive (0 is A:); always C:.
int OsUnidadActual()
{
    return UnidadC;
}

// Contract: makes drive `unidad` current; false, with nothing changed, for a
// drive that does not exist (every one but C:).
bool OsCambiarUnidad(int unidad)
{
    return unidad == UnidadC;
}

// Contract: see os.h. "\..." is taken from the root, "" is the root, anything
// else is relative to the current directory.
bool OsCambiarDirectorio(const char* dir)
{
    std::string host = dir[0] == '\0' ? std::string("/") : OsRutaHost(dir);
    return OsLlamadas.cambiarDirectorio(host.c_str()) == 0;
}

// Contract: see os.h.
bool OsDirectorioActual(int unidad, char* buf, std::size_t tam)
{
    char host[PATH_MAX];
    if (tam > 0)
        buf[0] = '\0';
    if (unidad != UnidadC || OsLlamadas.directorioActual(host, sizeof host) == nullptr)
        return false;
    return OsFormaUnidad(host, buf, tam);
}

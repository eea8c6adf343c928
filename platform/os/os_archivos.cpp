// Binary files by bare name in the current directory: open, length, read,
// write, a close that flushes to disk, delete, and a rename that replaces its
// target in one step. Every host call goes through OsLlamadas.
#include "platform/os/os_interno.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

struct OsArchivo {
    int fd;
};

// Opens a regular file; anything else (a directory, a device, a pipe that
// would block) is refused.
static OsArchivo* AbrirRegular(const char* nombre, int banderas)
{
    std::string host = OsRutaHost(nombre);
    if (host.empty())
        return nullptr;
    int fd = OsLlamadas.abrir(host.c_str(), banderas | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0)
        return nullptr;
    struct stat st {};
    if (OsLlamadas.estado(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        OsLlamadas.cerrar(fd);
        return nullptr;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return new OsArchivo {fd};
}

// Contract: opens the regular file `nombre` of the current directory for
// reading; nullptr when it is missing, unreadable or not a regular file.
OsArchivo* OsAbrirLectura(const char* nombre)
{
    return AbrirRegular(nombre, O_RDONLY);
}

// Contract: opens `nombre` of the current directory for writing, creating it or
// cutting it to 0 bytes; nullptr when that is not allowed or it is no regular file.
OsArchivo* OsAbrirEscritura(const char* nombre)
{
    if (OsFallaInyectada(OS_ABRIR_ESCRITURA))
        return nullptr;
    return AbrirRegular(nombre, O_WRONLY | O_CREAT | O_TRUNC);
}

// Contract: the length in bytes of an open file; -1 when the host cannot tell.
long OsLongitud(OsArchivo* a)
{
    struct stat st {};
    if (a == nullptr || OsLlamadas.estado(a->fd, &st) != 0)
        return -1;
    return static_cast<long>(st.st_size);
}

// Contract: reads up to n bytes into buf, fewer only at the end of the file or
// on an error; returns how many were read.
std::size_t OsLeer(OsArchivo* a, void* buf, std::size_t n)
{
    std::size_t hecho = 0;
    while (a != nullptr && hecho < n) {
        ssize_t r = OsLlamadas.leer(a->fd, static_cast<char*>(buf) + hecho, n - hecho);
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            break;
        hecho += static_cast<std::size_t>(r);
    }
    return hecho;
}

// Contract: writes all n bytes of buf, or returns false. An injected fault
// writes the first half and then fails, as a disk that fills up does.
bool OsEscribir(OsArchivo* a, const void* buf, std::size_t n)
{
    if (a == nullptr)
        return false;
    std::size_t hecho = 0, tope = n;
    bool falla = OsFallaInyectada(OS_ESCRIBIR);
    if (falla)
        tope = n / 2;
    while (hecho < tope) {
        ssize_t r = OsLlamadas.escribir(a->fd, static_cast<const char*>(buf) + hecho, tope - hecho);
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            return false;
        hecho += static_cast<std::size_t>(r);
    }
    if (falla)
        errno = ENOSPC;
    return !falla;
}

// Contract: flushes the file to disk and closes it; the handle is freed in any
// case. False when the flush or the close failed, so the data may not be there.
bool OsCerrar(OsArchivo* a)
{
    if (a == nullptr)
        return false;
    bool bien = !OsFallaInyectada(OS_CERRAR) && OsLlamadas.sincronizar(a->fd) == 0;
    bien = OsLlamadas.cerrar(a->fd) == 0 && bien;
    delete a;
    return bien;
}

// Contract: deletes `nombre` of the current directory; false when it was not
// there or could not be deleted.
bool OsBorrar(const char* nombre)
{
    std::string host = OsRutaHost(nombre);
    return !host.empty() && OsLlamadas.borrar(host.c_str()) == 0;
}

// Contract: true when something named `nombre` is in the current directory,
// whether or not it may be opened.
bool OsExiste(const char* nombre)
{
    std::string host = OsRutaHost(nombre);
    struct stat st = {};
    return !host.empty() && OsLlamadas.estadoRuta(host.c_str(), &st) == 0;
}

// The directory that holds a host name, for flushing the rename itself.
static std::string DirectorioDe(const std::string& host)
{
    std::string::size_type barra = host.rfind('/');
    if (barra == std::string::npos)
        return ".";
    return barra == 0 ? "/" : host.substr(0, barra);
}

// Contract: gives `viejo` the name `nuevo` in one step, replacing a file of
// that name, which keeps its permissions; a `nuevo` that we may not write is
// refused, as opening it for writing would be. The directory is flushed so
// that the new name survives a crash. False, with both names as they were, on
// failure.
bool OsRenombrar(const char* viejo, const char* nuevo)
{
    if (OsFallaInyectada(OS_RENOMBRAR))
        return false;
    std::string hostViejo = OsRutaHost(viejo), hostNuevo = OsRutaHost(nuevo);
    if (hostViejo.empty() || hostNuevo.empty())
        return false;
    struct stat st {};
    if (OsLlamadas.estadoRuta(hostNuevo.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode) || OsLlamadas.permiso(hostNuevo.c_str(), W_OK) != 0) {
            errno = EACCES;
            return false;
        }
        OsLlamadas.cambiarModo(hostViejo.c_str(), st.st_mode & 07777);
    }
    if (OsLlamadas.renombrar(hostViejo.c_str(), hostNuevo.c_str()) != 0)
        return false;
    int dir = OsLlamadas.abrir(DirectorioDe(hostNuevo).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (dir >= 0) {
        OsLlamadas.sincronizar(dir);
        OsLlamadas.cerrar(dir);
    }
    return true;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Binary files by bare name in the current directory: open, length, read,
// write, close, delete, a rename that replaces its target in one step, and
// files written anew beside their target and renamed over it. Every host call
// goes through OsLlamadas.
#include "platform/os/os_interno.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <unistd.h>

struct OsArchivo {
    int fd;
    std::string nuevo, destino;   // host names of a file written anew
};

// The new contents of a file written anew are kept under its name with this added.
static const char SufijoNuevo[] = ".nuevo";
// Links followed at most, as the host itself follows them.
static const int MaximoEnlaces = 40;

// Contract: see os_interno.h.
int OsAbrirRegular(const std::string& host, int banderas)
{
    if (host.empty())
        return -1;
    int fd = OsLlamadas.abrir(host.c_str(), banderas | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0)
        return -1;
    struct stat st {};
    int estado = OsLlamadas.controlar(fd, F_GETFL, 0);
    if (OsLlamadas.estado(fd, &st) != 0 || !S_ISREG(st.st_mode) || estado < 0
        || OsLlamadas.controlar(fd, F_SETFL, estado & ~O_NONBLOCK) != 0) {
        OsLlamadas.cerrar(fd);
        return -1;
    }
    return fd;
}

// Contract: see os_interno.h.
int OsCrearExclusivo(const std::string& host, mode_t modo)
{
    if (host.empty())
        return -1;
    // unlink removes the name itself: a link planted there goes, and what it
    // leads to is left alone.
    if (OsLlamadas.borrar(host.c_str()) != 0 && errno != ENOENT)
        return -1;
    return OsLlamadas.abrir(host.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, modo);
}

// Contract: opens the regular file `nombre` of the current directory for
// reading; nullptr when it is missing, unreadable or not a regular file.
OsArchivo* OsAbrirLectura(const char* nombre)
{
    int fd = OsAbrirRegular(OsRutaHost(nombre), O_RDONLY);
    return fd < 0 ? nullptr : new OsArchivo{fd, "", ""};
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

// Contract: writes all n bytes of buf, or returns false.
bool OsEscribir(OsArchivo* a, const void* buf, std::size_t n)
{
    if (a == nullptr)
        return false;
    std::size_t hecho = 0;
    while (hecho < n) {
        ssize_t r = OsLlamadas.escribir(a->fd, static_cast<const char*>(buf) + hecho, n - hecho);
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            return false;
        hecho += static_cast<std::size_t>(r);
    }
    return true;
}

// Contract: closes the file and frees the handle; false when the host reported
// an error.
bool OsCerrar(OsArchivo* a)
{
    if (a == nullptr)
        return false;
    bool bien = OsLlamadas.cerrar(a->fd) == 0;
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

// Contract: see os_interno.h.
std::string OsDirectorioDe(const std::string& host)
{
    std::string::size_type barra = host.rfind('/');
    if (barra == std::string::npos)
        return ".";
    return barra == 0 ? "/" : host.substr(0, barra);
}

// Flushes a directory, so that a name just given in it survives a crash.
static bool SincronizarDirectorio(const std::string& dir)
{
    int fd = OsLlamadas.abrir(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0)
        return false;
    bool bien = OsLlamadas.sincronizar(fd) == 0;
    return OsLlamadas.cerrar(fd) == 0 && bien;
}

// Renames the host file viejo over nuevo, which keeps its permissions; a
// nuevo that we may not write is refused, as opening it for writing would be.
static bool Reemplazar(const std::string& viejo, const std::string& nuevo)
{
    struct stat st {};
    if (OsLlamadas.estadoRuta(nuevo.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode) || OsLlamadas.permiso(nuevo.c_str(), W_OK) != 0) {
            errno = EACCES;
            return false;
        }
        if (OsLlamadas.cambiarModo(viejo.c_str(), st.st_mode & 07777) != 0)
            return false;
    }
    return OsLlamadas.renombrar(viejo.c_str(), nuevo.c_str()) == 0 && SincronizarDirectorio(OsDirectorioDe(nuevo));
}

// Contract: see os.h.
bool OsRenombrar(const char* viejo, const char* nuevo)
{
    std::string hostViejo = OsRutaHost(viejo), hostNuevo = OsRutaHost(nuevo);
    return !hostViejo.empty() && !hostNuevo.empty() && Reemplazar(hostViejo, hostNuevo);
}

// Contract: see os_interno.h.
bool OsDestinoFinal(std::string host, std::string* destino)
{
    for (int i = 0; i <= MaximoEnlaces; i++) {
        struct stat st { };
        if (OsLlamadas.estadoEnlace(host.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            *destino = host;
            return true;
        }
        char enlace[PATH_MAX];
        ssize_t n = OsLlamadas.leerEnlace(host.c_str(), enlace, sizeof enlace);
        if (n <= 0 || n >= static_cast<ssize_t>(sizeof enlace))
            return false;
        std::string objetivo(enlace, static_cast<std::size_t>(n));
        host = objetivo[0] == '/' ? objetivo : OsDirectorioDe(host) + "/" + objetivo;
    }
    errno = ELOOP;
    return false;
}

// Contract: see os.h. A new file of the same name left by a crash, or
// anything planted under that name, is removed first.
OsArchivo* OsAbrirReemplazo(const char* nombre)
{
    std::string host = OsRutaHost(nombre), destino;
    if (host.empty() || !OsDestinoFinal(host, &destino))
        return nullptr;
    std::string nuevo = destino + SufijoNuevo;
    int fd = OsCrearExclusivo(nuevo, 0666);
    return fd < 0 ? nullptr : new OsArchivo{fd, nuevo, destino};
}

// Contract: see os.h.
bool OsCerrarReemplazo(OsArchivo* a, bool guardar)
{
    if (a == nullptr)
        return false;
    bool bien = guardar && OsLlamadas.sincronizar(a->fd) == 0;
    bien = OsLlamadas.cerrar(a->fd) == 0 && bien;
    bien = bien && Reemplazar(a->nuevo, a->destino);
    // After a rename whose directory flush failed the new name is already
    // gone, and this deletes nothing.
    if (!bien)
        OsLlamadas.borrar(a->nuevo.c_str());
    delete a;
    return bien;
}

// Contract: see os.h.
bool OsBorrarNuevoDeReemplazo(const char* nombre)
{
    std::string host = OsRutaHost(nombre), destino;
    return !host.empty() && OsDestinoFinal(host, &destino) && OsLlamadas.borrar((destino + SufijoNuevo).c_str()) == 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Advisory locks that say which process edits a file, the identity of the
// file a name leads to and how many names it has. A lock is flock() on a
// hidden file beside the file's final target, so the host lets go of it
// however the holder ends; the holder deletes that file as it lets go, and a
// taker checks that the file it locked still bears the name, so that a lock
// is never taken on a file just deleted. A lock file that is not a regular
// file of this user's is never used: it is opened without following a link
// or waiting on a FIFO, and then looked at.
#include "platform/os/os_interno.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>

struct OsBloqueo {
    int fd;
    std::string ruta;   // host name of the lock file
};

// Takes that fail because the file changed hands meanwhile are tried again
// this many times.
static const int IntentosBloqueo = 8;

// The host name of the lock file of a file's final target, from the root: it
// is let go of wherever the current directory is by then.
static bool RutaBloqueo(const char* nombre, std::string* ruta)
{
    std::string host = OsRutaHost(nombre), destino;
    if (!host.empty() && host[0] != '/') {
        char actual[PATH_MAX];
        if (OsLlamadas.directorioActual(actual, sizeof actual) == nullptr)
            return false;
        host = std::string(actual) + "/" + host;
    }
    if (host.empty() || !OsDestinoFinal(host, &destino))
        return false;
    std::string::size_type barra = destino.rfind('/');
    std::string base = barra == std::string::npos ? destino : destino.substr(barra + 1);
    *ruta = OsDirectorioDe(destino) + "/." + base + ".bloqueo";
    return true;
}

static bool MismoNodo(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// True when the open file fd is still the file the name ruta gives.
static bool SigueNombrado(int fd, const std::string& ruta)
{
    struct stat abierto { };
    struct stat nombrado { };
    return OsLlamadas.estado(fd, &abierto) == 0 && OsLlamadas.estadoEnlace(ruta.c_str(), &nombrado) == 0
           && MismoNodo(abierto, nombrado);
}

// Why the lock file ruta, which could not be opened or is no file of ours,
// cannot be used.
static OsEstadoBloqueo Estorbo(const std::string& ruta)
{
    struct stat st { };
    if (OsLlamadas.estadoEnlace(ruta.c_str(), &st) != 0) {
        if (errno != ENOENT && errno != ENOTDIR)
            return OS_BLOQUEO_ILEGIBLE;
        bool hayDirectorio = OsLlamadas.estadoRuta(OsDirectorioDe(ruta).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
        return hayDirectorio ? OS_BLOQUEO_SIN_CREAR : OS_BLOQUEO_SIN_DIRECTORIO;
    }
    if (S_ISLNK(st.st_mode))
        return OS_BLOQUEO_ENLACE;
    if (st.st_uid != OsLlamadas.usuarioActual())
        return OS_BLOQUEO_AJENO;
    return S_ISREG(st.st_mode) ? OS_BLOQUEO_ILEGIBLE : OS_BLOQUEO_NO_COMUN;
}

// Opens the lock file, made when missing, never through a link and never
// waiting on a FIFO; -1, with *estado set, when it is not a regular file of
// ours that can be opened.
static int AbrirArchivoBloqueo(const std::string& ruta, OsEstadoBloqueo* estado)
{
    const int banderas = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int fd = OsLlamadas.abrir(ruta.c_str(), O_RDWR | O_CREAT | banderas, 0666);
    // In a directory we may not write, a lock file left there still works.
    if (fd < 0 && errno != ELOOP)
        fd = OsLlamadas.abrir(ruta.c_str(), O_RDONLY | banderas, 0);
    struct stat st { };
    if (fd >= 0 && OsLlamadas.estado(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == OsLlamadas.usuarioActual())
        return fd;
    if (fd >= 0)
        OsLlamadas.cerrar(fd);
    *estado = Estorbo(ruta);
    return -1;
}

// Contract: see os.h.
OsBloqueo* OsTomarBloqueo(const char* nombre, OsEstadoBloqueo* estado, char* estorbo, std::size_t tam)
{
    *estado = OS_BLOQUEO_ILEGIBLE;
    if (tam > 0)
        estorbo[0] = '\0';
    std::string ruta;
    if (!RutaBloqueo(nombre, &ruta))
        return nullptr;
    OsCopiarRuta(ruta, estorbo, tam);
    for (int intento = 0; intento < IntentosBloqueo; intento++) {
        int fd = AbrirArchivoBloqueo(ruta, estado);
        if (fd < 0)
            return nullptr;
        if (OsLlamadas.bloquear(fd, LOCK_EX | LOCK_NB) != 0) {
            *estado = errno == EWOULDBLOCK ? OS_BLOQUEO_OCUPADO : OS_BLOQUEO_ILEGIBLE;
            OsLlamadas.cerrar(fd);
            return nullptr;
        }
        if (SigueNombrado(fd, ruta)) {
            *estado = OS_BLOQUEO_TOMADO;
            return new OsBloqueo{fd, ruta};
        }
        OsLlamadas.cerrar(fd);
    }
    *estado = OS_BLOQUEO_ILEGIBLE;
    return nullptr;
}

// Contract: see os.h.
bool OsEsSuBloqueo(const OsBloqueo* b, const char* nombre)
{
    std::string ruta;
    return b != nullptr && RutaBloqueo(nombre, &ruta) && SigueNombrado(b->fd, ruta);
}

// Contract: see os.h.
void OsSoltarBloqueo(OsBloqueo* b)
{
    if (b == nullptr)
        return;
    // Deleted while still held, so that nobody takes it on the name meanwhile.
    if (SigueNombrado(b->fd, b->ruta))
        OsLlamadas.borrar(b->ruta.c_str());
    OsLlamadas.cerrar(b->fd);
    delete b;
}

// Contract: see os.h.
bool OsIdentificar(const char* nombre, OsIdentidad* id)
{
    std::string host = OsRutaHost(nombre), destino;
    if (host.empty() || !OsDestinoFinal(host, &destino))
        return false;
    std::memset(id, 0, sizeof *id);
    struct stat st { };
    if (OsLlamadas.estadoRuta(destino.c_str(), &st) == 0) {
        id->dispositivo = st.st_dev;
        id->nodo = st.st_ino;
        return true;
    }
    if (errno != ENOENT || OsLlamadas.estadoRuta(OsDirectorioDe(destino).c_str(), &st) != 0)
        return false;
    std::string::size_type barra = destino.rfind('/');
    std::string base = barra == std::string::npos ? destino : destino.substr(barra + 1);
    if (base.size() >= sizeof id->nombre)
        return false;
    id->dispositivo = st.st_dev;
    id->nodo = st.st_ino;
    std::memcpy(id->nombre, base.c_str(), base.size() + 1);
    return true;
}

// Contract: see os.h.
bool OsMismaIdentidad(const OsIdentidad* a, const OsIdentidad* b)
{
    return a->dispositivo == b->dispositivo && a->nodo == b->nodo && std::strcmp(a->nombre, b->nombre) == 0;
}

// Contract: see os.h.
unsigned long OsNombresDelArchivo(const char* nombre)
{
    std::string host = OsRutaHost(nombre), destino;
    struct stat st { };
    if (host.empty() || !OsDestinoFinal(host, &destino) || OsLlamadas.estadoRuta(destino.c_str(), &st) != 0
        || !S_ISREG(st.st_mode))
        return 0;
    return static_cast<unsigned long>(st.st_nlink);
}

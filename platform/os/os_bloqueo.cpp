// SPDX-License-Identifier: GPL-3.0-or-later
// Advisory locks that say which process edits a file, and the identity of the
// file a name leads to. A lock is flock() on a hidden file beside the file's
// final target, so the host lets go of it however the holder ends; the holder
// deletes that file as it lets go, and a taker checks that the file it locked
// still bears the name, so that a lock is never taken on a file just deleted.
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

// Contract: see os.h.
OsBloqueo* OsTomarBloqueo(const char* nombre, bool* ocupado)
{
    *ocupado = false;
    std::string ruta;
    if (!RutaBloqueo(nombre, &ruta))
        return nullptr;
    for (int intento = 0; intento < IntentosBloqueo; intento++) {
        int fd = OsAbrirRegular(ruta, O_RDWR | O_CREAT | O_NOFOLLOW);
        // In a directory we may not write, a lock file left there still works.
        if (fd < 0)
            fd = OsAbrirRegular(ruta, O_RDONLY | O_NOFOLLOW);
        if (fd < 0)
            return nullptr;
        if (OsLlamadas.bloquear(fd, LOCK_EX | LOCK_NB) != 0) {
            *ocupado = errno == EWOULDBLOCK;
            OsLlamadas.cerrar(fd);
            return nullptr;
        }
        if (SigueNombrado(fd, ruta))
            return new OsBloqueo{fd, ruta};
        OsLlamadas.cerrar(fd);
    }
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

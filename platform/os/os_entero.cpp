// SPDX-License-Identifier: GPL-3.0-or-later
// Small host files read and written whole: the reminder's entries and units,
// the user's state. A file is written beside its final name, flushed and
// renamed into place, so that it is always there whole or not at all.
#include "platform/os/os_interno.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

static bool EscribirTodo(int fd, const std::string& texto)
{
    std::size_t hecho = 0;
    while (hecho < texto.size()) {
        ssize_t n = OsLlamadas.escribir(fd, texto.data() + hecho, texto.size() - hecho);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        hecho += static_cast<std::size_t>(n);
    }
    return true;
}

// Contract: see os_interno.h.
bool OsCopiarRuta(const std::string& ruta, char* buf, std::size_t tam)
{
    if (tam > 0)
        buf[0] = '\0';
    if (ruta.empty() || ruta.size() >= tam)
        return false;
    std::memcpy(buf, ruta.c_str(), ruta.size() + 1);
    return true;
}

// Contract: see os_interno.h.
bool OsEscribirEntero(const std::string& ruta, const std::string& texto)
{
    std::string nueva = ruta + ".nuevo";
    int fd = OsCrearExclusivo(nueva, 0644);
    if (fd < 0)
        return false;
    int error = 0;
    if (!EscribirTodo(fd, texto) || OsLlamadas.sincronizar(fd) != 0)
        error = errno;
    if (OsLlamadas.cerrar(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && OsLlamadas.renombrar(nueva.c_str(), ruta.c_str()) != 0)
        error = errno;
    if (error == 0)
        return true;
    OsLlamadas.borrar(nueva.c_str());
    errno = error;
    return false;
}

// Contract: see os_interno.h.
bool OsLeerEntero(const std::string& ruta, std::string* texto, std::size_t tope)
{
    texto->clear();
    int fd = ruta.empty() ? -1 : OsLlamadas.abrir(ruta.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK, 0);
    if (fd < 0)
        return false;
    struct stat st { };
    bool bien = OsLlamadas.estado(fd, &st) == 0 && S_ISREG(st.st_mode);
    char buf[4096];
    for (ssize_t n; bien && texto->size() < tope && (n = OsLlamadas.leer(fd, buf, sizeof buf)) > 0;)
        texto->append(buf, static_cast<std::size_t>(n));
    OsLlamadas.cerrar(fd);
    if (texto->size() > tope)
        texto->resize(tope);
    return bien;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Names across the host boundary: the program's names are code page 850 with
// "\" between directories, the host's are UTF-8 with "/". Also the program's
// own file, which the host gives as /proc/self/exe.
#include "platform/cp850.h"
#include "platform/os/os_interno.h"

#include <climits>
#include <cstring>

// Contract: see os_interno.h.
std::string OsRutaHost(const char* nombre)
{
    std::string host;
    for (const char* p = nombre; *p != '\0'; p++)
        if (*p == '\\')
            host += '/';
        else
            AgregarUtf8(&host, Cp850AUnicode(static_cast<unsigned char>(*p)));
    return host;
}

// Contract: converts UTF-8 to code page 850 into buf; false, with buf the empty
// text, when it does not fit tam bytes with its NUL, is malformed, or holds a
// character without a code page 850 form. A "\" is refused when sinBarraInversa.
static bool Convertir(const char* utf8, char* buf, std::size_t tam, bool sinBarraInversa)
{
    if (tam == 0)
        return false;
    std::size_t n = std::strlen(utf8), i = 0, o = 0;
    while (i < n) {
        char32_t u = 0;
        unsigned char c = 0;
        if (!Utf8Siguiente(utf8, n, &i, &u) || !UnicodeACp850(u, &c) || (sinBarraInversa && c == '\\')
            || o + 1 >= tam) {
            buf[0] = '\0';
            return false;
        }
        buf[o++] = static_cast<char>(c == '/' && sinBarraInversa ? '\\' : c);
    }
    buf[o] = '\0';
    return true;
}

// Contract: see os.h.
bool OsTextoDesdeHost(const char* utf8, char* buf, std::size_t tam)
{
    return Convertir(utf8, buf, tam, false);
}

// Contract: see os_interno.h.
bool OsFormaEnUnidad(int unidad, const char* desdeRaiz, char* buf, std::size_t tam)
{
    if (tam < 3 || desdeRaiz[0] != '/' || unidad < 0 || unidad >= 26) {
        if (tam > 0)
            buf[0] = '\0';
        return false;
    }
    buf[0] = static_cast<char>('A' + unidad);
    buf[1] = ':';
    if (Convertir(desdeRaiz, buf + 2, tam - 2, true))
        return true;
    buf[0] = '\0';
    return false;
}

// Contract: see os_interno.h.
bool OsFormaUnidad(const char* rutaHost, char* buf, std::size_t tam)
{
    return OsFormaEnUnidad(2, rutaHost, buf, tam);
}

// Contract: see os_interno.h.
bool OsProgramaHost(std::string* ruta)
{
    char host[PATH_MAX];
    ssize_t n = OsLlamadas.leerEnlace("/proc/self/exe", host, sizeof host - 1);
    if (n <= 0)
        return false;
    ruta->assign(host, static_cast<std::size_t>(n));
    return true;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Drives and their current directories. The host file system is drive C:
// (number 2), whose root is "/". A host directory whose name has no form on
// C: (a letter without a code page 850 form, or a name too long for the
// program's fields) gets a drive of its own, D: to Z:, whose root it is, the
// first time the layer names it, so that the program can still reach it.
// The current directory of the current drive is the process's; each other
// drive remembers its own.
#include "platform/os/os_interno.h"

#include <climits>
#include <cstring>

namespace {

const int UnidadC = 2, Unidades = 26;

struct Unidad {
    std::string raiz;     // the host directory that is its root, as getcwd names it; "" for none
    std::string actual;   // its current directory while another drive is current
};

Unidad Tabla[Unidades] = {{}, {}, {"/", ""}};
int UnidadEnUso = UnidadC;

bool Existe(int unidad)
{
    return unidad >= 0 && unidad < Unidades && !Tabla[unidad].raiz.empty();
}

std::string DirectorioDelProceso()
{
    char host[PATH_MAX];
    return OsLlamadas.directorioActual(host, sizeof host) != nullptr ? host : "";
}

// Whether host is raiz or lies below it.
bool Dentro(const std::string& host, const std::string& raiz)
{
    return raiz == "/" || host == raiz || (host.compare(0, raiz.size(), raiz) == 0 && host[raiz.size()] == '/');
}

// The directory as getcwd names it once entered (links resolved), with the
// process's current directory put back; "" when it cannot be entered.
std::string Resolver(const std::string& host)
{
    std::string antes = DirectorioDelProceso();
    if (antes.empty() || OsLlamadas.cambiarDirectorio(host.c_str()) != 0)
        return "";
    std::string resuelto = DirectorioDelProceso();
    if (OsLlamadas.cambiarDirectorio(antes.c_str()) != 0)
        return "";
    return resuelto;
}

}   // namespace

// Contract: see os_interno.h.
void OsOlvidarUnidades()
{
    for (int u = 0; u < Unidades; u++)
        Tabla[u] = {u == UnidadC ? "/" : "", ""};
    UnidadEnUso = UnidadC;
}

// Contract: see os_interno.h. A directory below a drive's root is named on
// that drive when it can be.
bool OsNombrarDirectorio(const std::string& rutaHost, char* buf, std::size_t tam)
{
    if (OsFormaUnidad(rutaHost.c_str(), buf, tam))
        return true;
    std::string raiz = Resolver(rutaHost);
    if (raiz.empty())
        return false;
    int libre = -1;
    for (int u = UnidadC + 1; u < Unidades; u++) {
        const std::string& suya = Tabla[u].raiz;
        if (!suya.empty() && Dentro(raiz, suya)
            && OsFormaEnUnidad(u, (raiz.substr(suya.size()) + "/").c_str(), buf, tam))
            return true;
        if (libre < 0 && suya.empty())
            libre = u;
    }
    if (libre < 0 || !OsFormaEnUnidad(libre, "/", buf, tam))
        return false;
    Tabla[libre] = {raiz, ""};
    return true;
}

// Contract: the number of the current drive (0 is A:).
int OsUnidadActual()
{
    return UnidadEnUso;
}

// Contract: makes drive `unidad` current, in its own current directory;
// false, with nothing changed, for a drive that does not exist.
bool OsCambiarUnidad(int unidad)
{
    if (!Existe(unidad))
        return false;
    if (unidad == UnidadEnUso)
        return true;
    std::string aqui = DirectorioDelProceso();
    const Unidad& otra = Tabla[unidad];
    if ((otra.actual.empty() || OsLlamadas.cambiarDirectorio(otra.actual.c_str()) != 0)
        && OsLlamadas.cambiarDirectorio(otra.raiz.c_str()) != 0)
        return false;
    Tabla[UnidadEnUso].actual = aqui;
    UnidadEnUso = unidad;
    return true;
}

// Contract: see os.h. "\..." is taken from the drive's root, "" is the root,
// anything else is relative to the current directory; nothing leads out of
// a drive's root.
bool OsCambiarDirectorio(const char* dir)
{
    const std::string& raiz = Tabla[UnidadEnUso].raiz;
    std::string host = dir[0] == '\0' ? raiz : dir[0] == '\\' && raiz != "/" ? raiz + OsRutaHost(dir) : OsRutaHost(dir);
    if (UnidadEnUso == UnidadC)
        return OsLlamadas.cambiarDirectorio(host.c_str()) == 0;
    std::string antes = DirectorioDelProceso();
    if (antes.empty() || OsLlamadas.cambiarDirectorio(host.c_str()) != 0)
        return false;
    if (Dentro(DirectorioDelProceso(), raiz))
        return true;
    OsLlamadas.cambiarDirectorio(antes.c_str());
    return false;
}

// Contract: see os.h.
bool OsDirectorioActual(int unidad, char* buf, std::size_t tam)
{
    if (tam > 0)
        buf[0] = '\0';
    if (!Existe(unidad))
        return false;
    const Unidad& u = Tabla[unidad];
    std::string host = unidad == UnidadEnUso ? DirectorioDelProceso() : u.actual.empty() ? u.raiz : u.actual;
    if (host.empty() || !Dentro(host, u.raiz))
        return false;
    if (unidad == UnidadC)
        return OsFormaUnidad(host.c_str(), buf, tam);
    std::string desdeRaiz = host.size() > u.raiz.size() ? host.substr(u.raiz.size()) : "/";
    return OsFormaEnUnidad(unidad, desdeRaiz.c_str(), buf, tam);
}

// Contract: see os.h.
bool OsNombreDesdeHost(const char* rutaHost, char* buf, std::size_t tam)
{
    if (tam > 0)
        buf[0] = '\0';
    std::string host = rutaHost;
    std::size_t barra = host.rfind('/');
    if (barra == std::string::npos || barra + 1 == host.size())
        return false;
    char nombre[PATH_MAX];
    if (!OsTextoDesdeHost(host.c_str() + barra + 1, nombre, sizeof nombre) || std::strchr(nombre, '\\') != nullptr)
        return false;
    // The directory leaves room for the name, on a drive of its own if need be.
    std::size_t largoNombre = std::strlen(nombre);
    if (largoNombre >= tam || !OsNombrarDirectorio(host.substr(0, barra + 1), buf, tam - largoNombre))
        return false;
    std::string completo = std::string(buf) + nombre;
    if (completo.size() >= tam) {
        buf[0] = '\0';
        return false;
    }
    completo.copy(buf, completo.size());
    buf[completo.size()] = '\0';
    return true;
}

// Contract: see os.h.
bool OsDirectorioActualHost(char* buf, std::size_t tam)
{
    std::string host = DirectorioDelProceso();
    if (tam > 0)
        buf[0] = '\0';
    if (host.empty() || host.size() >= tam)
        return false;
    host.copy(buf, host.size());
    buf[host.size()] = '\0';
    return true;
}

// Contract: see os.h.
bool OsNombreHost(const char* nombre, char* buf, std::size_t tam)
{
    if (tam > 0)
        buf[0] = '\0';
    unsigned char letra = static_cast<unsigned char>(nombre[0]);
    int unidad = letra >= 'a' && letra <= 'z' ? letra - 'a' : letra - 'A';
    if (nombre[0] == '\0' || nombre[1] != ':' || !Existe(unidad))
        return false;
    const std::string& raiz = Tabla[unidad].raiz;
    std::string resto = OsRutaHost(nombre + 2);
    if (resto.empty() || resto[0] != '/')
        resto = "/" + resto;
    std::string host = raiz == "/" ? resto : raiz + resto;
    if (host.size() >= tam)
        return false;
    host.copy(buf, host.size());
    buf[host.size()] = '\0';
    return true;
}

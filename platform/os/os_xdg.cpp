// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program keeps its data: beside itself in a per-user or portable
// install, under the user's XDG data directory when it lives where the user
// may not write (an install under /usr). Also the XDG base directories that
// the reminder uses, and the small files of the user's state.
#include "platform/os/os_interno.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

// Contract: see os_interno.h.
std::string OsCasa()
{
    const char* casa = OsLlamadas.variableEntorno("HOME");
    if (casa == nullptr || casa[0] != '/') {
        const passwd* pw = OsLlamadas.cuentaDeUsuario(OsLlamadas.usuarioActual());
        casa = pw != nullptr ? pw->pw_dir : nullptr;
    }
    if (casa == nullptr || casa[0] != '/')
        return "";
    std::string r = casa;
    if (r.back() != '/')
        r += '/';
    return r;
}

// Contract: see os_interno.h.
std::string OsBaseXdg(const char* variable, const char* porOmision)
{
    const char* valor = OsLlamadas.variableEntorno(variable);
    // The XDG base directory rules ignore a relative value.
    if (valor != nullptr && valor[0] == '/')
        return valor;
    std::string base = OsCasa();
    if (base.empty())
        return "";
    return base + porOmision;
}

// Contract: see os_interno.h.
bool OsCrearDirectorios(const std::string& ruta)
{
    if (ruta.empty() || ruta[0] != '/')
        return false;
    for (std::size_t fin = ruta.find('/', 1);; fin = ruta.find('/', fin + 1)) {
        std::string parte = ruta.substr(0, fin);
        if (OsLlamadas.crearDirectorio(parte.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
        if (fin == std::string::npos)
            break;
    }
    struct stat st { };
    if (OsLlamadas.estadoRuta(ruta.c_str(), &st) != 0)
        return false;
    if (!S_ISDIR(st.st_mode)) {
        errno = ENOTDIR;
        return false;
    }
    return true;
}

// Data beside the program only where the user may write and it is not the
// system's own tree, which is shared and read-only by design.
static bool DatosJuntoAlPrograma(const std::string& dir)
{
    bool bajoUsr = dir == "/usr" || dir.compare(0, 5, "/usr/") == 0;
    return !bajoUsr && OsLlamadas.permiso(dir.c_str(), W_OK) == 0;
}

// Contract: see os_interno.h.
bool OsElegirDirectorioDatos(const std::string& dirPrograma, char* buf, std::size_t tam)
{
    if (tam > 0)
        buf[0] = '\0';
    std::string dir = dirPrograma;
    if (!DatosJuntoAlPrograma(dir)) {
        std::string base = OsBaseXdg("XDG_DATA_HOME", ".local/share");
        if (base.empty())
            return false;
        dir = base + "/zevizovozi";
        if (!OsCrearDirectorios(dir))
            return false;
    }
    if (dir.back() != '/')
        dir += '/';
    return OsNombrarDirectorio(dir, buf, tam);
}

// Contract: see os.h.
bool OsDirectorioDatos(char* buf, std::size_t tam)
{
    std::string programa;
    if (!OsProgramaHost(&programa)) {
        if (tam > 0)
            buf[0] = '\0';
        return false;
    }
    std::size_t barra = programa.rfind('/');
    return OsElegirDirectorioDatos(barra == 0 ? "/" : programa.substr(0, barra), buf, tam);
}

static std::string DirectorioEstado()
{
    std::string base = OsBaseXdg("XDG_STATE_HOME", ".local/state");
    return base.empty() ? "" : base + "/zevizovozi";
}

// A name of the state directory: one plain component.
static bool NombreDeEstado(const char* nombre)
{
    return nombre[0] != '\0' && nombre[0] != '.' && std::strchr(nombre, '/') == nullptr;
}

// Contract: see os.h.
bool OsLeerEstado(const char* nombre, char* buf, std::size_t tam)
{
    if (tam == 0)
        return false;
    buf[0] = '\0';
    std::string dir = DirectorioEstado(), texto;
    if (dir.empty() || !NombreDeEstado(nombre) || !OsLeerEntero(dir + "/" + nombre, &texto, tam - 1))
        return false;
    std::memcpy(buf, texto.data(), texto.size());
    buf[texto.size()] = '\0';
    return true;
}

// Contract: see os.h.
bool OsEscribirEstado(const char* nombre, const char* texto)
{
    std::string dir = DirectorioEstado();
    if (dir.empty() || !NombreDeEstado(nombre)) {
        errno = EINVAL;
        return false;
    }
    return OsCrearDirectorios(dir) && OsEscribirEntero(dir + "/" + nombre, texto);
}

// Contract: see os.h.
bool OsRutaPrograma(char* buf, std::size_t tam)
{
    std::string programa;
    if (!OsProgramaHost(&programa))
        programa.clear();
    return OsCopiarRuta(programa, buf, tam);
}

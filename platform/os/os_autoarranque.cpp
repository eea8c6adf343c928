// SPDX-License-Identifier: GPL-3.0-or-later
// The login reminder: an XDG autostart entry that runs this very program
// (by its full path, quoted as the Exec key wants it) with the switches of a
// report, written whole beside its final name and renamed into place; for a
// program the package installed, the package's own entry instead.
#include "platform/cp850.h"
#include "platform/os/os_interno.h"

#include <cerrno>
#include <cstring>

#ifndef ZEVIZOVOZI_ID
#error "ZEVIZOVOZI_ID, the application id, comes from the build"
#endif

// The entry the Debian package puts in the system's autostart directory.
#define ENTRADA_DEL_PAQUETE "/etc/xdg/autostart/" ZEVIZOVOZI_ID "-recordatorio.desktop"

// Contract: see os_interno.h.
bool OsEsUtf8SinControles(const std::string& s)
{
    std::size_t i = 0;
    while (i < s.size()) {
        char32_t u = 0;
        if (!Utf8Siguiente(s.data(), s.size(), &i, &u) || u < 0x20 || u == 0x7F)
            return false;
    }
    return true;
}

// Contract: see os_interno.h.
bool OsValorEntrada(const std::string& texto, std::string* valor)
{
    if (!OsEsUtf8SinControles(texto))
        return false;
    valor->clear();
    for (char c : texto)
        *valor += c == '\\' ? std::string("\\\\") : std::string(1, c);
    return true;
}

// Contract: see os_interno.h. The Exec key's own rules: an argument holding a
// reserved character is put between double quotes, inside which ", `, $ and
// \ take a backslash; "%" is doubled; then the escapes of any string value.
bool OsArgumentoExec(const std::string& ruta, std::string* exec)
{
    if (!OsEsUtf8SinControles(ruta))
        return false;
    static const char Reservados[] = " \t\n\"'\\><~|&;$*?#()`";
    bool citar = ruta.find_first_of(Reservados) != std::string::npos;
    std::string arg = citar ? "\"" : "";
    for (char c : ruta) {
        if (citar && std::strchr("\"`$\\", c) != nullptr)
            arg += '\\';
        arg += c;
        if (c == '%')
            arg += '%';
    }
    if (citar)
        arg += '"';
    return OsValorEntrada(arg, exec);
}

// Contract: see os_interno.h.
bool OsEntradaAutoarranque(const std::string& programa, const char* nombre, const char* comentario,
                           const char* argumentos, std::string* entrada)
{
    std::string exec, probar, vNombre, vComentario;
    if (!OsArgumentoExec(programa, &exec) || !OsValorEntrada(programa, &probar) || !OsValorEntrada(nombre, &vNombre)
        || !OsValorEntrada(comentario, &vComentario)) {
        errno = EINVAL;
        return false;
    }
    // TryExec: once the program is gone, the entry does nothing.
    *entrada = "[Desktop Entry]\nType=Application\n";
    *entrada += "Name=" + vNombre + "\n";
    *entrada += "Comment=" + vComentario + "\n";
    *entrada += "Exec=" + exec + " " + argumentos + "\n";
    *entrada += "TryExec=" + probar + "\n";
    *entrada += "Icon=" ZEVIZOVOZI_ID "\nTerminal=false\n";
    return true;
}

static std::string DirectorioAutoarranque()
{
    std::string base = OsBaseXdg("XDG_CONFIG_HOME", ".config");
    return base.empty() ? "" : base + "/autostart";
}

static std::string RutaAutoarranque()
{
    std::string dir = DirectorioAutoarranque();
    return dir.empty() ? "" : dir + "/" ZEVIZOVOZI_ID "-recordatorio.desktop";
}

// Contract: see os.h.
bool OsRutaAutoarranque(char* buf, std::size_t tam)
{
    return OsCopiarRuta(OsRecordatorioDelPaquete() ? ENTRADA_DEL_PAQUETE : RutaAutoarranque(), buf, tam);
}

// Contract: see os.h. The package's own entry, in the system's autostart
// directory, runs the reminder of a user whose timer is enabled: a home
// entry of an earlier run would stand in its way.
bool OsEscribirAutoarranque(const char* nombre, const char* comentario, const char* argumentos)
{
    std::string programa, entrada, ruta = RutaAutoarranque();
    if (ruta.empty()) {
        errno = ENOENT;
        return false;
    }
    if (OsRecordatorioDelPaquete())
        return OsBorrarAutoarranque();
    if (!OsProgramaHost(&programa)) {
        errno = ENOENT;
        return false;
    }
    if (!OsEntradaAutoarranque(programa, nombre, comentario, argumentos, &entrada)) {
        errno = EILSEQ;
        return false;
    }
    return OsCrearDirectorios(DirectorioAutoarranque()) && OsEscribirEntero(ruta, entrada);
}

// Contract: see os.h.
bool OsBorrarAutoarranque()
{
    std::string ruta = RutaAutoarranque();
    if (ruta.empty())
        return true;
    if (OsLlamadas.borrar(ruta.c_str()) != 0 && errno != ENOENT)
        return false;
    OsBorrarDirectoriosVacios(DirectorioAutoarranque(), OsBaseXdg("XDG_CONFIG_HOME", ".config"));
    return true;
}

static std::string SinBlancos(const std::string& s)
{
    std::size_t desde = s.find_first_not_of(" \t"), hasta = s.find_last_not_of(" \t\r");
    return desde == std::string::npos ? "" : s.substr(desde, hasta - desde + 1);
}

// Whether the entry at ruta is there and not marked Hidden=true, as a desktop
// that lets the user switch it off without deleting it writes into it.
static bool EntradaActiva(const std::string& ruta)
{
    std::string texto;
    if (!OsLeerEntero(ruta, &texto, 65536))
        return false;
    for (std::size_t desde = 0; desde < texto.size();) {
        std::size_t fin = texto.find('\n', desde);
        std::string linea = texto.substr(desde, fin == std::string::npos ? std::string::npos : fin - desde);
        std::size_t igual = linea.find('=');
        if (igual != std::string::npos && SinBlancos(linea.substr(0, igual)) == "Hidden"
            && SinBlancos(linea.substr(igual + 1)) == "true")
            return false;
        desde = fin == std::string::npos ? texto.size() : fin + 1;
    }
    return true;
}

// Contract: see os.h. The package's entry acts only for a user whose timer
// is enabled, unless an entry of the same name in the home hides it.
bool OsAutoarranqueActivo()
{
    std::string ruta = RutaAutoarranque();
    if (!OsRecordatorioDelPaquete())
        return EntradaActiva(ruta);
    struct stat st { };
    if (!ruta.empty() && OsLlamadas.estadoEnlace(ruta.c_str(), &st) == 0)
        return EntradaActiva(ruta) && OsTemporizadorInstalado();
    return EntradaActiva(ENTRADA_DEL_PAQUETE) && OsTemporizadorInstalado();
}

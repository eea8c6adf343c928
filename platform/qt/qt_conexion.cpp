// SPDX-License-Identifier: GPL-3.0-or-later
// Before Qt starts: whether the windows have a screen to go to. Qt gives up
// on a missing display by aborting the process; a program started from a
// terminal or a script without one gets a line that says so and status 1.
#include "platform/qt/qt.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

bool HayX11()
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    bool bien = xcb_connection_has_error(c) == 0;
    xcb_disconnect(c);
    return bien;
}

// The compositor's socket: $WAYLAND_DISPLAY (wayland-0 unless told), under
// $XDG_RUNTIME_DIR when it is not an absolute path.
bool HayWayland()
{
    const char* nombre = std::getenv("WAYLAND_DISPLAY");
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (nombre == nullptr || nombre[0] == '\0')
        nombre = "wayland-0";
    std::string ruta = nombre[0] == '/'     ? std::string(nombre)
                       : runtime != nullptr ? std::string(runtime) + "/" + nombre
                                            : std::string();
    sockaddr_un dir{};
    if (ruta.empty() || ruta.size() >= sizeof dir.sun_path)
        return false;
    dir.sun_family = AF_UNIX;
    std::memcpy(dir.sun_path, ruta.c_str(), ruta.size() + 1);
    int s = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    bool bien = s >= 0 && connect(s, reinterpret_cast<sockaddr*>(&dir), sizeof dir) == 0;
    if (s >= 0)
        close(s);
    return bien;
}

// X11 and Wayland are checked; any other platform (offscreen, vnc, eglfs...)
// is Qt's to judge.
bool SePuedeAbrir(const std::string& plataforma)
{
    if (plataforma == "xcb")
        return HayX11();
    if (plataforma == "wayland" || plataforma.rfind("wayland-", 0) == 0)
        return HayWayland();
    return !plataforma.empty();
}

// Whether one of the platforms Qt will try can be opened.
bool HayPantalla()
{
    const char* pedida = std::getenv("QT_QPA_PLATFORM");
    std::string lista = pedida != nullptr && pedida[0] != '\0' ? pedida : "xcb;wayland";
    for (std::size_t desde = 0; desde <= lista.size();) {
        std::size_t fin = lista.find(';', desde);
        std::string p = lista.substr(desde, fin == std::string::npos ? std::string::npos : fin - desde);
        p = p.substr(0, p.find(':'));   // "xcb:option=..."
        if (SePuedeAbrir(p))
            return true;
        if (fin == std::string::npos)
            break;
        desde = fin + 1;
    }
    return false;
}

}   // namespace

void PmQtExigirPantalla()
{
    if (HayPantalla())
        return;
    const char* display = std::getenv("DISPLAY");
    if (display != nullptr && display[0] != '\0')
        std::fprintf(stderr, "festin: no se puede abrir la pantalla «%s»: esta orden necesita mostrar una ventana.\n",
                     display);
    else
        std::fprintf(stderr, "festin: no hay pantalla gráfica (DISPLAY no está definida): esta orden necesita "
                             "mostrar una ventana.\n");
    std::exit(1);
}

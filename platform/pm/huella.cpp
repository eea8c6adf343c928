// The fingerprint of what decides Qt's screen size and default font metrics,
// had without Qt: its libraries and plugins, the environment it reads, the
// font configuration and the desktop's settings files (their identity and
// time of change; the font directories), and, on X11, the screens, the X resources (Xft.dpi) and
// the settings daemon's values. Two runs with the same fingerprint get the
// same measures from Qt. Where Qt would use a display this cannot see (a
// Wayland session, another platform plugin) there is no fingerprint.
#include "platform/pm/interno.h"
#include "platform/pm/x11.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <vector>

extern char** environ;

namespace {

// FNV-1a, 64 bits.
struct Suma {
    uint64_t h = 0xcbf29ce484222325ull;
    void Agregar(const void* datos, std::size_t n)
    {
        const auto* b = static_cast<const unsigned char*>(datos);
        for (std::size_t i = 0; i < n; i++)
            h = (h ^ b[i]) * 0x100000001b3ull;
    }
    void Agregar(const std::string& s) { Agregar(s.c_str(), s.size() + 1); }
    template <typename T>
    void Numero(T v)
    {
        Agregar(&v, sizeof v);
    }
};

std::string Variable(const char* nombre)
{
    const char* v = std::getenv(nombre);
    return v != nullptr ? v : "";
}

// Every QT_ variable and the others Qt, its themes and fontconfig read.
void Entorno(Suma* s)
{
    static const char* const otras[] = {
        "DISPLAY",
        "WAYLAND_DISPLAY",
        "XDG_SESSION_TYPE",
        "XDG_CURRENT_DESKTOP",
        "XDG_SESSION_DESKTOP",
        "DESKTOP_SESSION",
        "KDE_FULL_SESSION",
        "KDE_SESSION_VERSION",
        "GNOME_DESKTOP_SESSION_ID",
        "GDK_SCALE",
        "GDK_DPI_SCALE",
        "GTK_THEME",
        "FONTCONFIG_FILE",
        "FONTCONFIG_PATH",
        "FONTCONFIG_SYSROOT",
        "LANG",
        "LANGUAGE",
        "LC_ALL",
        "LC_CTYPE",
        "HOME",
        "XDG_CONFIG_HOME",
        "XDG_CONFIG_DIRS",
        "XDG_DATA_HOME",
        "XDG_DATA_DIRS",
        "XDG_CACHE_HOME",
        "LD_LIBRARY_PATH",
    };
    std::vector<std::string> vistas;
    for (char** e = environ; e != nullptr && *e != nullptr; e++) {
        std::string par = *e;
        std::string nombre = par.substr(0, par.find('='));
        bool otra = std::any_of(std::begin(otras), std::end(otras), [&](const char* o) { return nombre == o; });
        if (nombre.rfind("QT_", 0) == 0 || otra)
            vistas.push_back(par);
    }
    std::sort(vistas.begin(), vistas.end());
    for (const std::string& v : vistas)
        s->Agregar(v);
}

void Archivo(Suma* s, const std::string& ruta)
{
    struct stat st { };
    s->Agregar(ruta);
    if (::stat(ruta.c_str(), &st) != 0) {
        s->Numero(-1);
        return;
    }
    s->Numero(st.st_dev);
    s->Numero(st.st_ino);
    s->Numero(st.st_size);
    s->Numero(st.st_mtim.tv_sec);
    s->Numero(st.st_mtim.tv_nsec);
}

// A directory and those below it, down to niveles, in name order.
void Directorios(Suma* s, const std::string& ruta, int niveles)
{
    Archivo(s, ruta);
    DIR* d = niveles > 0 ? ::opendir(ruta.c_str()) : nullptr;
    if (d == nullptr)
        return;
    std::vector<std::string> nombres;
    while (dirent* e = ::readdir(d))
        if (e->d_type == DT_DIR && e->d_name[0] != '.')
            nombres.push_back(e->d_name);
    ::closedir(d);
    std::sort(nombres.begin(), nombres.end());
    for (const std::string& n : nombres)
        Directorios(s, ruta + "/" + n, niveles - 1);
}

void Archivos(Suma* s)
{
    std::string casa = Variable("HOME");
    std::string config = Variable("XDG_CONFIG_HOME");
    if (config.empty())
        config = casa + "/.config";
    std::string datos = Variable("XDG_DATA_HOME");
    if (datos.empty())
        datos = casa + "/.local/share";
    const std::string rutas[] = {
        PM_QT_CORE,
        PM_QT_GUI,
        PM_QT_WIDGETS,
        PM_QT_PLUGINS "/platforms",
        PM_QT_PLUGINS "/platformthemes",
        PM_QT_PLUGINS "/styles",
        "/etc/fonts",
        "/etc/fonts/conf.d",
        "/etc/fonts/local.conf",
        config + "/fontconfig",
        config + "/fontconfig/fonts.conf",
        config + "/fontconfig/conf.d",
        casa + "/.fonts.conf",
        config + "/kdeglobals",
        "/etc/xdg/kdeglobals",
        config + "/gtk-3.0/settings.ini",
        "/etc/gtk-3.0/settings.ini",
        config + "/dconf/user",
        "/etc/dconf/db",
        config + "/qt6ct/qt6ct.conf",
    };
    for (const std::string& r : rutas)
        Archivo(s, r);
    // The fonts installed: a package that adds, removes or replaces fonts
    // changes a directory two levels down at most. Fontconfig's own caches
    // are left out: it rewrites them whenever it finds them stale.
    for (const std::string& r :
         {std::string("/usr/share/fonts"), std::string("/usr/local/share/fonts"), datos + "/fonts", casa + "/.fonts"})
        Directorios(s, r, 2);
}

bool& Alcanzado()
{
    static bool visto = false;
    return visto;
}

// A property's value as GetProperty gives it, and whether there was one.
void Propiedad(Suma* s, PmConexionX* c, uint16_t pedido)
{
    std::string r;
    bool hay = PmXRespuesta(c, pedido, &r);
    if (hay) {
        std::size_t bytes = static_cast<std::size_t>(PmXLeer32(r, 16)) * (PmXLeer8(r, 1) / 8);
        s->Agregar(r.data() + 32, std::min(bytes, r.size() - std::min<std::size_t>(r.size(), 32)));
    }
    s->Numero(hay);
}

uint32_t Atomo(PmConexionX* c, uint16_t pedido)
{
    std::string r;
    return PmXRespuesta(c, pedido, &r) ? PmXLeer32(r, 8) : 0;
}

// The screens, the X resources and the settings daemon's values.
bool ServidorX(Suma* s)
{
    PmConexionX c;
    if (!PmXConectar(&c))
        return false;
    const PmPantallaX& p = c.pantallas[static_cast<std::size_t>(c.pantalla)];
    s->Numero(c.pantalla);
    s->Numero(p.ancho);
    s->Numero(p.alto);
    s->Numero(p.anchoMm);
    s->Numero(p.altoMm);
    s->Numero(p.profundidad);

    // Requests go out together, in three round trips: the extension, the
    // resources and the atoms; the screens and the settings' owner; its
    // values.
    const uint32_t RESOURCE_MANAGER = 23, STRING = 31;
    uint16_t randr = PmXPedir(&c, PmXPedidoExtension("RANDR"));
    uint16_t recursos = PmXPedir(&c, PmXPedidoPropiedad(p.raiz, RESOURCE_MANAGER, STRING, 1 << 16));
    uint16_t atomoSel = PmXPedir(&c, PmXPedidoAtomo("_XSETTINGS_S" + std::to_string(c.pantalla)));
    uint16_t atomoVal = PmXPedir(&c, PmXPedidoAtomo("_XSETTINGS_SETTINGS"));
    std::string extension;
    bool hayRandr = PmXRespuesta(&c, randr, &extension) && PmXLeer8(extension, 8) != 0;
    uint16_t monitores = hayRandr ? PmXPedir(&c, PmXPedidoMonitores(PmXLeer8(extension, 9), p.raiz)) : 0;
    uint32_t sel = Atomo(&c, atomoSel), val = Atomo(&c, atomoVal);
    uint16_t duenoPedido = sel != 0 ? PmXPedir(&c, PmXPedidoDueno(sel)) : 0;

    Propiedad(s, &c, recursos);
    std::string r;
    if (hayRandr && PmXRespuesta(&c, monitores, &r)) {
        std::size_t en = 32;
        for (uint32_t m = 0, n = PmXLeer32(r, 12); m < n && en + 24 <= r.size(); m++) {
            s->Numero(PmXLeer8(r, en + 4));                           // primary
            s->Numero(static_cast<int16_t>(PmXLeer16(r, en + 8)));    // x
            s->Numero(static_cast<int16_t>(PmXLeer16(r, en + 10)));   // y
            s->Numero(PmXLeer16(r, en + 12));                         // width
            s->Numero(PmXLeer16(r, en + 14));                         // height
            s->Numero(PmXLeer32(r, en + 16));                         // millimetres
            s->Numero(PmXLeer32(r, en + 20));
            en += 24 + 4 * static_cast<std::size_t>(PmXLeer16(r, en + 6));   // its outputs
        }
    }
    if (sel != 0 && PmXRespuesta(&c, duenoPedido, &r))
        if (uint32_t dueno = PmXLeer32(r, 8); dueno != 0 && val != 0)
            Propiedad(s, &c, PmXPedir(&c, PmXPedidoPropiedad(dueno, val, val, 1 << 16)));
    bool bien = c.fd >= 0;   // the server answered all through
    PmXCerrar(&c);
    Alcanzado() = bien;
    return bien;
}

// The platform plugin Qt will take, as it chooses it.
std::string Plataforma()
{
    std::string pedida = Variable("QT_QPA_PLATFORM");
    pedida = pedida.substr(0, pedida.find_first_of(":;"));
    if (!pedida.empty())
        return pedida;
    if (!Variable("WAYLAND_DISPLAY").empty() || Variable("XDG_SESSION_TYPE") == "wayland")
        return "";   // Qt weighs the session and its plugins
    return "xcb";
}

}   // namespace

bool PmHuellaQt(uint64_t* huella)
{
    std::string plataforma = Plataforma();
    if (plataforma != "xcb" && plataforma != "offscreen" && plataforma != "minimal")
        return false;
    Suma s;
    s.Agregar(plataforma);
    Entorno(&s);
    Archivos(&s);
    if (plataforma == "xcb" && !ServidorX(&s))
        return false;
    *huella = s.h;
    return true;
}

bool PmX11Alcanzado()
{
    return Alcanzado();
}

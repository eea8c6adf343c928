// The fingerprint of what decides Qt's screen size and default font metrics,
// had without Qt: its libraries and plugins, the environment it reads, the
// font configuration and the desktop's settings files (their identity and
// time of change; the font directories), and, on X11, the screens, the X resources (Xft.dpi) and
// the settings daemon's values. Two runs with the same fingerprint get the
// same measures from Qt. Where Qt would use a display this cannot see (a
// Wayland session, another platform plugin) there is no fingerprint.
#include "platform/pm/interno.h"

#include <xcb/randr.h>
#include <xcb/xcb.h>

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

void Propiedad(Suma* s, xcb_connection_t* c, xcb_get_property_cookie_t cookie)
{
    xcb_get_property_reply_t* r = xcb_get_property_reply(c, cookie, nullptr);
    if (r != nullptr)
        s->Agregar(xcb_get_property_value(r), static_cast<std::size_t>(xcb_get_property_value_length(r)));
    s->Numero(r != nullptr);
    std::free(r);
}

// The screens, the X resources and the settings daemon's values.
bool ServidorX(Suma* s)
{
    int numero = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &numero);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return false;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < numero && it.rem > 0; i++)
        xcb_screen_next(&it);
    if (it.rem == 0) {
        xcb_disconnect(c);
        return false;
    }
    const xcb_screen_t* p = it.data;
    s->Numero(numero);
    s->Numero(p->width_in_pixels);
    s->Numero(p->height_in_pixels);
    s->Numero(p->width_in_millimeters);
    s->Numero(p->height_in_millimeters);
    s->Numero(p->root_depth);

    // Requests go out together, in three round trips at most: the extension,
    // the resources and the atoms; the screens and the settings' owner; its
    // values.
    xcb_prefetch_extension_data(c, &xcb_randr_id);
    xcb_get_property_cookie_t recursos = xcb_get_property(c, 0, p->root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 0,
                                                          1 << 16);
    std::string seleccion = "_XSETTINGS_S" + std::to_string(numero);
    xcb_intern_atom_cookie_t atomoSel = xcb_intern_atom(c, 0, static_cast<uint16_t>(seleccion.size()),
                                                        seleccion.c_str());
    xcb_intern_atom_cookie_t atomoVal = xcb_intern_atom(c, 0, 19, "_XSETTINGS_SETTINGS");
    const xcb_query_extension_reply_t* randr = xcb_get_extension_data(c, &xcb_randr_id);
    bool hayRandr = randr != nullptr && randr->present;
    xcb_randr_get_monitors_cookie_t monitores{};
    if (hayRandr)
        monitores = xcb_randr_get_monitors(c, p->root, 1);
    xcb_intern_atom_reply_t* sel = xcb_intern_atom_reply(c, atomoSel, nullptr);
    xcb_intern_atom_reply_t* val = xcb_intern_atom_reply(c, atomoVal, nullptr);
    xcb_get_selection_owner_cookie_t duenoPedido{};
    if (sel != nullptr)
        duenoPedido = xcb_get_selection_owner(c, sel->atom);

    Propiedad(s, c, recursos);
    if (xcb_randr_get_monitors_reply_t* r = hayRandr ? xcb_randr_get_monitors_reply(c, monitores, nullptr) : nullptr) {
        for (auto m = xcb_randr_get_monitors_monitors_iterator(r); m.rem > 0; xcb_randr_monitor_info_next(&m)) {
            s->Numero(m.data->primary);
            s->Numero(m.data->x);
            s->Numero(m.data->y);
            s->Numero(m.data->width);
            s->Numero(m.data->height);
            s->Numero(m.data->width_in_millimeters);
            s->Numero(m.data->height_in_millimeters);
        }
        std::free(r);
    }
    if (sel != nullptr) {
        xcb_get_selection_owner_reply_t* dueno = xcb_get_selection_owner_reply(c, duenoPedido, nullptr);
        if (dueno != nullptr && dueno->owner != XCB_NONE && val != nullptr)
            Propiedad(s, c, xcb_get_property(c, 0, dueno->owner, val->atom, val->atom, 0, 1 << 16));
        std::free(dueno);
    }
    std::free(sel);
    std::free(val);
    xcb_disconnect(c);
    PmX11Visto();
    return true;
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

// SPDX-License-Identifier: GPL-3.0-or-later
// A keyboard for a headless weston, which has no input device: a module
// (weston --modules=<this file>) that adds a seat with a keyboard and
// presses the keys written to the FIFO that $ZEVIZOVOZI_TECLADO names, one
// chord a line, in xdotool's way: "Insert", "ctrl+s", "Return". Each name is
// a keysym of the US layout's first level (ctrl, alt and shift stand for the
// left-hand ones); a chord's keys are pressed in order and let go in reverse.
// A line with a name it does not know presses nothing and goes to weston's log.
#include <fcntl.h>
#include <unistd.h>
#include <wayland-server.h>
#include <xkbcommon/xkbcommon.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

extern "C" {
#include <libweston/libweston.h>

// libweston exports these to its back ends without a public header.
void weston_seat_init(struct weston_seat* seat, struct weston_compositor* ec, const char* seat_name);
int weston_seat_init_keyboard(struct weston_seat* seat, struct xkb_keymap* keymap);
void notify_key(struct weston_seat* seat, const struct timespec* time, uint32_t key, enum wl_keyboard_key_state state,
                enum weston_key_state_update update_state);

WL_EXPORT int wet_module_init(struct weston_compositor* compositor, int* argc, char* argv[]);
}

namespace {

struct Teclado {
    weston_seat asiento{};
    xkb_keymap* mapa = nullptr;
    int fifo = -1;
    std::string pendiente;   // the start of a line not yet whole
};

// The evdev code of the key that gives the keysym at the first level, or -1.
int Codigo(xkb_keymap* mapa, const std::string& nombre)
{
    const char* xkb = nombre == "ctrl"    ? "Control_L"
                      : nombre == "alt"   ? "Alt_L"
                      : nombre == "shift" ? "Shift_L"
                                          : nombre.c_str();
    xkb_keysym_t buscado = xkb_keysym_from_name(xkb, XKB_KEYSYM_NO_FLAGS);
    if (buscado == XKB_KEY_NoSymbol)
        return -1;
    for (xkb_keycode_t k = xkb_keymap_min_keycode(mapa); k <= xkb_keymap_max_keycode(mapa); k++) {
        const xkb_keysym_t* simbolos = nullptr;
        int n = xkb_keymap_key_get_syms_by_level(mapa, k, 0, 0, &simbolos);
        for (int i = 0; i < n; i++)
            if (simbolos[i] == buscado)
                return static_cast<int>(k) - 8;   // xkb codes are evdev codes plus 8
    }
    return -1;
}

void Pulsar(Teclado* t, const std::string& acorde)
{
    std::vector<int> codigos;
    size_t desde = 0;
    while (desde <= acorde.size()) {
        size_t hasta = acorde.find('+', desde);
        if (hasta == std::string::npos)
            hasta = acorde.size();
        int codigo = Codigo(t->mapa, acorde.substr(desde, hasta - desde));
        if (codigo < 0) {
            weston_log("teclado_weston: no key gives \"%s\"\n", acorde.c_str());
            return;
        }
        codigos.push_back(codigo);
        desde = hasta + 1;
    }
    timespec ahora{};
    for (int c : codigos) {
        weston_compositor_get_time(&ahora);
        notify_key(&t->asiento, &ahora, static_cast<uint32_t>(c), WL_KEYBOARD_KEY_STATE_PRESSED,
                   STATE_UPDATE_AUTOMATIC);
    }
    for (auto c = codigos.rbegin(); c != codigos.rend(); ++c) {
        weston_compositor_get_time(&ahora);
        notify_key(&t->asiento, &ahora, static_cast<uint32_t>(*c), WL_KEYBOARD_KEY_STATE_RELEASED,
                   STATE_UPDATE_AUTOMATIC);
    }
}

int Leer(int fd, uint32_t, void* datos)
{
    auto* t = static_cast<Teclado*>(datos);
    char bloque[512];
    ssize_t n;
    while ((n = read(fd, bloque, sizeof bloque)) > 0) {
        t->pendiente.append(bloque, static_cast<size_t>(n));
        size_t fin;
        while ((fin = t->pendiente.find('\n')) != std::string::npos) {
            std::string linea = t->pendiente.substr(0, fin);
            t->pendiente.erase(0, fin + 1);
            if (!linea.empty())
                Pulsar(t, linea);
        }
    }
    return 0;
}

}   // namespace

WL_EXPORT int wet_module_init(struct weston_compositor* compositor, int*, char*[])
{
    const char* camino = std::getenv("ZEVIZOVOZI_TECLADO");
    if (camino == nullptr) {
        weston_log("teclado_weston: ZEVIZOVOZI_TECLADO names no FIFO\n");
        return -1;
    }
    auto* t = new Teclado;
    // Open for writing too, so that the FIFO never reads as ended when a
    // writer closes it.
    t->fifo = open(camino, O_RDWR | O_NONBLOCK | O_CLOEXEC);
    xkb_rule_names nombres{"evdev", "pc105", "us", "", ""};
    t->mapa = xkb_keymap_new_from_names(compositor->xkb_context, &nombres, XKB_KEYMAP_COMPILE_NO_FLAGS);
    if (t->fifo < 0 || t->mapa == nullptr) {
        weston_log("teclado_weston: cannot open %s or make a US keymap\n", camino);
        if (t->fifo >= 0)
            close(t->fifo);
        delete t;
        return -1;
    }
    weston_seat_init(&t->asiento, compositor, "teclado");
    weston_seat_init_keyboard(&t->asiento, t->mapa);
    wl_event_loop_add_fd(wl_display_get_event_loop(compositor->wl_display), t->fifo, WL_EVENT_READABLE, Leer, t);
    return 0;
}

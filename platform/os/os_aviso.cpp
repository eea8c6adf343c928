// SPDX-License-Identifier: GPL-3.0-or-later
// Desktop notifications (the freedesktop Notifications interface) over the
// session bus. libsystemd's sd-bus is opened on first need, so that runs that
// notify nobody load no bus library: its functions are looked up by name
// with the types of its own header.
#include "platform/os/os.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <dlfcn.h>
#include <string>
#include <systemd/sd-bus.h>

#ifndef ZEVIZOVOZI_ID
#error "ZEVIZOVOZI_ID, the application id, comes from the build"
#endif

namespace {

#define SD_FUNCIONES(X)                                                                                                \
    X(sd_bus_open_user)                                                                                                \
    X(sd_bus_set_method_call_timeout)                                                                                  \
    X(sd_bus_call_method)                                                                                              \
    X(sd_bus_message_read)                                                                                             \
    X(sd_bus_message_enter_container)                                                                                  \
    X(sd_bus_message_exit_container)                                                                                   \
    X(sd_bus_message_unref)                                                                                            \
    X(sd_bus_match_signal)                                                                                             \
    X(sd_bus_process)                                                                                                  \
    X(sd_bus_wait)                                                                                                     \
    X(sd_bus_flush_close_unref)                                                                                        \
    X(sd_bus_error_free)

struct SdBus {
#define SD_CAMPO(f) decltype(&::f) f;
    SD_FUNCIONES(SD_CAMPO)
#undef SD_CAMPO
};

// The library's functions, or nullptr when it or one of them is missing.
const SdBus* Sd()
{
    static SdBus sd;
    static int cargada = 0;   // 0 not tried, 1 there, -1 missing
    if (cargada == 0) {
        void* lib = ::dlopen("libsystemd.so.0", RTLD_LAZY | RTLD_LOCAL);
        cargada = lib != nullptr ? 1 : -1;
#define SD_BUSCAR(f)                                                                                                   \
    if (cargada == 1 && (sd.f = reinterpret_cast<decltype(&::f)>(::dlsym(lib, #f))) == nullptr)                        \
        cargada = -1;
        SD_FUNCIONES(SD_BUSCAR)
#undef SD_BUSCAR
    }
    return cargada == 1 ? &sd : nullptr;
}

const char Servicio[] = "org.freedesktop.Notifications";
const uint64_t TOPE_LLAMADA_US = 10 * 1000000;
const char Objeto[] = "/org/freedesktop/Notifications";

// The service's capabilities: "actions", "body-markup"...
bool Capacidades(const SdBus* sd, sd_bus* bus, bool* acciones, bool* marcas)
{
    sd_bus_error error = SD_BUS_ERROR_NULL;
    sd_bus_message* respuesta = nullptr;
    *acciones = *marcas = false;
    bool bien = sd->sd_bus_call_method(bus, Servicio, Objeto, Servicio, "GetCapabilities", &error, &respuesta, "") >= 0
                && sd->sd_bus_message_enter_container(respuesta, 'a', "s") >= 0;
    const char* c = nullptr;
    while (bien && sd->sd_bus_message_read(respuesta, "s", &c) > 0) {
        *acciones = *acciones || std::strcmp(c, "actions") == 0;
        *marcas = *marcas || std::strcmp(c, "body-markup") == 0;
    }
    sd->sd_bus_message_unref(respuesta);
    sd->sd_bus_error_free(&error);
    return bien;
}

std::string SinMarcas(const char* texto)
{
    std::string s;
    for (const char* p = texto; *p != '\0'; p++)
        s += *p == '&' ? "&amp;" : *p == '<' ? "&lt;" : *p == '>' ? "&gt;" : std::string(1, *p);
    return s;
}

struct Espera {
    const SdBus* sd;
    uint32_t id;
    OsRespuestaAviso respuesta;
    bool terminada;
};

int AlElegir(sd_bus_message* m, void* datos, sd_bus_error*)
{
    Espera* e = static_cast<Espera*>(datos);
    uint32_t id = 0;
    const char* clave = nullptr;
    if (!e->terminada && e->sd->sd_bus_message_read(m, "us", &id, &clave) >= 0 && id == e->id) {
        e->terminada = true;
        e->respuesta = OS_AVISO_ELEGIDO;
    }
    return 0;
}

int AlCerrar(sd_bus_message* m, void* datos, sd_bus_error*)
{
    Espera* e = static_cast<Espera*>(datos);
    uint32_t id = 0, motivo = 0;
    if (!e->terminada && e->sd->sd_bus_message_read(m, "uu", &id, &motivo) >= 0 && id == e->id)
        e->terminada = true;
    return 0;
}

long long AhoraMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// Runs the bus until the notification is answered or closed, the bus goes
// away or the time is up; withdraws it when it was answered (its window is
// coming) or the time ran out.
void Esperar(const SdBus* sd, sd_bus* bus, Espera* e, int espera)
{
    long long fin = AhoraMs() + static_cast<long long>(espera) * 1000;
    while (!e->terminada) {
        int r = sd->sd_bus_process(bus, nullptr);
        if (r < 0)
            return;
        if (r > 0)
            continue;
        long long resto = fin - AhoraMs();
        if (resto <= 0)
            break;
        if (sd->sd_bus_wait(bus, static_cast<uint64_t>(resto) * 1000) < 0 && errno != EINTR)
            return;
    }
    if (!e->terminada || e->respuesta == OS_AVISO_ELEGIDO) {
        sd_bus_error error = SD_BUS_ERROR_NULL;
        sd->sd_bus_call_method(bus, Servicio, Objeto, Servicio, "CloseNotification", &error, nullptr, "u", e->id);
        sd->sd_bus_error_free(&error);
    }
}

}   // namespace

// Contract: see os.h.
OsRespuestaAviso OsNotificar(const char* resumen, const char* cuerpo, const char* accion, int espera,
                             void (*aceptado)())
{
    const SdBus* sd = Sd();
    sd_bus* bus = nullptr;
    if (sd == nullptr || sd->sd_bus_open_user(&bus) < 0)
        return OS_AVISO_SIN_SERVICIO;
    // A service that does not answer is no service; one being started by the
    // bus has this long to come up.
    sd->sd_bus_set_method_call_timeout(bus, TOPE_LLAMADA_US);
    Espera e{sd, 0, OS_AVISO_CERRADO, false};
    bool acciones = false, marcas = false;
    OsRespuestaAviso respuesta = OS_AVISO_SIN_SERVICIO;
    // The signals are asked for before the notification is sent, so that an
    // answer cannot come first.
    if (Capacidades(sd, bus, &acciones, &marcas)
        && (!acciones
            || (sd->sd_bus_match_signal(bus, nullptr, nullptr, Objeto, Servicio, "ActionInvoked", AlElegir, &e) >= 0
                && sd->sd_bus_match_signal(bus, nullptr, nullptr, Objeto, Servicio, "NotificationClosed", AlCerrar, &e)
                       >= 0))) {
        std::string texto = marcas ? SinMarcas(cuerpo) : cuerpo;
        sd_bus_error error = SD_BUS_ERROR_NULL;
        sd_bus_message* m = nullptr;
        // app_name, replaces_id, app_icon, summary, body, actions (a service
        // without them ignores them), hints, expire_timeout (the service's own).
        int r = sd->sd_bus_call_method(bus, Servicio, Objeto, Servicio, "Notify", &error, &m, "susssasa{sv}i",
                                       "Zevizovozi", 0u, ZEVIZOVOZI_ID, resumen, texto.c_str(), 4, "default", accion,
                                       "ver", accion, 2, "desktop-entry", "s", ZEVIZOVOZI_ID, "urgency", "y", 1, -1);
        if (r >= 0 && sd->sd_bus_message_read(m, "u", &e.id) >= 0) {
            respuesta = OS_AVISO_CERRADO;
            if (aceptado != nullptr)
                aceptado();
            if (acciones && espera > 0) {
                Esperar(sd, bus, &e, espera);
                respuesta = e.respuesta;
            }
        }
        sd->sd_bus_message_unref(m);
        sd->sd_bus_error_free(&error);
    }
    sd->sd_bus_flush_close_unref(bus);
    return respuesta;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Whole runs of the program beside the floor programs, interleaved, on the
// X server of $DISPLAY (under xvfb-run, for instance): "Festin /D" on a day
// with nobody to show, beside a C and a C++ program that read the data file
// and end and one that constructs the QApplication and ends; the main window and the
// report "/V:S /P:180" until they are first visible, beside a bare
// QMainWindow with a menu bar and labels and a bare QDialog with a
// QListWidget of the same lines. A window counts as visible when the X server
// reports it viewable: a window whose _NET_WM_PID is the process is mapped
// on the root window, or, where a window manager reparents it into a frame
// of its own, it and that frame are both mapped; the process is then ended.
// The window runs are measured twice: on the bare X server, then under a
// window manager (openbox, started and ended here). The data file holds 452
// records, none born on today's day and month. Every run is the child of a
// small launcher (lanzador), which gives its start time and its own peak
// memory. Prints the medians of time and peak memory, their ratios, and what
// the runs left in their cache directory (nothing is to be kept there). A
// ratio of a case with failed runs is not printed: the program then ends 1.
//   arranque <path to Festin> [runs, 25 unless told]
// The floor programs (suelo_*) and the launcher are looked for beside
// arranque itself.
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Reloj = std::chrono::steady_clock;

struct Medida {
    double ms = 0;
    long kb = 0;   // peak resident memory
    bool bien = false;
};

struct Caso {
    std::string nombre;
    std::vector<std::string> orden;   // program and arguments
    bool hastaMapear;                 // until the first window is mapped, else until it ends
    std::vector<Medida> medidas;
};

xcb_connection_t* X = nullptr;
xcb_window_t Raiz = 0;
xcb_atom_t AtomoPid = 0;
xcb_atom_t AtomoGestor = 0;   // _NET_SUPPORTING_WM_CHECK, set by a window manager

xcb_atom_t Atomo(const char* nombre)
{
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(
        X, xcb_intern_atom(X, 0, static_cast<uint16_t>(std::strlen(nombre)), nombre), nullptr);
    xcb_atom_t a = r != nullptr ? r->atom : 0;
    std::free(r);
    return a;
}

bool ConectarX()
{
    X = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(X))
        return false;
    Raiz = xcb_setup_roots_iterator(xcb_get_setup(X)).data->root;
    uint32_t mascara = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(X, Raiz, XCB_CW_EVENT_MASK, &mascara);
    AtomoPid = Atomo("_NET_WM_PID");
    AtomoGestor = Atomo("_NET_SUPPORTING_WM_CHECK");
    xcb_flush(X);
    return AtomoPid != 0 && AtomoGestor != 0;
}

pid_t PidDe(xcb_window_t w)
{
    xcb_get_property_reply_t* r = xcb_get_property_reply(
        X, xcb_get_property(X, 0, w, AtomoPid, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    pid_t pid = r != nullptr && xcb_get_property_value_length(r) == 4
                    ? static_cast<pid_t>(*static_cast<uint32_t*>(xcb_get_property_value(r)))
                    : 0;
    std::free(r);
    return pid;
}

bool Visible(xcb_window_t w)
{
    xcb_get_window_attributes_reply_t* r = xcb_get_window_attributes_reply(X, xcb_get_window_attributes(X, w), nullptr);
    bool visible = r != nullptr && r->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(r);
    return visible;
}

// The window of pid at w or below it, a few levels down (a window manager's
// frame holds the program's window), or 0.
xcb_window_t DelProceso(xcb_window_t w, pid_t pid, int niveles)
{
    if (PidDe(w) == pid)
        return w;
    if (niveles == 0)
        return 0;
    xcb_query_tree_reply_t* r = xcb_query_tree_reply(X, xcb_query_tree(X, w), nullptr);
    xcb_window_t hallada = 0;
    if (r != nullptr) {
        xcb_window_t* hijas = xcb_query_tree_children(r);
        for (int i = 0; i < xcb_query_tree_children_length(r) && hallada == 0; i++)
            hallada = DelProceso(hijas[i], pid, niveles - 1);
    }
    std::free(r);
    return hallada;
}

// Waits, on the X connection, for a top-level window of pid to be viewable;
// false when the launcher ends first or 20 s pass. A window that a window
// manager takes from the root (ReparentNotify) is watched itself from then
// on, since its frame may be mapped before or after it.
bool EsperarMapa(pid_t pid, pid_t lanzador, Reloj::time_point* cuando)
{
    Reloj::time_point limite = Reloj::now() + std::chrono::seconds(20);
    pollfd p{xcb_get_file_descriptor(X), POLLIN, 0};
    while (Reloj::now() < limite) {
        while (xcb_generic_event_t* e = xcb_poll_for_event(X)) {
            Reloj::time_point ahora = Reloj::now();
            bool es = false;
            if ((e->response_type & 0x7F) == XCB_MAP_NOTIFY) {
                auto* m = reinterpret_cast<xcb_map_notify_event_t*>(e);
                xcb_window_t w = m->override_redirect      ? 0
                                 : m->event == Raiz        ? DelProceso(m->window, pid, 3)
                                 : PidDe(m->window) == pid ? m->window
                                                           : 0;
                es = w != 0 && Visible(w);
            } else if ((e->response_type & 0x7F) == XCB_REPARENT_NOTIFY) {
                auto* r = reinterpret_cast<xcb_reparent_notify_event_t*>(e);
                if (r->event == Raiz && PidDe(r->window) == pid) {
                    uint32_t mascara = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
                    xcb_change_window_attributes(X, r->window, XCB_CW_EVENT_MASK, &mascara);
                    xcb_flush(X);
                    es = Visible(r->window);
                }
            }
            std::free(e);
            if (es) {
                *cuando = ahora;
                return true;
            }
        }
        if (waitpid(lanzador, nullptr, WNOHANG) == lanzador)
            return false;
        poll(&p, 1, 100);   // wakes on the next event; the time-out only watches the process
    }
    return false;
}

Medida Correr(const Caso& c, const std::string& lanzador, const std::vector<std::string>& entorno)
{
    std::vector<char*> args{const_cast<char*>(lanzador.c_str())}, env;
    for (const std::string& a : c.orden)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (const std::string& e : entorno)
        env.push_back(const_cast<char*>(e.c_str()));
    env.push_back(nullptr);
    while (xcb_generic_event_t* e = xcb_poll_for_event(X))   // what earlier runs left
        std::free(e);
    Medida m;
    int tubo[2];
    if (pipe2(tubo, O_CLOEXEC) != 0)
        return m;
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_adddup2(&acciones, tubo[1], 3);   // the launcher's reports
    pid_t pid = 0;
    bool lanzado = posix_spawn(&pid, args[0], &acciones, nullptr, args.data(), env.data()) == 0;
    posix_spawn_file_actions_destroy(&acciones);
    close(tubo[1]);
    FILE* informe = fdopen(tubo[0], "r");
    int hijo = 0, estado = 0;
    long long inicio = 0, fin = 0;
    long kb = 0;
    if (lanzado && std::fscanf(informe, "pid %d %lld", &hijo, &inicio) == 2) {
        Reloj::time_point mapa{};
        if (c.hastaMapear) {
            m.bien = EsperarMapa(hijo, pid, &mapa);
            kill(hijo, SIGTERM);
        }
        if (std::fscanf(informe, " fin %d %lld %ld", &estado, &fin, &kb) == 3) {
            long long hasta
                = c.hastaMapear ? std::chrono::duration_cast<std::chrono::nanoseconds>(mapa.time_since_epoch()).count()
                                : fin;
            m.ms = static_cast<double>(hasta - inicio) / 1e6;
            m.kb = kb;
            if (!c.hastaMapear)
                m.bien = WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
        } else {
            m.bien = false;
        }
    }
    std::fclose(informe);
    if (lanzado)
        waitpid(pid, nullptr, 0);
    return m;
}

double Mediana(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// 452 records in table order (month, day, year), none born on today's day and
// month; and, for the dialog's floor, the lines of the next 180 days'
// birthdays in the report's form.
void EscribirDatos(const std::string& dir)
{
    std::time_t t = std::time(nullptr);
    std::tm hoy = *std::localtime(&t);
    std::ofstream datos(dir + "/Festin.AGD", std::ios::binary);
    std::ofstream lineas(dir + "/lineas.txt");
    for (int i = 0, d = 0; i < 452; d++) {
        std::tm f{};
        f.tm_year = 96;   // a leap year gives every day of the year
        f.tm_mday = 1 + d * 366 / 452;
        std::mktime(&f);
        if (f.tm_mon == hoy.tm_mon && f.tm_mday == hoy.tm_mday)
            continue;
        char registro[72]{};
        std::snprintf(registro, 33, "Nombre%03d Segundo", i);
        std::snprintf(registro + 33, 33, "Apellido%03d Otro", i);
        registro[66] = static_cast<char>(f.tm_mday);
        registro[67] = static_cast<char>(f.tm_mon + 1);
        int32_t anio = 1930 + (i * 7) % 66;
        std::memcpy(registro + 68, &anio, 4);   // little-endian, as the host
        datos.write(registro, sizeof registro);
        std::tm cumple = hoy;
        cumple.tm_mon = f.tm_mon;
        cumple.tm_mday = f.tm_mday;
        double dias = std::difftime(std::mktime(&cumple), t) / 86400;
        if (dias < 0)
            dias += 365;
        if (dias <= 180)
            lineas << registro << ' ' << (registro + 33) << " festin " << hoy.tm_year + 1900 - anio
                   << " años dentro de " << static_cast<int>(dias) + 1 << " días\n";
        i++;
    }
}

struct Resultado {
    double ms = 0, kb = 0;   // medians of the runs that went well
    int bien = 0, fallas = 0;
};

Resultado Resumir(const Caso& c)
{
    std::vector<double> ms, kb;
    Resultado r;
    for (const Medida& m : c.medidas) {
        if (!m.bien) {
            r.fallas++;
            continue;
        }
        ms.push_back(m.ms);
        kb.push_back(static_cast<double>(m.kb));
    }
    r.bien = static_cast<int>(ms.size());
    r.ms = Mediana(ms);
    r.kb = Mediana(kb);
    return r;
}

// The window that _NET_SUPPORTING_WM_CHECK on the root window names, or 0.
xcb_window_t Gestor()
{
    xcb_get_property_reply_t* r = xcb_get_property_reply(
        X, xcb_get_property(X, 0, Raiz, AtomoGestor, XCB_ATOM_WINDOW, 0, 1), nullptr);
    xcb_window_t w = r != nullptr && xcb_get_property_value_length(r) == 4
                         ? *static_cast<xcb_window_t*>(xcb_get_property_value(r))
                         : 0;
    std::free(r);
    return w;
}

// Starts openbox on the display and waits up to 20 s until it manages the
// screen (it names a window of its own in _NET_SUPPORTING_WM_CHECK); its
// pid, or 0 when it is not there or does not start.
pid_t IniciarGestor()
{
    char* args[] = {const_cast<char*>("openbox"), const_cast<char*>("--sm-disable"), nullptr};
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_addopen(&acciones, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&acciones, 2, "/dev/null", O_WRONLY, 0);
    xcb_window_t antes = Gestor();
    pid_t pid = 0;
    bool lanzado = posix_spawnp(&pid, "openbox", &acciones, nullptr, args, environ) == 0;
    posix_spawn_file_actions_destroy(&acciones);
    if (!lanzado)
        return 0;
    for (int i = 0; i < 200; i++) {
        xcb_window_t ahora = Gestor();
        if (ahora != 0 && ahora != antes)
            return pid;
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return 0;
        usleep(100000);
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return 0;
}

}   // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "uso: arranque <Festin> [corridas]\n");
        return 2;
    }
    int corridas = argc > 2 ? std::max(1, std::atoi(argv[2])) : 25;
    if (!ConectarX()) {
        std::fprintf(stderr, "arranque: no X server at DISPLAY (run it under xvfb-run)\n");
        return 2;
    }
    std::string propio = argv[0];
    std::string bancos = propio.find('/') != std::string::npos ? propio.substr(0, propio.rfind('/')) : ".";
    char plantilla[] = "/tmp/zevizovozi-arranque-XXXXXX";
    if (mkdtemp(plantilla) == nullptr)
        return 1;
    std::string dir = plantilla;
    std::string festin = dir + "/Festin";
    // The program loads its window layer's module from beside itself.
    std::string programa = argv[1];
    std::string modulo = programa.substr(0, programa.rfind('/') + 1) + "festin-qt.so";
    if (std::system(("cp '" + programa + "' '" + festin + "' && cp '" + modulo + "' '" + dir + "/'").c_str()) != 0)
        return 1;
    EscribirDatos(dir);

    std::vector<std::string> entorno;
    for (char** e = environ; *e != nullptr; e++)
        if (std::strncmp(*e, "XDG_CACHE_HOME=", 15) != 0 && std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0)
            entorno.push_back(*e);
    entorno.push_back("XDG_CACHE_HOME=" + dir + "/cache");
    entorno.push_back("QT_QPA_PLATFORM=xcb");

    std::vector<Caso> casos = {
        {"Festin /D (nadie)", {festin, "/D"}, false, {}},
        {"leer y terminar (C)", {bancos + "/suelo_leer", dir + "/Festin.AGD"}, false, {}},
        {"leer y terminar (C++)", {bancos + "/suelo_leer_cpp", dir + "/Festin.AGD"}, false, {}},
        {"QApplication y terminar", {bancos + "/suelo_qapplication"}, false, {}},
        {"Festin: ventana principal", {festin}, true, {}},
        {"QMainWindow con menú", {bancos + "/suelo_ventana"}, true, {}},
        {"Festin /V:S /P:180", {festin, "/V:S", "/P:180"}, true, {}},
        {"QDialog con QListWidget", {bancos + "/suelo_dialogo", dir + "/lineas.txt"}, true, {}},
    };
    // The window runs again under the window manager.
    std::vector<Caso> gestionados;
    for (const Caso& c : casos)
        if (c.hastaMapear)
            gestionados.push_back({c.nombre + " (openbox)", c.orden, true, {}});
    for (int r = 0; r < corridas; r++)
        for (Caso& c : casos)
            c.medidas.push_back(Correr(c, bancos + "/lanzador", entorno));
    pid_t gestor = IniciarGestor();
    if (gestor > 0) {
        for (int r = 0; r < corridas; r++)
            for (Caso& c : gestionados)
                c.medidas.push_back(Correr(c, bancos + "/lanzador", entorno));
        kill(gestor, SIGTERM);
        waitpid(gestor, nullptr, 0);
    }

    std::map<std::string, Resultado> resultados;
    std::printf("%d corridas de cada una, intercaladas\n\n%-38s %10s %10s %6s\n", corridas, "", "ms", "kB", "fallas");
    for (const std::vector<Caso>* grupo : {&casos, &gestionados})
        for (const Caso& c : *grupo) {
            Resultado r = Resumir(c);
            resultados[c.nombre] = r;
            if (r.bien > 0)
                std::printf("%-38s %10.2f %10.0f %6d\n", c.nombre.c_str(), r.ms, r.kb, r.fallas);
            else
                std::printf("%-38s %10s %10s %6d\n", c.nombre.c_str(), "-", "-", r.fallas);
        }
    if (gestor <= 0)
        std::printf("(sin gestor de ventanas: openbox no arrancó, ¿otro en la pantalla?; esas corridas faltan)\n");
    struct Razon {
        const char* que;
        std::string a, b;
        bool memoria;
        double meta;
    };
    const Razon razones[] = {
        {"/D nadie ÷ QApplication, tiempo", casos[0].nombre, casos[3].nombre, false, 0.45},
        {"/D nadie ÷ QApplication, memoria", casos[0].nombre, casos[3].nombre, true, 0.75},
        {"/D nadie ÷ leer (C), tiempo", casos[0].nombre, casos[1].nombre, false, 2.0},
        {"/D nadie ÷ leer (C++), memoria", casos[0].nombre, casos[2].nombre, true, 1.25},
        {"ventana principal ÷ QMainWindow", casos[4].nombre, casos[5].nombre, false, 1.05},
        {"/V:S /P:180 ÷ QDialog", casos[6].nombre, casos[7].nombre, false, 1.05},
        {"con openbox: principal ÷ QMainWindow", gestionados[0].nombre, gestionados[1].nombre, false, 1.05},
        {"con openbox: /V:S /P:180 ÷ QDialog", gestionados[2].nombre, gestionados[3].nombre, false, 1.05},
    };
    bool completo = gestor > 0;
    std::printf("\n%-38s %8s %8s\n", "razón (medianas)", "veces", "meta");
    for (const Razon& r : razones) {
        const Resultado& a = resultados[r.a];
        const Resultado& b = resultados[r.b];
        // A median of runs of which some failed measures something else.
        if (a.fallas > 0 || b.fallas > 0 || a.bien == 0 || b.bien == 0) {
            std::printf("%-38s %8s %7.2fx  (corridas fallidas)\n", r.que, "-", r.meta);
            completo = false;
            continue;
        }
        double v = r.memoria ? a.kb / b.kb : a.ms / b.ms;
        std::printf("%-38s %7.2fx %7.2fx\n", r.que, v, r.meta);
    }
    int guardados = 0;
    std::error_code error;
    for (auto i = std::filesystem::recursive_directory_iterator(dir + "/cache", error);
         !error && i != std::filesystem::recursive_directory_iterator(); i.increment(error))
        guardados++;
    std::printf("\narchivos que las corridas dejaron en XDG_CACHE_HOME: %d\n", guardados);
    std::filesystem::remove_all(dir);
    return completo ? 0 : 1;
}

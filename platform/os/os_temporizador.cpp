// SPDX-License-Identifier: GPL-3.0-or-later
// The daily reminder as systemd user units beside the login entry: a service
// that runs this very program with a report's switches and a timer that
// starts it every morning, and at the first chance after a morning the
// machine was off or asleep (Persistent=true). Enabled as systemctl enables
// it (a link in timers.target.wants); a user manager that runs is told. A
// program installed by the package under /usr finds the units in
// /usr/lib/systemd/user and only enables them, so that its purge leaves
// nothing in a home but a link systemd ignores.
#include "platform/os/os_interno.h"

#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#ifndef ZEVIZOVOZI_ID
#error "ZEVIZOVOZI_ID, the application id, comes from the build"
#endif

#define UNIDAD ZEVIZOVOZI_ID "-recordatorio"
#define HORA_TEMPORIZADOR "09:00:00"
// Where the Debian package puts the user units it ships.
#define UNIDADES_DEL_PAQUETE "/usr/lib/systemd/user"

extern char** environ;

// A specifier's "%" is doubled in every value of a unit.
static std::string SinEspecificadores(const std::string& s)
{
    std::string r;
    for (char c : s)
        r += c == '%' ? std::string("%%") : std::string(1, c);
    return r;
}

// Contract: see os_interno.h. The command's path in double quotes, with "%"
// doubled. systemd takes no quote or backslash in an executable's name at all
// (nor expands "$" there, so it stays as it is): such a path is refused.
bool OsUnidadesTemporizador(const std::string& programa, const char* descripcion, const char* argumentos,
                            std::string* servicio, std::string* temporizador)
{
    if (!OsEsUtf8SinControles(programa) || programa.empty() || programa[0] != '/'
        || programa.find_first_of("\"'\\") != std::string::npos)
        return false;
    std::string exec = "\"" + SinEspecificadores(programa) + "\"";
    // Once the program is gone the service is skipped, not failed.
    *servicio = std::string("[Unit]\nDescription=") + descripcion
                + "\nConditionFileIsExecutable=" + SinEspecificadores(programa)
                + "\n\n[Service]\nType=oneshot\nExecStart=" + exec + " " + argumentos + "\n";
    *temporizador = std::string("[Unit]\nDescription=") + descripcion
                    + "\n\n[Timer]\nOnCalendar=*-*-* " HORA_TEMPORIZADOR "\nPersistent=true\n\n"
                      "[Install]\nWantedBy=timers.target\n";
    return true;
}

static std::string DirectorioUnidades()
{
    std::string base = OsBaseXdg("XDG_CONFIG_HOME", ".config");
    return base.empty() ? "" : base + "/systemd/user";
}

static std::string Enlace(const std::string& dir)
{
    return dir + "/timers.target.wants/" UNIDAD ".timer";
}

// Contract: see os.h.
bool OsRutaTemporizador(char* buf, std::size_t tam)
{
    std::string dir = DirectorioUnidades();
    if (!dir.empty())
        dir = OsRecordatorioDelPaquete() ? Enlace(dir) : dir + "/" UNIDAD ".timer";
    return OsCopiarRuta(dir, buf, tam);
}

// Contract: see os.h.
bool OsSystemdDeUsuario()
{
    const char* dir = OsLlamadas.variableEntorno("XDG_RUNTIME_DIR");
    struct stat st { };
    return dir != nullptr && dir[0] == '/'
           && OsLlamadas.estadoRuta((std::string(dir) + "/systemd/private").c_str(), &st) == 0 && S_ISSOCK(st.st_mode);
}

// Contract: see os.h. Its output goes nowhere: the caller says what it did.
int OsSystemctl(const char* orden, bool conTemporizador)
{
    const char* argv[] = {"systemctl", "--user", "--quiet", orden, conTemporizador ? UNIDAD ".timer" : nullptr,
                          nullptr};
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    for (int fd = 0; fd <= 2; fd++)
        posix_spawn_file_actions_addopen(&acciones, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
    pid_t pid = 0;
    int r = posix_spawnp(&pid, "systemctl", &acciones, nullptr, const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&acciones);
    if (r != 0)
        return -1;
    int estado = 0;
    while (waitpid(pid, &estado, 0) < 0)
        if (errno != EINTR)
            return -1;
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

// Contract: see os_interno.h.
bool OsRecordatorioDelPaquete()
{
    std::string programa;
    struct stat st { };
    return OsProgramaHost(&programa) && programa.compare(0, 5, "/usr/") == 0
           && OsLlamadas.estadoRuta(UNIDADES_DEL_PAQUETE "/" UNIDAD ".timer", &st) == 0;
}

// Contract: see os.h. The package's units are only enabled, with the link
// systemctl makes for a unit outside the user's directory.
bool OsEscribirTemporizador(const char* descripcion, const char* argumentos)
{
    std::string programa, servicio, temporizador, dir = DirectorioUnidades();
    if (dir.empty()) {
        errno = ENOENT;
        return false;
    }
    bool delPaquete = OsRecordatorioDelPaquete();
    if (!delPaquete && !OsProgramaHost(&programa)) {
        errno = ENOENT;
        return false;
    }
    if (!delPaquete && !OsUnidadesTemporizador(programa, descripcion, argumentos, &servicio, &temporizador)) {
        errno = EILSEQ;
        return false;
    }
    if (!OsCrearDirectorios(dir + "/timers.target.wants"))
        return false;
    if (delPaquete) {
        // Units of an earlier run from elsewhere would hide the package's.
        for (const char* tipo : {".service", ".timer"})
            if (OsLlamadas.borrar((dir + "/" UNIDAD + tipo).c_str()) != 0 && errno != ENOENT)
                return false;
    } else if (!OsEscribirEntero(dir + "/" UNIDAD ".service", servicio)
               || !OsEscribirEntero(dir + "/" UNIDAD ".timer", temporizador)) {
        return false;
    }
    std::string enlace = Enlace(dir);
    if (OsLlamadas.borrar(enlace.c_str()) != 0 && errno != ENOENT)
        return false;
    return ::symlink(delPaquete ? UNIDADES_DEL_PAQUETE "/" UNIDAD ".timer" : "../" UNIDAD ".timer", enlace.c_str())
           == 0;
}

// Contract: see os_interno.h.
void OsBorrarDirectoriosVacios(const std::string& desde, const std::string& hasta)
{
    for (std::string dir = desde; dir.size() > hasta.size() && dir.compare(0, hasta.size(), hasta) == 0;
         dir = OsDirectorioDe(dir))
        if (::rmdir(dir.c_str()) != 0)
            return;
}

// Contract: see os.h.
bool OsBorrarTemporizador()
{
    std::string dir = DirectorioUnidades();
    if (dir.empty())
        return true;
    for (const std::string& ruta : {Enlace(dir), dir + "/" UNIDAD ".timer", dir + "/" UNIDAD ".service"})
        if (OsLlamadas.borrar(ruta.c_str()) != 0 && errno != ENOENT)
            return false;
    OsBorrarDirectoriosVacios(dir + "/timers.target.wants", OsBaseXdg("XDG_CONFIG_HOME", ".config"));
    return true;
}

// Contract: see os.h. The link leads to the timer, its own or the package's.
bool OsTemporizadorInstalado()
{
    std::string dir = DirectorioUnidades();
    struct stat st { };
    return !dir.empty() && OsLlamadas.estadoRuta(Enlace(dir).c_str(), &st) == 0;
}

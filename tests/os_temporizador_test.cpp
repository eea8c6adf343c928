// SPDX-License-Identifier: GPL-3.0-or-later
// The daily reminder's systemd user units: the service's command quoted for
// any program path, the timer every morning and persistent; written, enabled
// by its link and removed; a user manager found by its private socket.
#include "platform/os/os_interno.h"
#include "tests/os_prueba.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A macro and not a constant, because the tests join it to literals at compile time: UNIDAD
// ".timer" is one string only while both sides are literals.
#define UNIDAD ZEVIZOVOZI_ID "-recordatorio"

// One program path and the two forms it takes in the service. Where exec is nullptr the path is
// refused, and condicion is not read.
struct CasoUnidad {
    const char* ruta;
    const char* exec;        // the ExecStart value; nullptr: it cannot be written
    const char* condicion;   // ConditionFileIsExecutable's
};

TEST(OsUnidadesTemporizador, ElServicioCitaElProgramaYElTemporizadorEsDiarioYPersistente)
{
    const CasoUnidad casos[] = {
        {"/usr/lib/zevizovozi/Festin", "\"/usr/lib/zevizovozi/Festin\" --aviso /P:7", "/usr/lib/zevizovozi/Festin"},
        {"/home/ana/Mis programas (2)/Festin", "\"/home/ana/Mis programas (2)/Festin\" --aviso /P:7",
         "/home/ana/Mis programas (2)/Festin"},
        // "%" is doubled; "$" is not expanded in the executable's name, and
        // stays; systemd refuses quotes and backslashes there.
        {"/opt/$HOME/100%/Festin", "\"/opt/$HOME/100%%/Festin\" --aviso /P:7", "/opt/$HOME/100%%/Festin"},
        {"/opt/a\"b/Festin", nullptr, nullptr},
        {"/opt/a'b/Festin", nullptr, nullptr},
        {"/opt/a\\b/Festin", nullptr, nullptr},
        {"/opt/a\tb/Festin", nullptr, nullptr},
        {"/home/ana/Año/Festin", "\"/home/ana/Año/Festin\" --aviso /P:7", "/home/ana/Año/Festin"},
        {"/opt/a\nb/Festin", nullptr, nullptr},
        {"/opt/\xff/Festin", nullptr, nullptr},
        {"relativo/Festin", nullptr, nullptr},
    };
    for (const CasoUnidad& c : casos) {
        std::string servicio, temporizador;
        bool bien = OsUnidadesTemporizador(c.ruta, "Recordatorio", "--aviso /P:7", &servicio, &temporizador);
        // ASSERT and not EXPECT: if a path due to be refused were accepted, the test must end
        // here, before the nullptr in c.exec or c.condicion is made into a string.
        ASSERT_EQ(c.exec != nullptr, bien) << c.ruta;
        if (!bien)
            continue;
        // Compared as a whole, so a line added, lost or moved fails too. The path goes in twice by
        // different rules: ExecStart puts it in quotes, the condition takes it bare even with
        // spaces, and both double "%", so 100% gives 100%% in each.
        EXPECT_EQ(std::string("[Unit]\nDescription=Recordatorio\nConditionFileIsExecutable=") + c.condicion
                      + "\n\n[Service]\nType=oneshot\nExecStart=" + c.exec + "\n",
                  servicio);
        // The same text for every path, since the timer names no program. With Persistent=true
        // systemd makes up at its next start for a 09:00 missed while the machine was off.
        EXPECT_EQ("[Unit]\nDescription=Recordatorio\n\n[Timer]\nOnCalendar=*-*-* 09:00:00\nPersistent=true\n\n"
                  "[Install]\nWantedBy=timers.target\n",
                  temporizador);
    }
}

// systemd itself reads the units written for programs whose paths need
// quoting or escapes, where the programs are.
TEST_F(EnDirectorioVacio, SystemdAceptaLasUnidadesEscritas)
{
    if (std::system("command -v systemd-analyze >/dev/null") != 0)
        GTEST_SKIP() << "no systemd-analyze";
    // These names are literal directories: "$HOME" is not expanded when it is created, nor by the
    // shell below, which is given only raiz and the unit names.
    for (const char* dir : {"Mis programas (2)", "$HOME", "${HOME}", "100%", "Año", "a;b", "-x"}) {
        const fs::path programa = raiz / dir / "Festin";
        fs::create_directories(programa.parent_path());
        // A real executable has to be at the path, as the verification also complains of a command
        // it cannot find or execute.
        EscribirBytes(programa.string(), {'#', '!', '/', 'b', 'i', 'n', '/', 's', 'h', '\n'});
        fs::permissions(programa, fs::perms::owner_all);
        std::string servicio, temporizador;
        ASSERT_TRUE(OsUnidadesTemporizador(programa, "Recordatorio", "--aviso /P:7", &servicio, &temporizador)) << dir;
        EscribirBytes((raiz / (UNIDAD ".service")).string(), {servicio.begin(), servicio.end()});
        EscribirBytes((raiz / (UNIDAD ".timer")).string(), {temporizador.begin(), temporizador.end()});
        std::string orden = "cd '" + raiz.string()
                            + "' && systemd-analyze verify --man=no " UNIDAD ".service " UNIDAD ".timer >salida 2>&1";
        EXPECT_EQ(0, std::system(orden.c_str())) << dir;
        // A zero status is not enough: a warning printed along with it would leave text in salida,
        // and fails here.
        EXPECT_EQ(std::vector<unsigned char>{}, LeerBytes((raiz / "salida").string())) << dir << ": " << servicio;
    }
}

TEST_F(EntornoXdg, LasUnidadesSeEscribenSeHabilitanYSeBorran)
{
    const fs::path dir = raiz / "casa" / ".config" / "systemd" / "user";
    const fs::path enlace = dir / "timers.target.wants" / (UNIDAD ".timer");
    char ruta[512];
    ASSERT_TRUE(OsRutaTemporizador(ruta, sizeof ruta));
    EXPECT_EQ((dir / (UNIDAD ".timer")).string(), ruta);
    EXPECT_FALSE(OsTemporizadorInstalado());
    EXPECT_TRUE(OsBorrarTemporizador());   // nothing to delete is no failure

    ASSERT_TRUE(OsEscribirTemporizador("Recordatorio", "--aviso /P:7"));
    // The expected texts come from the function whose output is checked literally above, given
    // this test's own executable, so what is compared here is what reached the disk.
    std::string servicio, temporizador;
    ASSERT_TRUE(OsUnidadesTemporizador(fs::canonical("/proc/self/exe").string(), "Recordatorio", "--aviso /P:7",
                                       &servicio, &temporizador));
    EXPECT_EQ(servicio, Leer(dir / (UNIDAD ".service")));
    EXPECT_EQ(temporizador, Leer(dir / (UNIDAD ".timer")));
    // As systemctl enable links it: relative, so the tree may move.
    ASSERT_TRUE(fs::is_symlink(enlace));
    EXPECT_EQ("../" UNIDAD ".timer", fs::read_symlink(enlace).string());
    EXPECT_TRUE(OsTemporizadorInstalado());
    ASSERT_TRUE(OsEscribirTemporizador("Recordatorio", "--aviso /P:7"));   // again, over what is there
    EXPECT_TRUE(OsTemporizadorInstalado());

    ASSERT_TRUE(OsBorrarTemporizador());
    // symlink_status looks at the link itself. A plain exists() follows it, and would report a
    // link left behind as gone once its timer was deleted.
    EXPECT_FALSE(fs::exists(fs::symlink_status(enlace)));
    EXPECT_FALSE(fs::exists(dir / (UNIDAD ".service")));
    EXPECT_FALSE(fs::exists(dir / (UNIDAD ".timer")));
    EXPECT_FALSE(OsTemporizadorInstalado());

    // Nothing exists yet under this new base, so the writer has to make the whole chain of
    // directories, down to timers.target.wants.
    setenv("XDG_CONFIG_HOME", (raiz / "config").c_str(), 1);
    ASSERT_TRUE(OsEscribirTemporizador("Recordatorio", "--aviso /P:7"));
    EXPECT_TRUE(fs::is_symlink(raiz / "config" / "systemd" / "user" / "timers.target.wants" / (UNIDAD ".timer")));
    // No directory can be made beneath a regular file, so the write has to return false.
    std::ofstream(raiz / "no-es-directorio") << "x";
    setenv("XDG_CONFIG_HOME", (raiz / "no-es-directorio").c_str(), 1);
    EXPECT_FALSE(OsEscribirTemporizador("Recordatorio", "--aviso /P:7"));
}

TEST_F(EntornoXdg, UnSystemdDeUsuarioSeReconocePorSuSocket)
{
    EXPECT_FALSE(OsSystemdDeUsuario());   // no XDG_RUNTIME_DIR
    const fs::path dir = raiz / "runtime";
    fs::create_directories(dir / "systemd");
    setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    EXPECT_FALSE(OsSystemdDeUsuario());
    std::ofstream(dir / "systemd" / "private") << "x";   // a file is not the manager's socket
    EXPECT_FALSE(OsSystemdDeUsuario());
    // bind() fails with EADDRINUSE if the name is already there, even as a plain file.
    fs::remove(dir / "systemd" / "private");

    int s = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(s, 0);
    // Zeroed because copy() below adds no NUL; the strict ASSERT_LT keeps at least one zero byte
    // after the path.
    sockaddr_un dir_un{};
    dir_un.sun_family = AF_UNIX;
    std::string camino = (dir / "systemd" / "private").string();
    ASSERT_LT(camino.size(), sizeof dir_un.sun_path);
    camino.copy(dir_un.sun_path, camino.size());
    // bind() alone creates the socket's file. Without a listen() a connection would be refused, so
    // the true expected next cannot depend on one being accepted.
    ASSERT_EQ(0, bind(s, reinterpret_cast<sockaddr*>(&dir_un), sizeof dir_un));
    EXPECT_TRUE(OsSystemdDeUsuario());
    close(s);
}

}   // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The editors' locks between real processes, beside the final target of a
// link, and the identity of what two names lead to.
#include "platform/os/os.h"
#include "tests/apoyo_datos.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class OsBloqueos : public EnDirectorioVacio {
protected:
    pid_t hijo = -1;
    void TearDown() override
    {
        if (hijo > 0) {
            kill(hijo, SIGKILL);
            waitpid(hijo, nullptr, 0);
        }
        EnDirectorioVacio::TearDown();
    }
    // Another process takes the lock of `nombre` and keeps it until it is
    // killed; back once it holds it.
    void OtroProcesoToma(const char* nombre)
    {
        int tubo[2];
        ASSERT_EQ(0, pipe(tubo));
        hijo = fork();
        ASSERT_GE(hijo, 0);
        if (hijo == 0) {
            OsEstadoBloqueo estado;
            char hecho = TomarBloqueo(nombre, &estado) != nullptr ? 's' : 'n';
            (void)!write(tubo[1], &hecho, 1);
            for (;;)
                pause();
        }
        close(tubo[1]);
        char hecho = 0;
        ASSERT_EQ(1, read(tubo[0], &hecho, 1));
        close(tubo[0]);
        ASSERT_EQ('s', hecho);
    }
    void MatarOtro()
    {
        kill(hijo, SIGKILL);
        waitpid(hijo, nullptr, 0);
        hijo = -1;
    }
};

}   // namespace

TEST_F(OsBloqueos, UnDuenoALaVezHastaQueMuere)
{
    OtroProcesoToma("Festin.AGD");
    OsEstadoBloqueo estado;
    EXPECT_EQ(nullptr, TomarBloqueo("Festin.AGD", &estado));
    EXPECT_EQ(OS_BLOQUEO_OCUPADO, estado);
    // Another file of the directory is free.
    OsBloqueo* otro = TomarBloqueo("OTRO.AGD", &estado);
    EXPECT_NE(nullptr, otro);
    OsSoltarBloqueo(otro);

    // A killed holder lets go: nothing is left stuck.
    MatarOtro();
    OsBloqueo* b = TomarBloqueo("Festin.AGD", &estado);
    ASSERT_NE(nullptr, b);
    EXPECT_EQ(OS_BLOQUEO_TOMADO, estado);
    EXPECT_TRUE(OsEsSuBloqueo(b, "Festin.AGD"));
    EXPECT_FALSE(OsEsSuBloqueo(b, "OTRO.AGD"));
    EXPECT_TRUE(fs::exists(raiz / ".Festin.AGD.bloqueo"));
    // A second take, even in the same process, is refused.
    EXPECT_EQ(nullptr, TomarBloqueo("Festin.AGD", &estado));
    EXPECT_EQ(OS_BLOQUEO_OCUPADO, estado);
    OsSoltarBloqueo(b);
    EXPECT_TRUE(fs::is_empty(raiz));
}

TEST_F(OsBloqueos, ElBloqueoEstaJuntoAlDestinoDeLosEnlaces)
{
    fs::create_directory(raiz / "real");
    fs::create_symlink("real/datos.agd", raiz / "enlace.agd");
    OtroProcesoToma("enlace.agd");
    EXPECT_TRUE(fs::exists(raiz / "real" / ".datos.agd.bloqueo"));
    OsEstadoBloqueo estado;
    EXPECT_EQ(nullptr, TomarBloqueo("real\\datos.agd", &estado));
    EXPECT_EQ(OS_BLOQUEO_OCUPADO, estado);
    MatarOtro();
    OsBloqueo* b = TomarBloqueo("real\\datos.agd", &estado);
    ASSERT_NE(nullptr, b);
    EXPECT_TRUE(OsEsSuBloqueo(b, "enlace.agd"));
    // Let go of from another directory: its file goes all the same.
    ASSERT_EQ(0, chdir("real"));
    OsSoltarBloqueo(b);
    EXPECT_FALSE(fs::exists(raiz / "real" / ".datos.agd.bloqueo"));
}

// What a take of `nombre` says, in a process of its own that is the user
// uid; a take that hangs (on a FIFO) is killed and counts as -1.
static int EstadoEnOtroProceso(const char* nombre, uid_t uid)
{
    pid_t p = fork();
    if (p == 0) {
        alarm(5);
        if (uid != getuid() && setuid(uid) != 0)
            _exit(99);
        OsEstadoBloqueo estado;
        OsBloqueo* b = TomarBloqueo(nombre, &estado);
        _exit(b != nullptr ? 98 : estado);
    }
    int st = 0;
    waitpid(p, &st, 0);
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

// A lock file that cannot be used is never used: it is not followed, waited
// on or taken over, and the take says what is in the way.
TEST_F(OsBloqueos, UnArchivoDeBloqueoInservibleNoSeToma)
{
    const uid_t nadie = 65534;
    const bool root = getuid() == 0;
    // Files another user owns are made only by root; what a user may not
    // read or write is tried as an ordinary user (that one, when we are root).
    const uid_t usuario = root ? nadie : getuid();
    const fs::path bloqueo = raiz / ".F.AGD.bloqueo";
    const struct {
        const char* caso;
        std::function<void()> preparar;
        const char* nombre;
        OsEstadoBloqueo esperado;
        bool soloRoot;
    } casos[] = {
        {"a link to a file", [&] { fs::create_symlink("victima", bloqueo); }, "F.AGD", OS_BLOQUEO_ENLACE, false},
        {"a link to nothing", [&] { fs::create_symlink("ausente", bloqueo); }, "F.AGD", OS_BLOQUEO_ENLACE, false},
        {"a FIFO", [&] { ASSERT_EQ(0, mkfifo(bloqueo.c_str(), 0600)); }, "F.AGD", OS_BLOQUEO_NO_COMUN, false},
        {"a directory", [&] { fs::create_directory(bloqueo); }, "F.AGD", OS_BLOQUEO_NO_COMUN, false},
        {"another user's file",
         [&] {
             EscribirBytes(bloqueo.string(), {});
             ASSERT_EQ(0, chown(bloqueo.c_str(), nadie, nadie));
         },
         "F.AGD", OS_BLOQUEO_AJENO, true},
        {"an unreadable file",
         [&] {
             EscribirBytes(bloqueo.string(), {});
             ASSERT_EQ(0, chown(bloqueo.c_str(), usuario, usuario));
             ASSERT_EQ(0, chmod(bloqueo.c_str(), 0));
         },
         "F.AGD", OS_BLOQUEO_ILEGIBLE, false},
        {"a directory that may not be written",
         [&] {
             fs::create_directory(raiz / "sub");
             ASSERT_EQ(0, chown((raiz / "sub").c_str(), usuario, usuario));
             ASSERT_EQ(0, chmod((raiz / "sub").c_str(), 0555));
         },
         "sub\\F.AGD", OS_BLOQUEO_SIN_CREAR, false},
        {"a directory that is not there", [] {}, "falta\\F.AGD", OS_BLOQUEO_SIN_DIRECTORIO, false},
    };
    ASSERT_EQ(0, chmod(raiz.c_str(), 0755));
    for (const auto& c : casos) {
        if (c.soloRoot && !root)
            continue;
        fs::remove_all(bloqueo);
        fs::remove_all(raiz / "sub");
        fs::remove(raiz / "ausente");
        EscribirBytes((raiz / "victima").string(), {'v'});
        c.preparar();
        bool comoUsuario = c.esperado == OS_BLOQUEO_ILEGIBLE || c.esperado == OS_BLOQUEO_SIN_CREAR;
        EXPECT_EQ(c.esperado, EstadoEnOtroProceso(c.nombre, comoUsuario ? usuario : getuid())) << c.caso;
        EXPECT_EQ(std::vector<unsigned char>{'v'}, LeerBytes((raiz / "victima").string())) << c.caso;
        EXPECT_FALSE(fs::exists(fs::symlink_status(raiz / "ausente"))) << c.caso;
    }
    // The text of the way names the lock file.
    fs::remove_all(bloqueo);
    fs::create_symlink("victima", bloqueo);
    OsEstadoBloqueo estado;
    char estorbo[512];
    EXPECT_EQ(nullptr, OsTomarBloqueo("F.AGD", &estado, estorbo, sizeof estorbo));
    EXPECT_EQ(bloqueo.string(), estorbo);
}

TEST_F(OsBloqueos, LaIdentidadEsLaDeLoQueLosNombresDan)
{
    fs::create_directory(raiz / "d");
    EscribirBytes((raiz / "d" / "a.agd").string(), {1, 2});
    EscribirBytes((raiz / "b.agd").string(), {1, 2});
    fs::create_symlink("d/a.agd", raiz / "enlace");
    fs::create_symlink("enlace", raiz / "enlace2");
    fs::create_hard_link(raiz / "d" / "a.agd", raiz / "duro");
    fs::create_symlink("d/falta.vcf", raiz / "colgante");
    fs::create_symlink("bucle", raiz / "bucle");
    struct Caso {
        const char *uno, *otro;
        bool mismo;
    } casos[] = {
        {"d\\a.agd", "d\\a.agd", true}, {"d\\a.agd", "enlace", true},         {"enlace2", "d\\..\\d\\a.agd", true},
        {"duro", "d\\a.agd", true},     {"colgante", "d\\falta.vcf", true},   {"falta.vcf", "falta.vcf", true},
        {"d\\a.agd", "b.agd", false},   {"falta.vcf", "d\\falta.vcf", false}, {"colgante", "enlace", false},
        {"d", "d\\a.agd", false},
    };
    for (const Caso& c : casos) {
        OsIdentidad a, b;
        ASSERT_TRUE(OsIdentificar(c.uno, &a)) << c.uno;
        ASSERT_TRUE(OsIdentificar(c.otro, &b)) << c.otro;
        EXPECT_EQ(c.mismo, OsMismaIdentidad(&a, &b)) << c.uno << " / " << c.otro;
    }
    OsIdentidad id;
    EXPECT_FALSE(OsIdentificar("bucle", &id));
    EXPECT_FALSE(OsIdentificar("no\\hay\\tal.agd", &id));

    // The names of a file, through links too; a directory is no file of names.
    const struct {
        const char* nombre;
        unsigned long nombres;
    } nombres[] = {{"duro", 2}, {"enlace2", 2}, {"b.agd", 1}, {"colgante", 0}, {"d", 0}, {"bucle", 0}};
    for (const auto& c : nombres)
        EXPECT_EQ(c.nombres, OsNombresDelArchivo(c.nombre)) << c.nombre;
}

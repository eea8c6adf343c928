// SPDX-License-Identifier: GPL-3.0-or-later
// The editors' locks between real processes, beside the final target of a
// link, and the identity of what two names lead to.
#include "platform/os/os.h"
#include "tests/apoyo_datos.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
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
            bool ocupado = false;
            char hecho = OsTomarBloqueo(nombre, &ocupado) != nullptr ? 's' : 'n';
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
    bool ocupado = false;
    EXPECT_EQ(nullptr, OsTomarBloqueo("Festin.AGD", &ocupado));
    EXPECT_TRUE(ocupado);
    // Another file of the directory is free.
    OsBloqueo* otro = OsTomarBloqueo("OTRO.AGD", &ocupado);
    EXPECT_NE(nullptr, otro);
    OsSoltarBloqueo(otro);

    // A killed holder lets go: nothing is left stuck.
    MatarOtro();
    OsBloqueo* b = OsTomarBloqueo("Festin.AGD", &ocupado);
    ASSERT_NE(nullptr, b);
    EXPECT_FALSE(ocupado);
    EXPECT_TRUE(OsEsSuBloqueo(b, "Festin.AGD"));
    EXPECT_FALSE(OsEsSuBloqueo(b, "OTRO.AGD"));
    EXPECT_TRUE(fs::exists(raiz / ".Festin.AGD.bloqueo"));
    // A second take, even in the same process, is refused.
    EXPECT_EQ(nullptr, OsTomarBloqueo("Festin.AGD", &ocupado));
    EXPECT_TRUE(ocupado);
    OsSoltarBloqueo(b);
    EXPECT_TRUE(fs::is_empty(raiz));
}

TEST_F(OsBloqueos, ElBloqueoEstaJuntoAlDestinoDeLosEnlaces)
{
    fs::create_directory(raiz / "real");
    fs::create_symlink("real/datos.agd", raiz / "enlace.agd");
    OtroProcesoToma("enlace.agd");
    EXPECT_TRUE(fs::exists(raiz / "real" / ".datos.agd.bloqueo"));
    bool ocupado = false;
    EXPECT_EQ(nullptr, OsTomarBloqueo("real\\datos.agd", &ocupado));
    EXPECT_TRUE(ocupado);
    MatarOtro();
    OsBloqueo* b = OsTomarBloqueo("real\\datos.agd", &ocupado);
    ASSERT_NE(nullptr, b);
    EXPECT_TRUE(OsEsSuBloqueo(b, "enlace.agd"));
    // Let go of from another directory: its file goes all the same.
    ASSERT_EQ(0, chdir("real"));
    OsSoltarBloqueo(b);
    EXPECT_FALSE(fs::exists(raiz / "real" / ".datos.agd.bloqueo"));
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
}

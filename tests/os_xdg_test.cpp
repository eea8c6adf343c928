// SPDX-License-Identifier: GPL-3.0-or-later
// Where the data lives: beside the program in a per-user or portable
// install; in the XDG data directory, made with mode 0700, when the program's
// directory is not the user's to write or lies under /usr.
#include "platform/os/os_interno.h"
#include "tests/os_prueba.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

class DirectorioDatos : public EntornoXdg {
protected:
    // The choice in a buffer of tam bytes, or "(falla: " and what it left there.
    static std::string Elegir(const std::string& dirPrograma, std::size_t tam = 256)
    {
        char buf[256] = "x";
        return OsElegirDirectorioDatos(dirPrograma, buf, tam) ? std::string(buf) : "(falla: " + std::string(buf) + ")";
    }
};

TEST(OsDirectorioDatos, EsElDelEjecutableCuandoSePuedeEscribirAlli)
{
    char buf[512];
    ASSERT_TRUE(OsDirectorioDatos(buf, sizeof buf));
    EXPECT_EQ(FormaUnidad(fs::canonical("/proc/self/exe").parent_path()) + "\\", buf);
    char corto[8];   // too short for its name on C:: a drive of its own
    EXPECT_TRUE(OsDirectorioDatos(corto, sizeof corto));
    EXPECT_STREQ("D:\\", corto);
    char nada[3];
    EXPECT_FALSE(OsDirectorioDatos(nada, sizeof nada));
    EXPECT_STREQ("", nada);
}

TEST_F(DirectorioDatos, UnProgramaBajoUsrGuardaEnElDirectorioDeDatosDelUsuario)
{
    EXPECT_EQ(FormaUnidad(raiz) + "\\", Elegir(raiz));   // a per-user or portable install
    EXPECT_FALSE(fs::exists(raiz / "casa" / ".local"));

    // Nothing is ever written under /usr, not even by root.
    const fs::path porOmision = raiz / "casa" / ".local" / "share" / "zevizovozi";
    for (const char* sistema : {"/usr/lib/zevizovozi", "/usr/local/lib/zevizovozi", "/usr"})
        EXPECT_EQ(FormaUnidad(porOmision) + "\\", Elegir(sistema)) << sistema;
    for (const fs::path& hecho : {raiz / "casa" / ".local", raiz / "casa" / ".local" / "share", porOmision})
        EXPECT_EQ(0700u, Modo(hecho)) << hecho;

    setenv("XDG_DATA_HOME", (raiz / "datos" / "mios").c_str(), 1);
    EXPECT_EQ(FormaUnidad(raiz / "datos" / "mios" / "zevizovozi") + "\\", Elegir("/usr/lib/zevizovozi"));
    EXPECT_TRUE(fs::is_directory(raiz / "datos" / "mios" / "zevizovozi"));

    setenv("XDG_DATA_HOME", "relativo/datos", 1);   // ignored, as the base directory rules say
    EXPECT_EQ(FormaUnidad(porOmision) + "\\", Elegir("/usr/lib/zevizovozi"));
    EXPECT_FALSE(fs::exists(raiz / "relativo"));
}

TEST_F(DirectorioDatos, UnDirectorioDeDatosQueNoSePuedeUsarSeRehusa)
{
    std::ofstream(raiz / "archivo") << "x";
    setenv("XDG_DATA_HOME", (raiz / "archivo").c_str(), 1);   // a file where a directory should be
    EXPECT_EQ("(falla: )", Elegir("/usr/lib/zevizovozi"));
}

// A directory without a form on C: (no code page 850 form, or longer than
// the buffer) is the root of a drive of its own, and the same one each time.
TEST_F(DirectorioDatos, UnDirectorioSinFormaEnCEsLaRaizDeOtraUnidad)
{
    setenv("XDG_DATA_HOME", (raiz / "Документы").c_str(), 1);
    EXPECT_EQ("D:\\", Elegir("/usr/lib/zevizovozi"));
    EXPECT_TRUE(fs::is_directory(raiz / "Документы" / "zevizovozi"));
    EXPECT_EQ("D:\\", Elegir("/usr/lib/zevizovozi"));

    setenv("XDG_DATA_HOME", (raiz / std::string(200, 'd')).c_str(), 1);
    EXPECT_EQ("E:\\", Elegir("/usr/lib/zevizovozi", 128));
    EXPECT_EQ(FormaUnidad(raiz / std::string(200, 'd') / "zevizovozi") + "\\", Elegir("/usr/lib/zevizovozi", 256));
}

// The user's state: under $XDG_STATE_HOME or ~/.local/state, made 0700,
// written whole and read back within its bound; a name that is not one plain
// component is refused.
TEST_F(EntornoXdg, ElEstadoSeEscribeYSeLeeAcotado)
{
    char buf[16];
    EXPECT_FALSE(OsLeerEstado("avisos", buf, sizeof buf));
    EXPECT_STREQ("", buf);
    ASSERT_TRUE(OsEscribirEstado("avisos", "2024-06-15 ab\n"));
    const fs::path porOmision = raiz / "casa" / ".local" / "state" / "zevizovozi";
    EXPECT_EQ("2024-06-15 ab\n", Leer(porOmision / "avisos"));
    EXPECT_EQ(0700u, Modo(porOmision));
    ASSERT_TRUE(OsLeerEstado("avisos", buf, sizeof buf));
    EXPECT_STREQ("2024-06-15 ab\n", buf);
    char corto[5];
    ASSERT_TRUE(OsLeerEstado("avisos", corto, sizeof corto));
    EXPECT_STREQ("2024", corto);

    setenv("XDG_STATE_HOME", (raiz / "estado").c_str(), 1);
    ASSERT_TRUE(OsEscribirEstado("avisos", "otro"));
    EXPECT_EQ("otro", Leer(raiz / "estado" / "zevizovozi" / "avisos"));
    fs::create_directory(raiz / "estado" / "zevizovozi" / "dir");
    EXPECT_FALSE(OsLeerEstado("dir", buf, sizeof buf));   // not a regular file

    for (const char* malo : {"", "../fuera", "a/b", ".oculto"}) {
        EXPECT_FALSE(OsEscribirEstado(malo, "x")) << malo;
        EXPECT_FALSE(OsLeerEstado(malo, buf, sizeof buf)) << malo;
    }
    EXPECT_FALSE(fs::exists(raiz / "estado" / "fuera"));
}

}   // namespace

// Binary files by bare name in the current directory, and the faults that
// tests inject into them.
#include "platform/os/os.h"
#include "tests/apoyo_datos.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

class OsArchivos : public EnDirectorioVacio {
protected:
    static std::string Contenido(const fs::path& p)
    {
        std::vector<unsigned char> b = LeerBytes(p);
        return std::string(b.begin(), b.end());
    }
    static void Escribir(const fs::path& p, const std::string& s) { EscribirBytes(p, {s.begin(), s.end()}); }
    // Writes s to a new file by the os layer; the result of the close.
    static bool EscribirOs(const char* nombre, const std::string& s, bool* escrito = nullptr)
    {
        OsArchivo* a = OsAbrirEscritura(nombre);
        if (a == nullptr)
            return false;
        bool bien = OsEscribir(a, s.data(), s.size());
        if (escrito != nullptr)
            *escrito = bien;
        return OsCerrar(a) && bien;
    }
};

TEST_F(OsArchivos, EscribirCortaYLeerDevuelveLosBytes)
{
    Escribir(raiz / "A.AGD", std::string(500, 'x'));
    std::string datos("a\0b\xff\x80z", 6);
    ASSERT_TRUE(EscribirOs("A.AGD", datos));
    EXPECT_EQ(datos, Contenido(raiz / "A.AGD"));

    OsArchivo* a = OsAbrirLectura("A.AGD");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(6, OsLongitud(a));
    char buf[16] = {};
    EXPECT_EQ(4u, OsLeer(a, buf, 4));
    EXPECT_EQ(2u, OsLeer(a, buf + 4, 10));   // the end of the file
    EXPECT_EQ(datos, std::string(buf, 6));
    EXPECT_TRUE(OsCerrar(a));
}

TEST_F(OsArchivos, NombresEn850EnElDirectorioActual)
{
    ASSERT_TRUE(EscribirOs("Cumplea\xA4os.AGD", "1"));   // ñ in code page 850
    EXPECT_TRUE(fs::exists(raiz / "Cumpleaños.AGD"));
    fs::create_directory(raiz / "sub");
    fs::current_path(raiz / "sub");
    EXPECT_EQ(nullptr, OsAbrirLectura("Cumplea\xA4os.AGD"));
}

TEST_F(OsArchivos, RehusaLoQueNoEsUnArchivoComun)
{
    EXPECT_EQ(nullptr, OsAbrirLectura("falta.AGD"));
    EXPECT_EQ(nullptr, OsAbrirLectura(""));
    fs::create_directory(raiz / "DIR.AGD");
    EXPECT_EQ(nullptr, OsAbrirLectura("DIR.AGD"));
    EXPECT_EQ(nullptr, OsAbrirEscritura("DIR.AGD"));
    ASSERT_EQ(0, mkfifo((raiz / "TUBO.AGD").c_str(), 0600));
    EXPECT_EQ(nullptr, OsAbrirLectura("TUBO.AGD"));   // and does not wait for a writer
    EXPECT_EQ(nullptr, OsAbrirEscritura("TUBO.AGD"));
}

TEST_F(OsArchivos, BorrarYRenombrar)
{
    EXPECT_FALSE(OsBorrar("falta.TMP"));
    Escribir(raiz / "X.TMP", "x");
    EXPECT_TRUE(OsBorrar("X.TMP"));
    EXPECT_FALSE(fs::exists(raiz / "X.TMP"));

    Escribir(raiz / "A.AGD", "viejo");
    fs::permissions(raiz / "A.AGD", fs::perms::owner_read | fs::perms::owner_write);
    Escribir(raiz / "A.AGD.nuevo", "nuevo");
    EXPECT_TRUE(OsRenombrar("A.AGD.nuevo", "A.AGD"));
    EXPECT_EQ("nuevo", Contenido(raiz / "A.AGD"));
    EXPECT_FALSE(fs::exists(raiz / "A.AGD.nuevo"));
    EXPECT_EQ(fs::perms::owner_read | fs::perms::owner_write,
              fs::status(raiz / "A.AGD").permissions() & fs::perms::all);   // private stays private

    EXPECT_TRUE(OsRenombrar("A.AGD", "B.AGD"));   // no target yet
    EXPECT_FALSE(OsRenombrar("falta", "B.AGD"));
    EXPECT_EQ("nuevo", Contenido(raiz / "B.AGD"));
}

TEST_F(OsArchivos, LasFallasInyectadasSoloAfectanALasProximas)
{
    // Opening for writing: no permission, twice.
    OsFallarProximas(OS_ABRIR_ESCRITURA, 2);
    EXPECT_EQ(nullptr, OsAbrirEscritura("A"));
    EXPECT_EQ(nullptr, OsAbrirEscritura("A"));
    EXPECT_FALSE(fs::exists(raiz / "A"));
    EXPECT_TRUE(EscribirOs("A", "bien"));

    // Writing: the disk fills up half way.
    OsFallarProximas(OS_ESCRIBIR, 1);
    bool escrito = true;
    EXPECT_FALSE(EscribirOs("B", "12345678", &escrito));
    EXPECT_FALSE(escrito);
    EXPECT_EQ("1234", Contenido(raiz / "B"));

    // Closing: the flush to disk fails; the handle is freed all the same.
    OsFallarProximas(OS_CERRAR, 1);
    EXPECT_FALSE(EscribirOs("C", "abc", &escrito));
    EXPECT_TRUE(escrito);
    EXPECT_TRUE(EscribirOs("C", "abc"));

    // Renaming: both names stay as they were.
    OsFallarProximas(OS_RENOMBRAR, 1);
    EXPECT_FALSE(OsRenombrar("C", "A"));
    EXPECT_EQ("abc", Contenido(raiz / "C"));
    EXPECT_EQ("bien", Contenido(raiz / "A"));

    OsFallarProximas(OS_ESCRIBIR, 3);
    OsSinFallos();
    EXPECT_TRUE(EscribirOs("D", "d"));
}

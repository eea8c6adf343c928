// SPDX-License-Identifier: GPL-3.0-or-later
// The base services: today's date, host text, drives (C: and the drives of
// directories without a form on it) and current directories, with names
// crossing the host boundary.
#include "platform/os/os_interno.h"
#include "tests/apoyo_datos.h"
#include "tests/fallas_os.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

struct CasoSemana {
    int dia, mes, anio, semana;
};

TEST(OsHoy, FechaFijadaConSuDiaDeLaSemana)
{
    const CasoSemana casos[] = {
        {1, 1, 2000, 6},  {29, 2, 2024, 4}, {25, 12, 1996, 3}, {1, 3, 1900, 4},
        {31, 12, 1999, 5}, {1, 1, 2001, 1}, {28, 2, 2100, 0},
    };
    for (const CasoSemana& c : casos) {
        OsFijarHoy(c.dia, c.mes, c.anio);
        dosdate_t f {};
        OsHoy(&f);
        EXPECT_EQ(f.day, c.dia);
        EXPECT_EQ(f.month, c.mes);
        EXPECT_EQ(f.year, static_cast<unsigned>(c.anio));
        EXPECT_EQ(f.dayofweek, c.semana) << c.dia << "/" << c.mes << "/" << c.anio;
    }
}

TEST(OsHoy, AnioCeroVuelveAlReloj)
{
    OsFijarHoy(1, 1, 1900);
    OsFijarHoy(0, 0, 0);
    std::time_t ahora = std::time(nullptr);
    std::tm local {};
    localtime_r(&ahora, &local);
    dosdate_t f {};
    OsHoy(&f);
    EXPECT_EQ(f.day, local.tm_mday);
    EXPECT_EQ(f.month, local.tm_mon + 1);
    EXPECT_EQ(f.year, static_cast<unsigned>(local.tm_year + 1900));
    EXPECT_EQ(f.dayofweek, local.tm_wday);
}

TEST(OsTextoDesdeHost, ConvierteA850ORehusa)
{
    char buf[16];
    ASSERT_TRUE(OsTextoDesdeHost("Día/Año\\x", buf, sizeof buf));
    EXPECT_STREQ("D\xA1" "a/A\xA4o\\x", buf);
    EXPECT_FALSE(OsTextoDesdeHost("日本", buf, sizeof buf));
    EXPECT_STREQ("", buf);
    EXPECT_FALSE(OsTextoDesdeHost("\xC3", buf, sizeof buf));   // cut UTF-8 sequence
    EXPECT_FALSE(OsTextoDesdeHost("0123456789abcdef", buf, sizeof buf));   // no room for the NUL
    EXPECT_TRUE(OsTextoDesdeHost("0123456789abcde", buf, sizeof buf));
}

// Each case starts in a fresh host directory of its own; FormaUnidad gives
// a host directory as OsDirectorioActual does.
class OsDirectorios : public EnDirectorioVacio {
protected:
    static std::string Actual(int unidad = 2)
    {
        char buf[512];
        return OsDirectorioActual(unidad, buf, sizeof buf) ? std::string(buf) : std::string("(falla)");
    }
    static std::string Nombrar(const fs::path& dir, std::size_t tam = 512)
    {
        char buf[512] = "x";
        return OsNombrarDirectorio(dir.string(), buf, tam) ? std::string(buf) : "(falla: " + std::string(buf) + ")";
    }
    static std::string Host(const char* nombre)
    {
        char buf[512] = "x";
        return OsNombreHost(nombre, buf, sizeof buf) ? std::string(buf) : "(falla: " + std::string(buf) + ")";
    }
    static std::string DesdeHost(const fs::path& archivo, std::size_t tam = 512)
    {
        char buf[512] = "x";
        return OsNombreDesdeHost(archivo.c_str(), buf, tam) ? std::string(buf) : "(falla: " + std::string(buf) + ")";
    }
};

TEST_F(OsDirectorios, SoloExisteLaUnidadC)
{
    EXPECT_EQ(2, OsUnidadActual());
    EXPECT_TRUE(OsCambiarUnidad(2));
    for (int otra : {0, 1, 3, 25, -1, 'c' - 'A'})
        EXPECT_FALSE(OsCambiarUnidad(otra)) << otra;
    EXPECT_EQ(2, OsUnidadActual());
    char buf[64] = "x";
    EXPECT_FALSE(OsDirectorioActual(3, buf, sizeof buf));
}

TEST_F(OsDirectorios, DesdeLaRaizRelativoOLaRaizYSiFallaQuedaElAnterior)
{
    fs::create_directories(raiz / "a" / "b");
    std::string desdeRaiz = FormaUnidad(raiz).substr(2);   // "\tmp\os_dir_..."

    EXPECT_TRUE(OsCambiarDirectorio((desdeRaiz + "\\a").c_str()));
    EXPECT_EQ(FormaUnidad(raiz / "a"), Actual());
    EXPECT_TRUE(OsCambiarDirectorio("b"));
    EXPECT_EQ(FormaUnidad(raiz / "a" / "b"), Actual());
    EXPECT_FALSE(OsCambiarDirectorio("no_existe"));
    EXPECT_EQ(FormaUnidad(raiz / "a" / "b"), Actual());
    EXPECT_TRUE(OsCambiarDirectorio(""));
    EXPECT_EQ("C:\\", Actual());

    FallarProximas(FALLA_CAMBIAR_DIRECTORIO, 1);
    EXPECT_FALSE(OsCambiarDirectorio(desdeRaiz.c_str()));
    EXPECT_EQ("C:\\", Actual());
    EXPECT_TRUE(OsCambiarDirectorio(desdeRaiz.c_str()));
    EXPECT_EQ(FormaUnidad(raiz), Actual());
}

TEST_F(OsDirectorios, LosNombresCruzanEn850)
{
    fs::create_directory(raiz / "Año");
    EXPECT_TRUE(OsCambiarDirectorio("A\xA4o"));
    EXPECT_EQ(FormaUnidad(raiz) + "\\A\xA4o", Actual());

    fs::create_directory(raiz / "日本");
    fs::current_path(raiz / "日本");
    char buf[512] = "x";
    EXPECT_FALSE(OsDirectorioActual(2, buf, sizeof buf));   // no code page 850 form
    EXPECT_STREQ("", buf);

    fs::create_directory(raiz / "a\\b");
    fs::current_path(raiz / "a\\b");
    EXPECT_FALSE(OsDirectorioActual(2, buf, sizeof buf));   // a "\" would read as a separator

    fs::current_path(raiz);
    char corto[6];
    EXPECT_FALSE(OsDirectorioActual(2, corto, sizeof corto));
}

TEST_F(OsDirectorios, UnDirectorioSinFormaEnCEsLaRaizDeUnaUnidadPropia)
{
    const fs::path lodz = raiz / "Łódź";
    fs::create_directories(lodz / "sub");
    EXPECT_EQ("D:\\", Nombrar(lodz));
    EXPECT_EQ("D:\\", Nombrar(lodz / "sub" / ".."));                     // the same directory, the same drive
    EXPECT_EQ("D:\\sub\\", Nombrar(lodz / "sub"));                       // below its root, on it
    EXPECT_EQ(FormaUnidad(raiz) + "\\", Nombrar(raiz.string() + "/"));   // a name C: can give stays there
    EXPECT_EQ("(falla: )", Nombrar(raiz / "日本"));                      // not there: nothing to name

    // Its current directory stays inside it, and C: keeps its own meanwhile.
    ASSERT_TRUE(OsCambiarUnidad(3));
    EXPECT_EQ(3, OsUnidadActual());
    EXPECT_EQ("D:\\", Actual(3));
    EXPECT_EQ(FormaUnidad(raiz), Actual(2));
    EXPECT_TRUE(OsCambiarDirectorio("sub"));
    EXPECT_EQ("D:\\sub", Actual(3));
    EXPECT_EQ(fs::canonical(lodz / "sub"), fs::current_path());
    EXPECT_TRUE(OsCambiarDirectorio(".."));
    EXPECT_FALSE(OsCambiarDirectorio(".."));   // above its root
    EXPECT_EQ("D:\\", Actual(3));
    EXPECT_TRUE(OsCambiarDirectorio("\\sub"));
    ASSERT_TRUE(OsCambiarUnidad(2));
    EXPECT_EQ(fs::path(raiz), fs::current_path());
    EXPECT_EQ("D:\\sub", Actual(3));
    ASSERT_TRUE(OsCambiarUnidad(3));
    EXPECT_EQ(fs::canonical(lodz / "sub"), fs::current_path());

    // A file by bare name there is the host's file in that directory.
    OsArchivo* a = OsAbrirReemplazo("X.AGD");
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(OsEscribir(a, "abc", 3));
    ASSERT_TRUE(OsCerrarReemplazo(a, true));
    EXPECT_EQ(3u, fs::file_size(lodz / "sub" / "X.AGD"));
    EXPECT_TRUE(OsCambiarUnidad(2));
}

TEST_F(OsDirectorios, LosNombresDeArchivoVanYVienenPorLasUnidades)
{
    const fs::path docs = raiz / "Документы";
    fs::create_directory(docs);
    fs::create_directory(raiz / "A\\b");
    EXPECT_EQ("D:\\A\xA4o.agd", DesdeHost(docs / "Año.agd"));
    EXPECT_EQ(FormaUnidad(raiz / "x.agd"), DesdeHost(raiz / "x.agd"));
    EXPECT_EQ(docs.string() + "/A\xC3\xB1o.agd", Host("d:\\A\xA4o.agd"));
    EXPECT_EQ(docs.string() + "/", Host("D:\\"));
    EXPECT_EQ("/tmp/x", Host("C:\\tmp\\x"));
    EXPECT_EQ("/", Host("C:"));
    for (const char* mal : {"E:\\x", "x", "", "@:\\x"})
        EXPECT_EQ("(falla: )", Host(mal)) << mal;

    // Only the file's own name must have a code page 850 form, and fit.
    EXPECT_EQ("(falla: )", DesdeHost(docs / "日本.agd"));
    EXPECT_EQ("(falla: )", DesdeHost(raiz / "a\\b"));                  // a "\" would read as a separator
    EXPECT_EQ("(falla: )", DesdeHost(docs / "no_existe" / "x.agd"));   // no directory to give a drive
    EXPECT_EQ("(falla: )", DesdeHost(docs / std::string(40, 'n'), 40));
    // A name that C: gives too long goes to a drive of its own, that fits.
    EXPECT_EQ("E:\\x.agd", DesdeHost(raiz / "x.agd", FormaUnidad(raiz).size() + 2));
}

TEST_F(OsDirectorios, DeDAZYNoHayMasUnidades)
{
    for (char letra = 'D'; letra <= 'Z'; letra++) {
        fs::path dir = raiz / ("Ж" + std::string(1, letra));
        fs::create_directory(dir);
        EXPECT_EQ(std::string(1, letra) + ":\\", Nombrar(dir));
    }
    fs::create_directory(raiz / "Ж");
    EXPECT_EQ("(falla: )", Nombrar(raiz / "Ж"));
    EXPECT_TRUE(OsCambiarUnidad('Z' - 'A'));
    EXPECT_FALSE(OsCambiarUnidad(26));
    EXPECT_TRUE(OsCambiarUnidad(2));
}

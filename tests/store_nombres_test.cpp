// SPDX-License-Identifier: GPL-3.0-or-later
// File names and directories: the two ways the location fields are filled,
// their bounds, entering a directory, and the frame title.
#include "comun/cadenas.h"
#include "platform/auto/pmauto.h"
#include "shell/ventana.h"
#include "store/ficha.h"
#include "store/nombres.h"
#include "tests/apoyo_ventanas.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// Checks the global fields Drive, Path, NombArch and Extension, which locate the data file, and
// the code that fills and uses them. DeterminarDrvPath splits a full name and leaves the dot in
// Extension; NombreArchivo reads a switch and leaves it in NombArch, so joining the two gives the
// same file name either way. Tests of both set the fields to known values, make the call and
// compare a snapshot, which also shows whether a refused name changed anything. The last tests
// enter directories and write the frame title.
struct Campos {
    std::string drive, path, nombre, extension;
    bool operator==(const Campos&) const = default;
};

Campos Actuales()
{
    return {Drive, Path, NombArch, Extension};
}

std::ostream& operator<<(std::ostream& os, const Campos& c)
{
    return os << "[" << c.drive << "][" << c.path << "][" << c.nombre << "][" << c.extension << "]";
}

void Fijar(const Campos& c)
{
    CopiarTexto(Drive, sizeof Drive, c.drive.c_str());
    CopiarTexto(Path, sizeof Path, c.path.c_str());
    CopiarTexto(NombArch, sizeof NombArch, c.nombre.c_str());
    CopiarTexto(Extension, sizeof Extension, c.extension.c_str());
}

// No accepted name in the tables yields these values, so a field that the call failed to fill
// shows up.
const Campos Previos {"X:", "\\PREVIO", "PREVIO", ".PRV"};

} // namespace

// The first two characters are the drive, the last backslash ends the path and the last dot after
// it starts the extension. So C:\V1.0\LISTA has no extension, x.tar.gz splits into x.tar and .gz,
// and a file in the root has an empty path.
TEST(DeterminarDrvPath, SeparaUnNombreCompleto)
{
    const struct {
        const char* archivo;
        Campos esperado;
    } casos[] = {
        {"C:\\DATOS\\AGENDA.AGD", {"C:", "\\DATOS", "AGENDA", ".AGD"}},
        {"C:\\AGENDA.AGD", {"C:", "", "AGENDA", ".AGD"}},
        {"D:\\A\\B\\LISTA", {"D:", "\\A\\B", "LISTA", ""}},
        {"C:\\V1.0\\LISTA", {"C:", "\\V1.0", "LISTA", ""}},
        {"C:\\DATOS\\NOTA.", {"C:", "\\DATOS", "NOTA", "."}},
        {"c:\\x.tar.gz", {"c:", "", "x.tar", ".gz"}},   // the drive is copied unchanged
        {"C:\\home\\ana\\Cumplea\xA4os.agd", {"C:", "\\home\\ana", "Cumplea\xA4os", ".agd"}},
    };
    for (const auto& c : casos) {
        Fijar(Previos);
        EXPECT_TRUE(DeterminarDrvPath(c.archivo)) << c.archivo;
        EXPECT_EQ(c.esperado, Actuales()) << c.archivo;
    }
}

TEST(DeterminarDrvPath, RehusaLoQueNoCabeYNoCambiaNada)
{
    // The limits are 32 characters for the name, 79 for the path with its leading backslash and 4
    // for the extension with its dot. Each is tried at its limit and one past it: 1 + 78 = 79
    // fits, another d makes 80.
    const std::string nombre32(32, 'n'), dir79 = "\\" + std::string(78, 'd');
    const struct {
        std::string archivo;
        bool cabe;
    } casos[] = {
        {"C:\\" + nombre32 + ".AGD", true},
        {"C:\\" + nombre32 + "n.AGD", false},
        {"C:" + dir79 + "\\A.AGD", true},
        {"C:" + dir79 + "d\\A.AGD", false},
        {"C:\\A.ABC", true},
        {"C:\\A.ABCD", false},
        {"C", false},
        {"C:\\A\nB.AGD", false},
        {"C:\\DIR\x7f\\A.AGD", false},
        {"C:\\A\xA4\x7e.AGD", true},   // code page 850 letters and "~" are no control characters
    };
    for (const auto& c : casos) {
        Fijar(Previos);
        EXPECT_EQ(c.cabe, DeterminarDrvPath(c.archivo.c_str())) << c.archivo;
        if (!c.cabe) {
            EXPECT_EQ(Previos, Actuales()) << c.archivo;
        }
    }
}

// The switch: a bare name takes the current drive and directory, which the
// test makes its scratch directory.
class NombreArchivoPrueba : public ::testing::Test {
protected:
    std::string dir, pathActual;
    void SetUp() override
    {
        dir = DirectorioDePrueba();
        // Drops the drive from the program's form of the directory; the rest is what Path should
        // hold after a bare name.
        pathActual = FormaUnidad(dir).substr(2);
    }
};

// Three characters are skipped whatever the third is, so /FAGENDA.AGD loses its A. A drive is
// split off, in upper case, when a directory separator follows it; C:AGENDA.AGD has none and stays
// whole as the name. A relative directory such as DATOS is kept as given.
TEST_F(NombreArchivoPrueba, LlenaLosCamposDesdeElParametro)
{
    const struct {
        const char* param;
        Campos esperado;   // "=" stands for the current directory
    } casos[] = {
        {"/F:C:\\DATOS\\AGENDA.AGD", {"C:", "\\DATOS", "AGENDA.", "AGD"}},
        {"/F:c:\\AGENDA.AGD", {"C:", "", "AGENDA.", "AGD"}},
        {"/F:\\DATOS\\AGENDA.AGD", {"C:", "\\DATOS", "AGENDA.", "AGD"}},
        {"/F:DATOS\\AGENDA.AGD", {"C:", "DATOS", "AGENDA.", "AGD"}},
        {"/F:AGENDA.AGD", {"C:", "=", "AGENDA.", "AGD"}},
        {"/F:AGENDA", {"C:", "=", "AGENDA", ""}},
        {"/F:C:AGENDA.AGD", {"C:", "=", "C:AGENDA.", "AGD"}},
        {"/F:", {"C:", "=", "", ""}},
        {"/FAGENDA.AGD", {"C:", "=", "GENDA.", "AGD"}},
        {"-f:d:\\X\\Y.Z", {"D:", "\\X", "Y.", "Z"}},
        {"/F:V1.0\\LISTA", {"C:", "V1.0", "LISTA", ""}},
        {"/F:NOTA.", {"C:", "=", "NOTA.", ""}},
        {"/F:\\AGENDA.ABCD", {"C:", "", "AGENDA.", "ABCD"}},
        // A "/" inside the file name separates directories, as on the host.
        {"/F:/home/ana/cumples.agd", {"C:", "\\home\\ana", "cumples.", "agd"}},
        {"/F:datos/cumples.agd", {"C:", "datos", "cumples.", "agd"}},
        {"/F:c:/x/a.b", {"C:", "\\x", "a.", "b"}},
    };
    for (const auto& c : casos) {
        Fijar(Previos);
        EXPECT_TRUE(NombreArchivo(c.param)) << c.param;
        Campos esperado = c.esperado;
        if (esperado.path == "=")
            esperado.path = pathActual;
        EXPECT_EQ(esperado, Actuales()) << c.param;
    }
}

TEST_F(NombreArchivoPrueba, LaRaizEsUnPathVacio)
{
    fs::current_path("/");
    ASSERT_TRUE(NombreArchivo("/F:AGENDA.AGD"));
    EXPECT_EQ(Campos({"C:", "", "AGENDA.", "AGD"}), Actuales());
}

TEST_F(NombreArchivoPrueba, RehusaLoQueNoCabeYNoCambiaNada)
{
    // Here the dot counts against the 32 characters of the name: 31 and a dot fit, 32 and a dot do
    // not, 32 without one do. The extension holds 4 characters without a dot, so ABCDE is refused.
    const std::string nombre31(31, 'n'), dir79 = "\\" + std::string(78, 'd');
    const struct {
        std::string param;
        bool cabe;
    } casos[] = {
        {"/F:" + nombre31 + ".AGD", true},   // 31 characters and the dot
        {"/F:" + nombre31 + "n.AGD", false},
        {"/F:" + std::string(32, 'n'), true},
        {"/F:" + std::string(33, 'n'), false},
        {"/F:A.ABCDE", false},
        {"/F:C:" + dir79 + "\\A.AGD", true},
        {"/F:C:" + dir79 + "d\\A.AGD", false},
        {"/F:" + std::string(300, 'x'), false},
        {"/F:A\x01.AGD", false},
        {"/F:\x1f", false},
        {"/F:D\x7f\\A.AGD", false},
    };
    for (const auto& c : casos) {
        Fijar(Previos);
        EXPECT_EQ(c.cabe, NombreArchivo(c.param.c_str())) << c.param;
        if (!c.cabe) {
            EXPECT_EQ(Previos, Actuales()) << c.param;
        }
    }
}

// These characters do not exist in code page 850, so the current directory cannot be put into
// Path. A bare name needs it and is refused; one that brings its own directory is not.
TEST_F(NombreArchivoPrueba, UnDirectorioActualSinForma850SeRehusa)
{
    fs::create_directory(fs::path(dir) / "日本");
    fs::current_path(fs::path(dir) / "日本");
    Fijar(Previos);
    EXPECT_FALSE(NombreArchivo("/F:AGENDA.AGD"));
    EXPECT_EQ(Previos, Actuales());
    EXPECT_TRUE(NombreArchivo("/F:\\DATOS\\AGENDA.AGD"));   // it does not need it
}

TEST(EntrarDirectorio, UnidadYDirectorioOAmbosComoEstaban)
{
    std::string dir = DirectorioDePrueba();
    fs::create_directories(fs::path(dir) / "sub" / "b");
    std::string unidad = FormaUnidad(dir);
    const std::string desdeRaiz = unidad.substr(2);

    EXPECT_TRUE(EntrarDirectorio("C:", desdeRaiz.c_str()));
    EXPECT_EQ(fs::path(dir), fs::current_path());
    EXPECT_TRUE(EntrarDirectorio("C:", "sub"));   // relative to the current one
    EXPECT_EQ(fs::path(dir) / "sub", fs::current_path());
    // An empty directory means the root, so a call that ignored a bad drive would leave sub and be
    // noticed. The drive must be C: exactly; lower case is refused.
    const char* fallan[][2] = {{"D:", ""}, {"c:", ""}, {"", ""}, {"C:", "no_existe"}};
    for (const auto& f : fallan) {
        EXPECT_FALSE(EntrarDirectorio(f[0], f[1])) << f[0] << f[1];
        EXPECT_EQ(fs::path(dir) / "sub", fs::current_path()) << f[0] << f[1];
    }
    EXPECT_TRUE(EntrarDirectorio("C:", ""));
    EXPECT_EQ(fs::path("/"), fs::current_path());

    CopiarTexto(Path, sizeof Path, (desdeRaiz + "\\sub\\b").c_str());
    EXPECT_TRUE(EntrarDirectorioDatos());
    EXPECT_EQ(fs::path(dir) / "sub" / "b", fs::current_path());
    EXPECT_TRUE(EntrarDirectorioTemporal());
    EXPECT_EQ(fs::path(dir), fs::current_path());
}

// The title joins name and extension, so AGENDA with .AGD and AGENDA. with AGD look alike. A *
// goes in front when Modificado is set, and code page 850 letters become UTF-8. The longest case,
// 32 + 4 characters, must not be cut.
TEST(EscribirTitulo, MuestraElNombreYLaMarcaDeCambios)
{
    DirectorioDePrueba();
    LevantarVentanas(5, 3, 1996);
    const struct {
        const char* nombre;
        const char* extension;
        char modificado;
        const char* titulo;
    } casos[] = {
        {"AGENDA", ".AGD", 1, "Zevizovozi - *AGENDA.AGD"},
        {"AGENDA", ".AGD", 0, "Zevizovozi - AGENDA.AGD"},
        {"AGENDA.", "AGD", 0, "Zevizovozi - AGENDA.AGD"},
        {"Cumplea\xA4os", "", 1, "Zevizovozi - *Cumpleaños"},
        {"Anonimo", ".AGD", 0, "Zevizovozi - Anonimo.AGD"},
        {"12345678901234567890123456789012", ".ABC", 1,
         "Zevizovozi - *12345678901234567890123456789012.ABC"},
    };
    for (const auto& c : casos) {
        CopiarTexto(NombArch, sizeof NombArch, c.nombre);
        CopiarTexto(Extension, sizeof Extension, c.extension);
        Modificado = c.modificado;
        EscribirTitulo();
        EXPECT_EQ(c.titulo, PmAutoTitulo(hwndFrame));
    }
    // No fixture does this here. EXPECT goes on after a mismatch, so the windows are taken down
    // even then.
    BajarVentanas();
}

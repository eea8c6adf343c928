// SPDX-License-Identifier: GPL-3.0-or-later
// Shared fixtures of the tests that need no window; see apoyo_datos.h.
#include "tests/apoyo_datos.h"
#include "tests/fallas_os.h"

#include "comun/cadenas.h"
#include "comun/globales.h"
#include "platform/cp850.h"
#include "platform/os/os_interno.h"
#include "store/nombres.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <unistd.h>

// Builds the ground a windowless test stands on: a scratch directory made current, the path
// globals pointed at it, and the global record table filled from test data. DirectorioVacio hands
// the directory's name to one static Borrador, which deletes it at exit, and ApuntarCampos puts
// the path into drive form. CargarTabla copies whole records, such as those Persona converts from
// UTF-8, while LlenarTabla writes raw bytes through PonerFicha. A listener resets the globals
// before each case, so what is set earlier is lost.
std::string FormaUnidad(const std::string& rutaHost)
{
    std::string r = "C:";
    for (char c : rutaHost)
        r += c == '/' ? '\\' : c;
    return r;
}

namespace {

// The scratch directories of this run; its destructor, when the program
// ends, removes them so that /tmp does not fill up run after run.
struct Borrador {
    std::vector<std::string> directorios;
    ~Borrador()
    {
        for (const std::string& d : directorios) {
            // With an error_code remove_all does not throw, which would end the program inside a
            // destructor; a directory that TearDown already removed is no error.
            std::error_code e;
            std::filesystem::remove_all(d, e);
        }
    }
};

Borrador& ElBorrador()
{
    static Borrador b;
    return b;
}

// Every case starts from the program's globals as they are at load, from
// the host's own calls and with drive C: alone, whatever the case before it
// left in them, as a run of the program does.
struct GlobalesDeCarga : ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        ReiniciarGlobales();
        RestaurarLlamadas();
        OsOlvidarUnidades();
    }
};

// This initializer runs before the tests do, which is what registers the listener; gtest owns the
// object from then on and deletes it.
const bool ListenerInstalado = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new GlobalesDeCarga);
    return true;
}();

}   // namespace

std::string DirectorioVacio()
{
    // mkdtemp writes the final name over the X's, so this must be a writable array, and dir points
    // into it: the name is copied out before returning.
    char plantilla[] = "/tmp/zevizovozi-XXXXXX";
    const char* dir = mkdtemp(plantilla);
    EXPECT_NE(dir, nullptr);
    if (dir == nullptr)
        return "";
    // Listed before the chdir, so the directory is removed even when that fails.
    ElBorrador().directorios.push_back(dir);
    EXPECT_EQ(chdir(dir), 0);
    return dir;
}

void ApuntarCampos(const std::string& dir)
{
    std::string unidad = FormaUnidad(dir);
    CopiarTexto(Drive, sizeof Drive, "C:");
    // Skips the two characters of "C:", which Drive holds: "C:\tmp\x" leaves "\tmp\x". The
    // Temporal pair below copies Drive and Path, so these must be filled first.
    CopiarTexto(Path, sizeof Path, unidad.c_str() + 2);
    CopiarTexto(DriveTemporal, sizeof DriveTemporal, Drive);
    CopiarTexto(PathTemporal, sizeof PathTemporal, Path);
    CopiarTexto(NombArch, sizeof NombArch, "Festin");
    CopiarTexto(Extension, sizeof Extension, ".AGD");
}

std::string DirectorioDePrueba()
{
    std::string dir = DirectorioVacio();
    ApuntarCampos(dir);
    return dir;
}

void EnDirectorioVacio::SetUp()
{
    raiz = DirectorioVacio();
    ASSERT_FALSE(raiz.empty());
}

void EnDirectorioVacio::TearDown()
{
    RestaurarLlamadas();
    // Leaves the directory before deleting it, so the process is not left with a current directory
    // that no longer exists.
    std::filesystem::current_path("/");
    std::filesystem::remove_all(raiz);
}

std::vector<unsigned char> LeerBytes(const std::string& rutaHost)
{
    // A file that cannot be opened reads as empty; Existe tells the two apart.
    std::ifstream f(rutaHost, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void EscribirBytes(const std::string& rutaHost, const std::vector<unsigned char>& bytes)
{
    std::ofstream f(rutaHost, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

bool Existe(const std::string& rutaHost)
{
    return access(rutaHost.c_str(), F_OK) == 0;
}

static void Cp850DesdeUtf8(const char* utf8, char* campo, std::size_t tam)
{
    // Clears the bytes after the name too, so that images of records compare equal byte by byte.
    std::memset(campo, 0, tam);
    ASSERT_TRUE(OsTextoDesdeHost(utf8, campo, tam)) << utf8;
}

tFicha Persona(const char* nom, const char* ape, int dia, int mes, int anio)
{
    tFicha f{};
    Cp850DesdeUtf8(nom, f.Nom, sizeof f.Nom);
    Cp850DesdeUtf8(ape, f.Ape, sizeof f.Ape);
    f.FDia = static_cast<signed char>(dia);
    f.FMes = static_cast<signed char>(mes);
    f.FAnio = anio;
    return f;
}

void CargarTabla(const std::vector<tFicha>& fichas)
{
    std::memset(Ficha, 0, sizeof Ficha);
    for (std::size_t i = 0; i < fichas.size() && i < MAXFICHAS; i++)
        Ficha[i] = fichas[i];
    // Regs is the index of the last record, not a count: three records give 2, none gives -1.
    Regs = static_cast<int>(fichas.size()) - 1;
    FichaActual = fichas.empty() ? -1 : 0;
}

std::vector<unsigned char> Imagen(const std::vector<tFicha>& fichas)
{
    std::vector<unsigned char> r(fichas.size() * sizeof(tFicha));
    if (!fichas.empty())
        std::memcpy(r.data(), fichas.data(), r.size());
    return r;
}

static void CopiarBytes(const char* texto, char* campo, std::size_t tam)
{
    std::memcpy(campo, texto, std::min(std::strlen(texto), tam));
}

void PonerFicha(int i, const char* nom, const char* ape, int dia, int mes, int anio)
{
    // Must come before the copies: CopiarBytes adds no NUL, so a short name ends only at the zeros
    // left here.
    std::memset(&Ficha[i], 0, sizeof Ficha[i]);
    CopiarBytes(nom, Ficha[i].Nom, sizeof Ficha[i].Nom);
    CopiarBytes(ape, Ficha[i].Ape, sizeof Ficha[i].Ape);
    Ficha[i].FDia = static_cast<signed char>(dia);
    Ficha[i].FMes = static_cast<signed char>(mes);
    Ficha[i].FAnio = anio;
}

void LlenarTabla(const std::vector<FichaPrueba>& fichas)
{
    std::memset(Ficha, 0, sizeof Ficha);
    for (std::size_t i = 0; i < fichas.size() && i < MAXFICHAS; i++)
        PonerFicha(static_cast<int>(i), fichas[i].nom, fichas[i].ape, fichas[i].dia, fichas[i].mes, fichas[i].anio);
    Regs = static_cast<int>(fichas.size()) - 1;
}

std::string Utf8(const char* cp850)
{
    std::string r;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(cp850); *p; p++) {
        // Read as unsigned, since bytes from 0x80 up could be negative as char. Byte 0xA4 is
        // U+00F1 and gives C3 B1; byte 0xC4 is U+2500 and gives E2 94 80. Code page 850 needs no
        // more than three bytes.
        char32_t u = Cp850AUnicode(*p);
        if (u < 0x80) {
            r += static_cast<char>(u);
        } else if (u < 0x800) {
            r += static_cast<char>(0xC0 | (u >> 6));
            r += static_cast<char>(0x80 | (u & 0x3F));
        } else {
            r += static_cast<char>(0xE0 | (u >> 12));
            r += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            r += static_cast<char>(0x80 | (u & 0x3F));
        }
    }
    return r;
}

OsBloqueo* TomarBloqueo(const char* nombre, OsEstadoBloqueo* estado)
{
    char estorbo[512];
    return OsTomarBloqueo(nombre, estado, estorbo, sizeof estorbo);
}

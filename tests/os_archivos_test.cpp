// SPDX-License-Identifier: GPL-3.0-or-later
// Binary files by bare name in the current directory, files written anew
// through links, and host calls that fail under them.
#include "platform/os/os.h"
#include "platform/os/os_interno.h"
#include "tests/apoyo_datos.h"
#include "tests/fallas_os.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

// Checks the os layer against the directory itself: the helpers read and prepare files through the
// standard library, so a mistake in the layer cannot hide itself by appearing on both sides.
class OsArchivos : public EnDirectorioVacio {
protected:
    static std::string Contenido(const fs::path& p)
    {
        std::vector<unsigned char> b = LeerBytes(p);
        return std::string(b.begin(), b.end());
    }
    static void Escribir(const fs::path& p, const std::string& s) { EscribirBytes(p, {s.begin(), s.end()}); }
    // Writes s anew as `nombre` by the os layer; the result of the close.
    static bool EscribirOs(const char* nombre, const std::string& s, bool* escrito = nullptr)
    {
        // The new contents go to a file apart, and the close puts it in place of the old one. The
        // close has to be reached even after a failed write, as it is what removes that file; it
        // is then told to discard.
        OsArchivo* a = OsAbrirReemplazo(nombre);
        if (a == nullptr)
            return false;
        bool bien = OsEscribir(a, s.data(), s.size());
        if (escrito != nullptr)
            *escrito = bien;
        return OsCerrarReemplazo(a, bien) && bien;
    }
    // The names in a directory, for finding what a write left behind.
    static std::set<std::string> Nombres(const fs::path& d)
    {
        // A set, because a directory lists its names in no fixed order.
        std::set<std::string> r;
        for (const auto& e : fs::directory_iterator(d))
            r.insert(e.path().filename().string());
        return r;
    }
};

TEST_F(OsArchivos, EscribirCortaYLeerDevuelveLosBytes)
{
    // Much longer than what replaces it, so that any rest of the old contents would show after the
    // six new bytes.
    Escribir(raiz / "A.AGD", std::string(500, 'x'));
    // The length is given because the text has a zero byte inside, at which a plain literal would
    // end after the a.
    std::string datos("a\0b\xff\x80z", 6);
    ASSERT_TRUE(EscribirOs("A.AGD", datos));
    EXPECT_EQ(datos, Contenido(raiz / "A.AGD"));
    EXPECT_EQ(std::set<std::string>({"A.AGD"}), Nombres(raiz));

    OsArchivo* a = OsAbrirLectura("A.AGD");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(6, OsLongitud(a));
    char buf[16] = {};
    EXPECT_EQ(4u, OsLeer(a, buf, 4));
    // Ten bytes are asked for and two come: a short count marks the end of the file and is no
    // error.
    EXPECT_EQ(2u, OsLeer(a, buf + 4, 10));   // the end of the file
    EXPECT_EQ(datos, std::string(buf, 6));
    EXPECT_TRUE(OsCerrar(a));
}

TEST_F(OsArchivos, NombresEn850EnElDirectorioActual)
{
    ASSERT_TRUE(EscribirOs("Cumplea\xA4os.AGD", "1"));   // ñ in code page 850
    // The name given in code page 850 appears on the disk in UTF-8.
    EXPECT_TRUE(fs::exists(raiz / "Cumpleaños.AGD"));
    fs::create_directory(raiz / "sub");
    fs::current_path(raiz / "sub");
    // The file exists one directory up. A bare name is looked up in the directory that is current
    // at the time of the call, and nowhere else.
    EXPECT_EQ(nullptr, OsAbrirLectura("Cumplea\xA4os.AGD"));
}

TEST_F(OsArchivos, RehusaLoQueNoEsUnArchivoComun)
{
    EXPECT_EQ(nullptr, OsAbrirLectura("falta.AGD"));
    EXPECT_EQ(nullptr, OsAbrirLectura(""));
    fs::create_directory(raiz / "DIR.AGD");
    EXPECT_EQ(nullptr, OsAbrirLectura("DIR.AGD"));
    EXPECT_FALSE(EscribirOs("DIR.AGD", "x"));
    EXPECT_TRUE(fs::is_directory(raiz / "DIR.AGD"));
    // Opening a pipe for reading normally waits until somebody opens it for writing, so a wrong
    // order of checks would hang this test rather than fail it.
    ASSERT_EQ(0, mkfifo((raiz / "TUBO.AGD").c_str(), 0600));
    EXPECT_EQ(nullptr, OsAbrirLectura("TUBO.AGD"));   // and does not wait for a writer
    EXPECT_FALSE(EscribirOs("TUBO.AGD", "x"));
    EXPECT_TRUE(fs::is_fifo(raiz / "TUBO.AGD"));
    // The refused writes left no file of their own beside the two.
    EXPECT_EQ(std::set<std::string>({"DIR.AGD", "TUBO.AGD"}), Nombres(raiz));
}

TEST_F(OsArchivos, UnReemplazoDescartadoDejaElViejo)
{
    Escribir(raiz / "A.AGD", "viejo");
    OsArchivo* a = OsAbrirReemplazo("A.AGD");
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(OsEscribir(a, "nuevo", 5));
    EXPECT_EQ("viejo", Contenido(raiz / "A.AGD"));   // nothing shows until the close
    // False also when the discarding was asked for: true means only that the new contents are in
    // place.
    EXPECT_FALSE(OsCerrarReemplazo(a, false));
    EXPECT_EQ("viejo", Contenido(raiz / "A.AGD"));
    EXPECT_EQ(std::set<std::string>({"A.AGD"}), Nombres(raiz));
}

TEST_F(OsArchivos, SeEscribeATravesDeLosEnlacesYEstosQuedan)
{
    const struct {
        const char* caso;
        // A leading @ stands for the path of raiz, known only when the test runs. A relative
        // target counts from the directory of its own link, so ../otros/real.AGD in
        // datos/medio.AGD leads to otros in raiz.
        std::vector<std::pair<std::string, std::string>> enlaces;   // link, what it holds
        std::string destino;                                        // the file finally written, from raiz
    } casos[] = {
        {"relative", {{"A.AGD", "datos/real.AGD"}}, "datos/real.AGD"},
        {"absolute", {{"A.AGD", "@/datos/real.AGD"}}, "datos/real.AGD"},
        {"chain", {{"A.AGD", "datos/medio.AGD"}, {"datos/medio.AGD", "../otros/real.AGD"}}, "otros/real.AGD"},
        {"to a missing file", {{"A.AGD", "datos/nuevo.AGD"}}, "datos/nuevo.AGD"},
    };
    for (const auto& c : casos) {
        // Each case lays its links afresh. Removing A.AGD takes away the link of the case before,
        // not the file it leads to.
        fs::remove_all(raiz / "datos");
        fs::remove_all(raiz / "otros");
        fs::remove(raiz / "A.AGD");
        fs::create_directory(raiz / "datos");
        fs::create_directory(raiz / "otros");
        bool existia = c.destino != "datos/nuevo.AGD";
        if (existia) {
            Escribir(raiz / c.destino, "viejo");
            // Mode 0640, which the new file has to take over from the one it replaces.
            fs::permissions(raiz / c.destino, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        }
        for (const auto& [enlace, objetivo] : c.enlaces)
            fs::create_symlink(objetivo[0] == '@' ? raiz.string() + objetivo.substr(1) : objetivo, raiz / enlace);

        EXPECT_TRUE(EscribirOs("A.AGD", "nuevo")) << c.caso;
        // A rename onto the link's own name would turn the link into a plain file and leave the
        // real one old.
        for (const auto& e : c.enlaces)
            EXPECT_TRUE(fs::is_symlink(raiz / e.first)) << c.caso << ": " << e.first;
        EXPECT_EQ("nuevo", Contenido(raiz / c.destino)) << c.caso;
        EXPECT_EQ("nuevo", Contenido(raiz / "A.AGD")) << c.caso;
        if (existia) {
            EXPECT_EQ(fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,
                      fs::status(raiz / c.destino).permissions() & fs::perms::all)
                << c.caso;
        }
        // All three directories are searched, since the file written apart could lie beside a link
        // as well as beside the real file.
        for (const char* d : {".", "datos", "otros"})
            for (const std::string& n : Nombres(raiz / d))
                EXPECT_EQ(std::string::npos, n.find(".nuevo")) << c.caso << ": " << n;
    }
}

TEST_F(OsArchivos, UnCirculoDeEnlacesNoSeEscribe)
{
    fs::create_symlink("B.AGD", raiz / "A.AGD");
    fs::create_symlink("A.AGD", raiz / "B.AGD");
    // Following the links never reaches a file, so the write has to give up rather than go round
    // for ever or replace one of them.
    EXPECT_FALSE(EscribirOs("A.AGD", "x"));
    EXPECT_EQ(std::set<std::string>({"A.AGD", "B.AGD"}), Nombres(raiz));
}

TEST_F(OsArchivos, BorrarYRenombrar)
{
    EXPECT_FALSE(OsBorrar("falta.TMP"));
    Escribir(raiz / "X.TMP", "x");
    EXPECT_TRUE(OsBorrar("X.TMP"));
    EXPECT_FALSE(fs::exists(raiz / "X.TMP"));

    Escribir(raiz / "A.AGD", "viejo");
    // Mode 0600 is set on the old file only. After the rename the new contents must carry it,
    // though A.AGD.nuevo was made without it.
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

TEST_F(OsArchivos, CadaPasoQueFallaDejaElArchivoViejo)
{
    const struct {
        FallaOs falla;
        // In this one case the write reports failure although the new contents already show: false
        // means not surely on the disk, and not always that the old file remains.
        bool nuevoEnSuLugar;   // the rename was done, but its directory not flushed
    } casos[] = {
        {FALLA_ABRIR_ESCRITURA, false},       {FALLA_ESCRIBIR, false},
        {FALLA_SINCRONIZAR, false},           {FALLA_RENOMBRAR, false},
        {FALLA_SINCRONIZAR_DIRECTORIO, true},
    };
    for (const auto& c : casos) {
        Escribir(raiz / "A.AGD", "viejo");
        FallarProximas(c.falla, 1);
        EXPECT_FALSE(EscribirOs("A.AGD", "12345678")) << c.falla;
        EXPECT_EQ(c.nuevoEnSuLugar ? "12345678" : "viejo", Contenido(raiz / "A.AGD")) << c.falla;
        EXPECT_EQ(std::set<std::string>({"A.AGD"}), Nombres(raiz)) << c.falla;
        // The failure was ordered for one call, so the same write now succeeds. It also shows that
        // the failed try left nothing that blocks the next.
        EXPECT_TRUE(EscribirOs("A.AGD", "bien")) << c.falla;   // only the next one failed
        EXPECT_EQ("bien", Contenido(raiz / "A.AGD"));
    }
}

TEST_F(OsArchivos, UnDiscoLlenoEscribeLaMitadYFalla)
{
    OsArchivo* a = OsAbrirReemplazo("B");
    ASSERT_NE(a, nullptr);
    // Ordered after the file is open, so that only the write meets it. The failing call still puts
    // half of the eight bytes in the file.
    FallarProximas(FALLA_ESCRIBIR, 1);
    EXPECT_FALSE(OsEscribir(a, "12345678", 8));
    EXPECT_EQ("1234", Contenido(raiz / "B.nuevo"));
    EXPECT_FALSE(OsCerrarReemplazo(a, false));
    EXPECT_FALSE(fs::exists(raiz / "B"));
}

TEST_F(OsArchivos, UnRenombreCuyoDirectorioNoSeVuelcaFalla)
{
    Escribir(raiz / "C", "c");
    FallarProximas(FALLA_SINCRONIZAR_DIRECTORIO, 1);
    // The rename itself was done, as D shows; the failure tells that it may not outlast a crash.
    EXPECT_FALSE(OsRenombrar("C", "D"));
    EXPECT_EQ("c", Contenido(raiz / "D"));
    // Three failures are ordered and none used. Restoring the calls has to drop them, or the
    // rename below would fail.
    FallarProximas(FALLA_RENOMBRAR, 3);
    RestaurarLlamadas();
    EXPECT_TRUE(OsRenombrar("D", "C"));
}

namespace {

// Outside the test because the replaced call is a plain function pointer, which cannot carry a
// counter of its own.
int Sincronizados = 0;

int ContarSincronizar(int fd)
{
    Sincronizados++;
    // The real call is still made, so the write under test runs just as it does without the
    // counting.
    return fsync(fd);
}

}   // namespace

// Only what was written is flushed: a file that was only read has nothing to
// put on the disk, and every start reads the data file.
TEST_F(OsArchivos, SoloSeSincronizaLoQueSeEscribio)
{
    int (*original)(int) = OsLlamadas.sincronizar;
    OsLlamadas.sincronizar = ContarSincronizar;
    Sincronizados = 0;
    ASSERT_TRUE(EscribirOs("A.AGD", "datos"));
    // The count after the write is kept as a base, without fixing how many flushes a write takes;
    // reading must then add none.
    int alEscribir = Sincronizados;
    EXPECT_GT(alEscribir, 0);
    OsArchivo* a = OsAbrirLectura("A.AGD");
    ASSERT_NE(a, nullptr);
    char buf[8];
    EXPECT_EQ(OsLeer(a, buf, sizeof buf), 5u);
    EXPECT_TRUE(OsCerrar(a));
    EXPECT_EQ(Sincronizados, alEscribir);
    // The table of calls is shared by the whole program, so later tests would otherwise go on
    // counting here.
    OsLlamadas.sincronizar = original;
}

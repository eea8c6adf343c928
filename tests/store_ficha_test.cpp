// SPDX-License-Identifier: GPL-3.0-or-later
// The data file: loading by length, the bounds of the table, the byte image
// written back, and saves that fail without harming the old file or the copy.
#include "comun/cadenas.h"
#include "platform/auto/pmauto.h"
#include "platform/os/os.h"
#include "store/ficha.h"
#include "store/nombres.h"
#include "tests/apoyo_ventanas.h"
#include "tests/fallas_os.h"
#include "tests/store_prueba.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Checks how the record table is read from the data file and written back, using real files in a
// scratch directory. A test writes a byte image, calls AbrirArchivo and looks at the globals Regs,
// FichaActual and Ficha, or fills Ficha and Regs itself, calls GuardarDefinitivo and compares the
// bytes on disk. Regs is the index of the last record, so -1 means an empty table; one record
// takes 72 bytes. Box answers and write failures must be set up before the call that meets them.
class DatosPrueba : public PruebaAlmacen {};

// n records with distinct contents, and bytes after the NULs that mean nothing
// but must come back unchanged.
Bytes Registros(int n, unsigned char semilla)
{
    std::vector<tFicha> fichas;
    for (int i = 0; i < n; i++) {
        tFicha f = Persona("Ana", "López", 1 + i % 28, 1 + i % 12, 1900 + i);
        // Both bytes lie past the NUL of their names. Names and dates depend on i alone, so this
        // byte is what tells images of different seeds apart.
        f.Nom[20] = static_cast<char>(semilla + i);
        f.Ape[32] = static_cast<char>(0xEE);
        fichas.push_back(f);
    }
    return Imagen(fichas);
}

} // namespace

// Regs comes out as length / 72 - 1 with the remainder dropped: 71 bytes give -1, 100 give 0, 144
// give 1. FichaActual is 0 as soon as the file exists, even empty, and -1 without one.
TEST_F(DatosPrueba, ElLargoDecideLaCantidadDeFichas)
{
    const struct {
        int largo;   // -1: no file
        int regs, actual;
    } casos[] = {{-1, -1, -1}, {0, -1, 0}, {71, -1, 0}, {72, 0, 0}, {100, 0, 0}, {144, 1, 0}};
    Bytes todo = Registros(2, 'a');
    for (const auto& c : casos) {
        fs::remove(Datos());
        if (c.largo >= 0)
            EscribirBytes(Datos(), Bytes(todo.begin(), todo.begin() + c.largo));
        Regs = 7;
        FichaActual = 7;
        AbrirArchivo();
        EXPECT_EQ(c.regs, Regs) << c.largo;
        EXPECT_EQ(c.actual, FichaActual) << c.largo;
        EXPECT_EQ(0, Modificado);
    }
}

// 100 bytes are one record and 28 bytes of a second. The save writes Regs + 1 whole records, so
// the tail is gone.
TEST_F(DatosPrueba, UnaFichaParcialSePierdeAlGuardar)
{
    Bytes archivo = Registros(2, 'a');
    archivo.resize(100);
    EscribirBytes(Datos(), archivo);
    AbrirArchivo();
    ASSERT_TRUE(GuardarDefinitivo());
    EXPECT_EQ(Bytes(archivo.begin(), archivo.begin() + 72), LeerBytes(Datos()));
}

TEST_F(DatosPrueba, CargarYGuardarDanLosMismosBytes)
{
    Bytes archivo = Registros(5, 'q');
    EscribirBytes(Datos(), archivo);
    AbrirArchivo();
    ASSERT_EQ(4, Regs);
    EXPECT_STREQ("Ana", Ficha[0].Nom);
    EXPECT_STREQ("L\xA2pez", Ficha[0].Ape);
    EXPECT_EQ(1904, Ficha[4].FAnio);
    fs::remove(Datos());
    ASSERT_TRUE(GuardarDefinitivo());
    EXPECT_EQ(archivo, LeerBytes(Datos()));
    EXPECT_EQ(std::set<std::string>({"Festin.AGD"}), Archivos());
}

// Offsets 66 and 67 hold day and month as signed bytes, 68 to 71 the year, low byte first: C4 07
// 00 00 is 196 + 7 * 256 = 1988. Values that are no date, such as day -128, load as they are.
TEST_F(DatosPrueba, DiaYMesConSignoYAnioLittleEndian)
{
    Bytes archivo(72, 0);
    archivo[66] = 0x80;
    archivo[67] = 0xFF;
    archivo[68] = 0xC4;
    archivo[69] = 0x07;
    Bytes otro = archivo;
    otro[66] = 0x1F;
    otro[67] = 0x7F;
    otro[68] = 0xFF;
    otro[69] = otro[70] = otro[71] = 0xFF;
    archivo.insert(archivo.end(), otro.begin(), otro.end());
    EscribirBytes(Datos(), archivo);
    AbrirArchivo();
    ASSERT_EQ(1, Regs);
    EXPECT_EQ(-128, Ficha[0].FDia);
    EXPECT_EQ(-1, Ficha[0].FMes);
    EXPECT_EQ(1988, Ficha[0].FAnio);
    EXPECT_EQ(31, Ficha[1].FDia);
    EXPECT_EQ(127, Ficha[1].FMes);
    EXPECT_EQ(-1, Ficha[1].FAnio);
}

// An empty table leaves a file of zero bytes, which loads with FichaActual 0, unlike a missing
// file. The successful save also removes the temporary copy.
TEST_F(DatosPrueba, TablaVaciaEscribeCeroBytesYBorraLaCopia)
{
    EscribirBytes(Datos(), Registros(3, 'a'));
    EscribirBytes(Copia(), Bytes(38, 0));
    Regs = -1;
    ASSERT_TRUE(GuardarDefinitivo());
    EXPECT_TRUE(Existe(Datos()));
    EXPECT_EQ(0u, LeerBytes(Datos()).size());
    EXPECT_FALSE(Existe(Copia()));
}

// The table holds 452 records, indexes 0 to 451. Of the 460 in the file the last 8 are left out
// after a warning, and a later save removes them from the disk too.
TEST_F(DatosPrueba, MasFichasQueLaTablaSeCortanYSeAvisa)
{
    Bytes archivo = Registros(460, 'a');
    EscribirBytes(Datos(), archivo);
    Caja caja;
    ResponderCaja(&caja, MBID_OK);
    AbrirArchivo();
    EXPECT_EQ(451, Regs);
    EXPECT_EQ(0, FichaActual);
    EXPECT_EQ(0, std::memcmp(&Ficha[451], archivo.data() + 451 * 72, 72));
    EXPECT_EQ("¡ATENCION!", caja.titulo);
    EXPECT_EQ(MB_OK | MB_ERROR, caja.estilo);
    EXPECT_NE(std::string::npos, caja.texto.find("452")) << caja.texto;
    ASSERT_TRUE(GuardarDefinitivo());
    EXPECT_EQ(Bytes(archivo.begin(), archivo.begin() + 452 * 72), LeerBytes(Datos()));
}

// The 40 bytes past record 452 are no whole record, so nothing counts as left out and no warning
// is due.
TEST_F(DatosPrueba, TablaLlenaConColaParcialSinAviso)
{
    Bytes archivo = Registros(453, 'a');
    archivo.resize(452 * 72 + 40);
    EscribirBytes(Datos(), archivo);
    AbrirArchivo();
    EXPECT_EQ(451, Regs);   // and no box: BajarVentanas finds none unexpected
}

TEST_F(DatosPrueba, DirectorioInaccesibleNoTieneArchivo)
{
    // A file of the same name in the current directory is not the one named.
    EscribirBytes(Datos(), Registros(2, 'a'));
    CopiarTexto(Path, sizeof Path, "\\no\\existe");
    AbrirArchivo();
    EXPECT_EQ(-1, Regs);
    EXPECT_EQ(-1, FichaActual);
}

TEST_F(DatosPrueba, GuardadoFallidoDejaLaCopia)
{
    Bytes viejo = Registros(2, 'v'), copia(38 + 72, 'c'), nuevo = Registros(3, 'n');
    for (const auto& c : FallasDeEscritura) {
        EscribirBytes(Datos(), viejo);
        EscribirBytes(Copia(), copia);
        std::memcpy(Ficha, nuevo.data(), nuevo.size());
        Regs = 2;
        FallarProximas(c.falla, 1);
        EXPECT_FALSE(GuardarDefinitivo()) << c.falla;
        // When flushing the directory fails, the rename has already happened: the file is new, yet
        // the save reports failure and keeps the copy.
        EXPECT_EQ(c.nuevoEnSuLugar ? nuevo : viejo, LeerBytes(Datos())) << c.falla;
        EXPECT_EQ(copia, LeerBytes(Copia())) << c.falla;
        EXPECT_EQ(std::set<std::string>({"Festin.AGD", "Festin.TMP"}), Archivos()) << c.falla;
        EXPECT_EQ(fs::path(dir), fs::current_path()) << c.falla;   // the temporary directory
    }
    ASSERT_TRUE(GuardarDefinitivo());
    EXPECT_EQ(nuevo, LeerBytes(Datos()));
    EXPECT_FALSE(Existe(Copia()));
}

TEST_F(DatosPrueba, UnArchivoQueEsEnlaceSeGuardaEnSuDestino)
{
    fs::create_directory(dir + "/real");
    EscribirBytes(dir + "/real/agenda.agd", Registros(2, 'v'));
    fs::permissions(dir + "/real/agenda.agd", fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("real/agenda.agd", Datos());
    AbrirArchivo();
    ASSERT_EQ(1, Regs);
    Bytes nuevo = Registros(3, 'n');
    std::memcpy(Ficha, nuevo.data(), nuevo.size());
    Regs = 2;
    ASSERT_TRUE(GuardarDefinitivo());
    // Renaming a new file over the link itself would leave a regular file here and the old records
    // in real/agenda.agd.
    EXPECT_TRUE(fs::is_symlink(Datos()));
    EXPECT_EQ(nuevo, LeerBytes(dir + "/real/agenda.agd"));
    EXPECT_EQ(fs::perms::owner_read | fs::perms::owner_write,
              fs::status(dir + "/real/agenda.agd").permissions() & fs::perms::all);
    EXPECT_EQ(std::set<std::string>({"Festin.AGD", "real"}), Archivos());
    AbrirArchivo();
    EXPECT_EQ(2, Regs);
}

// The relative Path is resolved from the current directory. Had the failed save stayed inside
// DATOS, the retry would look for DATOS/DATOS and fail.
TEST_F(DatosPrueba, GuardadoEnDirectorioRelativoSePuedeReintentar)
{
    fs::create_directory(dir + "/DATOS");
    CopiarTexto(Path, sizeof Path, "DATOS");
    Bytes nuevo = Registros(1, 'n');
    std::memcpy(Ficha, nuevo.data(), nuevo.size());
    Regs = 0;
    FallarProximas(FALLA_ESCRIBIR, 1);
    EXPECT_FALSE(GuardarDefinitivo());
    ASSERT_TRUE(GuardarDefinitivo());
    EXPECT_EQ(nuevo, LeerBytes(dir + "/DATOS/Festin.AGD"));
    EXPECT_FALSE(Existe(dir + "/DATOS/Festin.AGD.nuevo"));
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The temporary copy: its bytes, a copy that cannot be written, and the
// start-up check with its answers and the damaged copies it must survive.
#include "comun/cadenas.h"
#include "platform/auto/pmauto.h"
#include "platform/os/os.h"
#include "shell/ventana.h"
#include "store/ficha.h"
#include "store/nombres.h"
#include "store/temporal.h"
#include "tests/apoyo_ventanas.h"
#include "tests/fallas_os.h"
#include "tests/store_prueba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

const std::vector<tFicha> Dos = {Persona("Ana", "Gómez", 3, 1, 1970), Persona("Luis", "Peña", 9, 7, 1985)};

// The bytes of a copy as the program writes it: the two whole name fields,
// then the records.
Bytes BytesDeCopia(const char (&nomb)[33], const char (&ext)[5], const Bytes& registros)
{
    Bytes r(38 + registros.size());
    std::memcpy(r.data(), nomb, 33);
    std::memcpy(r.data() + 33, ext, 5);
    std::copy(registros.begin(), registros.end(), r.begin() + 38);
    return r;
}

const std::string PrimeraParte =
    "La última ejecución de \"Festin\" no finalizó adecuadamente y posiblemente hayan quedado sin "
    "guardar algunas modificaciones en el fichero ";
const std::string UltimaParte =
    " (debidas a Ediciones, Nuevas fichas o fichas Borradas)\n\n¿Desea seguir editando este archivo?\n\n"
    "(Si no continúa editando, perderá las modificaciones definitivamente)";

class CopiaPrueba : public PruebaAlmacen {};

} // namespace

TEST_F(CopiaPrueba, CamposDeNombreEnterosYLuegoLasFichas)
{
    // The bytes after each name's NUL are written as the fields hold them.
    std::memset(NombArch, 'x', sizeof NombArch);
    std::memcpy(NombArch, "AGENDA", 7);
    std::memcpy(Extension, ".AGD", 5);
    CargarTabla(Dos);
    ASSERT_TRUE(GuardarTemp());
    EXPECT_EQ(BytesDeCopia(NombArch, Extension, Imagen(Dos)), LeerBytes(Copia()));

    CargarTabla({});
    ASSERT_TRUE(GuardarTemp());
    EXPECT_EQ(38u, LeerBytes(Copia()).size());
    EXPECT_EQ(0, Modificado);
}

TEST_F(CopiaPrueba, CopiaQueNoSeEscribeSeAvisaYLaAnteriorQuedaEntera)
{
    const Bytes anterior = BytesDeCopia(NombArch, Extension, Imagen({Dos[0]}));
    for (const auto& c : FallasDeEscritura) {
        EscribirBytes(Copia(), anterior);
        CargarTabla(Dos);
        Caja caja;
        ResponderCaja(&caja, MBID_OK);
        FallarProximas(c.falla, 1);
        EXPECT_FALSE(GuardarTemp()) << c.falla;
        EXPECT_TRUE(caja.vista) << c.falla;
        EXPECT_EQ("¡ATENCION!", caja.titulo);
        EXPECT_EQ(MB_OK | MB_ERROR, caja.estilo);
        EXPECT_NE(std::string::npos, caja.texto.find("copia")) << caja.texto;
        EXPECT_EQ(c.nuevoEnSuLugar ? BytesDeCopia(NombArch, Extension, Imagen(Dos)) : anterior, LeerBytes(Copia()))
            << c.falla;
        EXPECT_EQ(std::set<std::string>({"Festin.TMP"}), Archivos()) << c.falla;
        EXPECT_EQ(1, Regs);
        EXPECT_EQ(0, std::memcmp(Ficha, Imagen(Dos).data(), 2 * 72));
    }
}

TEST_F(CopiaPrueba, SinCopiaNoHayPregunta)
{
    CargarTabla(Dos);
    RevisarTmp();
    EXPECT_EQ(1, Regs);
    EXPECT_EQ(0, Modificado);
}

TEST_F(CopiaPrueba, SiTomaLasFichasYElNombreDeLaCopia)
{
    char nomb[33] = "AGENDA", ext[5] = ".AGD";
    EscribirBytes(Copia(), BytesDeCopia(nomb, ext, Imagen(Dos)));
    CargarTabla({Persona("Otro", "Más", 1, 1, 1900)});
    CopiarTexto(Path, sizeof Path, "\\datos\\de\\esta\\vez");
    Caja caja;
    ResponderCaja(&caja, MBID_YES);
    RevisarTmp();
    EXPECT_EQ(PrimeraParte + "AGENDA.AGD" + UltimaParte, caja.texto);
    EXPECT_EQ("¡ATENCION!", caja.titulo);
    EXPECT_EQ(MB_YESNO | MB_WARNING, caja.estilo);
    EXPECT_EQ(1, Regs);
    EXPECT_EQ(0, std::memcmp(Ficha, Imagen(Dos).data(), 2 * 72));
    EXPECT_EQ(0, FichaActual);
    EXPECT_EQ(1, Modificado);
    EXPECT_STREQ("AGENDA", NombArch);
    EXPECT_STREQ(".AGD", Extension);
    EXPECT_STREQ("\\datos\\de\\esta\\vez", Path);   // the directory is this start's
    EXPECT_EQ("Zevizovozi - *AGENDA.AGD", PmAutoTitulo(hwndFrame));
    // Kept until the records are saved or given up: a crash now loses nothing.
    EXPECT_EQ(BytesDeCopia(nomb, ext, Imagen(Dos)), LeerBytes(Copia()));
}

TEST_F(CopiaPrueba, NoConservaLaTablaYBorraLaCopia)
{
    char nomb[33] = "AGENDA", ext[5] = ".AGD";
    EscribirBytes(Copia(), BytesDeCopia(nomb, ext, Imagen(Dos)));
    CargarTabla({Persona("Otro", "Más", 1, 1, 1900)});
    Caja caja;
    ResponderCaja(&caja, MBID_NO);
    RevisarTmp();
    EXPECT_TRUE(caja.vista);
    EXPECT_EQ(0, Regs);
    EXPECT_STREQ("Otro", Ficha[0].Nom);
    EXPECT_EQ(0, Modificado);
    EXPECT_STREQ("Festin", NombArch);
    EXPECT_FALSE(Existe(Copia()));
}

TEST_F(CopiaPrueba, CopiasRecuperadasDeTodaForma)
{
    char agenda[33] = "AGENDA", agd[5] = ".AGD";
    char sinFin[33], extSinFin[5];
    std::memset(sinFin, 'A', sizeof sinFin);
    std::memset(extSinFin, 'B', sizeof extSinFin);
    Bytes muchos = Imagen(std::vector<tFicha>(455, Persona("Eva", "Sol", 2, 2, 1999)));
    const struct {
        const char* caso;
        Bytes copia;
        int regs;
        const char* nombre;
        const char* extension;
        bool avisoDeMas;
    } casos[] = {
        {"empty", BytesDeCopia(agenda, agd, {}), -1, "AGENDA", ".AGD", false},
        {"names without NUL", BytesDeCopia(sinFin, extSinFin, Imagen(Dos)), 1, "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA",
         "BBBB", false},
        {"more than the table", BytesDeCopia(agenda, agd, muchos), 451, "AGENDA", ".AGD", true},
    };
    for (const auto& c : casos) {
        EscribirBytes(Copia(), c.copia);
        CargarTabla(Dos);
        Modificado = 0;
        Caja caja, aviso;
        ResponderCaja(&caja, MBID_YES);
        if (c.avisoDeMas)
            ResponderCaja(&aviso, MBID_OK);
        RevisarTmp();
        EXPECT_EQ(PrimeraParte + c.nombre + c.extension + UltimaParte, caja.texto) << c.caso;
        EXPECT_EQ(c.regs, Regs) << c.caso;
        EXPECT_EQ(0, FichaActual) << c.caso;
        EXPECT_EQ(1, Modificado) << c.caso;
        EXPECT_STREQ(c.nombre, NombArch) << c.caso;
        EXPECT_STREQ(c.extension, Extension) << c.caso;
        EXPECT_EQ(c.avisoDeMas, aviso.vista) << c.caso;
        if (c.avisoDeMas) {
            EXPECT_NE(std::string::npos, aviso.texto.find("452")) << aviso.texto;
        }
        EXPECT_EQ(c.copia, LeerBytes(Copia())) << c.caso;
        EXPECT_EQ(0, PmAutoPasosPendientes()) << c.caso;
    }
}

TEST_F(CopiaPrueba, CopiaDeLargoImposibleSeApartaSinOfrecerla)
{
    char nomb[33] = "AGENDA", ext[5] = ".AGD";
    Bytes parcial = BytesDeCopia(nomb, ext, Imagen(Dos));
    parcial.resize(38 + 72 + 10);
    const Bytes casos[] = {{}, Bytes(20, 'A'), Bytes(37, 'A'), parcial, Bytes(38 + 71, 'B')};
    for (const Bytes& copia : casos) {
        EscribirBytes(Copia(), copia);
        CargarTabla(Dos);
        Modificado = 0;
        Caja caja;
        ResponderCaja(&caja, MBID_OK);
        RevisarTmp();
        EXPECT_EQ("¡ATENCION!", caja.titulo) << copia.size();
        EXPECT_EQ(MB_OK | MB_ERROR, caja.estilo);
        EXPECT_NE(std::string::npos, caja.texto.find("dañada y no se puede recuperar")) << caja.texto;
        EXPECT_NE(std::string::npos, caja.texto.find("Festin.TMP.dañada")) << caja.texto;
        EXPECT_EQ(1, Regs) << copia.size();   // the data file's table
        EXPECT_EQ(0, std::memcmp(Ficha, Imagen(Dos).data(), 2 * 72));
        EXPECT_EQ(0, Modificado);
        EXPECT_STREQ("Festin", NombArch);
        EXPECT_FALSE(Existe(Copia())) << copia.size();
        EXPECT_EQ(copia, LeerBytes(dir + "/Festin.TMP.dañada")) << copia.size();
    }

    // Where it cannot be set aside it stays, and the box says so.
    EscribirBytes(Copia(), parcial);
    Caja caja;
    ResponderCaja(&caja, MBID_OK);
    FallarProximas(FALLA_RENOMBRAR, 1);
    RevisarTmp();
    EXPECT_NE(std::string::npos, caja.texto.find("Quedó como está")) << caja.texto;
    EXPECT_EQ(parcial, LeerBytes(Copia()));
}

TEST_F(CopiaPrueba, SoloSeBorraEnElDirectorioTemporal)
{
    EscribirBytes(Copia(), Bytes(38, 0));
    BorrarTemp();
    EXPECT_FALSE(Existe(Copia()));
    BorrarTemp();   // nothing there: no effect

    EscribirBytes(Copia(), Bytes(38, 0));
    CopiarTexto(PathTemporal, sizeof PathTemporal, "\\no\\existe");
    BorrarTemp();   // the copy of the current directory is not ours
    EXPECT_TRUE(Existe(Copia()));
}

// The copy of an editor that is still running (it holds the copy's lock) is
// its own: a start does not offer it, and another window neither writes nor
// deletes it; once that editor is gone, the copy is a trace like any other.
TEST_F(CopiaPrueba, LaCopiaDeOtroEditorVivoNoSeToca)
{
    char nomb[33] = "Festin", ext[5] = ".AGD";
    const Bytes suya = BytesDeCopia(nomb, ext, Imagen(Dos)), nuevoSuyo = {1, 2, 3};
    EscribirBytes(Copia(), suya);
    EscribirBytes(Copia() + ".nuevo", nuevoSuyo);   // being written now
    OsEstadoBloqueo estado;
    EntrarDirectorioTemporal();
    OsBloqueo* otroEditor = TomarBloqueo("Festin.TMP", &estado);
    ASSERT_NE(nullptr, otroEditor);

    RevisarTmp();   // a box would be unexpected
    EXPECT_EQ(suya, LeerBytes(Copia()));
    EXPECT_EQ(nuevoSuyo, LeerBytes(Copia() + ".nuevo"));

    CargarTabla({Dos[0]});
    Caja aviso;
    ResponderCaja(&aviso, MBID_OK);
    EXPECT_FALSE(GuardarTemp());
    EXPECT_NE(std::string::npos, aviso.texto.find("Otra ventana de Festin")) << aviso.texto;
    BorrarTemp();
    EXPECT_EQ(suya, LeerBytes(Copia()));
    EXPECT_EQ(nuevoSuyo, LeerBytes(Copia() + ".nuevo"));

    OsSoltarBloqueo(otroEditor);   // as when it dies
    Caja pregunta;
    ResponderCaja(&pregunta, MBID_NO);
    RevisarTmp();
    EXPECT_TRUE(pregunta.vista);
    EXPECT_FALSE(Existe(Copia()));
}

// A crash while the copy was written leaves its new file; the next start
// that opens the main window deletes it, whether or not a copy is there.
TEST_F(CopiaPrueba, ElNuevoQueDejoUnaCaidaSeBorraAlArrancar)
{
    for (bool hayCopia : {false, true}) {
        EscribirBytes(Copia() + ".nuevo", Bytes(38 + 36, 7));
        Caja pregunta;
        if (hayCopia) {
            EscribirBytes(Copia(), Bytes(38, 0));
            ResponderCaja(&pregunta, MBID_YES);
        }
        RevisarTmp();
        EXPECT_EQ(hayCopia, pregunta.vista);
        EXPECT_FALSE(Existe(Copia() + ".nuevo")) << hayCopia;
        EXPECT_EQ(hayCopia ? std::set<std::string>{"Festin.TMP"} : std::set<std::string>{}, Archivos());
    }
}

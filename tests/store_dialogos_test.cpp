// SPDX-License-Identifier: GPL-3.0-or-later
// Open, Save As and the save-changes prompt, answered through the window
// layer's automation: what each answer does to the data file, the name, the
// unsaved mark and the temporary copy.
#include "comun/cadenas.h"
#include "platform/auto/pmauto.h"
#include "platform/os/os.h"
#include "shell/ventana.h"
#include "store/dialogos.h"
#include "store/ficha.h"
#include "store/nombres.h"
#include "store/temporal.h"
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

// What a file dialog showed, copied out while it was open because the window is gone when the test
// checks it. visto stays false if no dialog appeared.
struct DialogoVisto {
    std::string titulo, boton, directorio, filtro;
    bool visto = false;
};

// The next file dialog is read into *visto and answered with a host path, or
// cancelled when ruta is empty.
void ResponderArchivo(DialogoVisto* visto, const std::string& ruta)
{
    // The step runs later, when the dialog opens, so ruta is captured by value but visto only as a
    // pointer: the caller's struct must outlive the dialog.
    PmAutoCuandoAbra([visto, ruta](HWND dlg) {
        visto->visto = true;
        visto->titulo = PmAutoArchivoTitulo(dlg);
        visto->boton = PmAutoArchivoBoton(dlg);
        visto->directorio = PmAutoArchivoDirectorio(dlg);
        visto->filtro = PmAutoArchivoFiltro(dlg);
        PmAutoResponderArchivo(dlg, ruta.empty() ? nullptr : ruta.c_str());
    });
}

const std::vector<tFicha> Viejas = {Persona("Ana", "Gómez", 3, 1, 1970)};
// Shares its first record with Viejas and adds a second, so the two images differ in length, 72
// against 144 bytes, and a file tells at once which table was written to it.
const std::vector<tFicha> Nuevas = {Persona("Ana", "Gómez", 3, 1, 1970), Persona("Luis", "Peña", 9, 7, 1985)};
const std::string Pregunta =
    "Usted ha realizado modificaciones\ndespués de la última vez que\nguardó el archivo.\n\n"
    "¿Desea guardarlo ahora?";

// A run with unsaved changes: the data file holds the old records, the table
// and the temporary copy the new ones.
class GuardarPrueba : public PruebaAlmacen {
protected:
    // The temporary copy exactly as SetUp left it, for checking that a refused or failed command
    // did not touch it, and for putting it back between cases.
    Bytes copia;
    void SetUp() override
    {
        PruebaAlmacen::SetUp();
        EscribirBytes(Datos(), Imagen(Viejas));
        CargarTabla(Nuevas);
        Modificado = 1;
        ASSERT_TRUE(GuardarTemp());
        copia = LeerBytes(Copia());
    }
    // Gives the table the name that the save path treats as no name at all, so that answering Yes
    // leads to Save As instead of writing the data file.
    void Anonimo() { CopiarTexto(NombArch, sizeof NombArch, "Anonimo"); }
};

} // namespace

TEST_F(GuardarPrueba, SinCambiosNoHayPregunta)
{
    // The table still differs from the data file, so this shows that the mark alone decides
    // whether to ask, not a comparison of contents.
    Modificado = 0;
    EXPECT_EQ(1, DeseaGuardarCambios());   // a box would be unexpected
    EXPECT_EQ(copia, LeerBytes(Copia()));
    EXPECT_EQ(Imagen(Viejas), LeerBytes(Datos()));
}

TEST_F(GuardarPrueba, LasTresRespuestasDeLaPregunta)
{
    // seguir is the value returned: 0 stops the command that asked, 1 lets it go on. No drops the
    // copy along with the changes, while Cancel keeps both.
    const struct {
        ULONG respuesta;
        char seguir;
        bool escrito, copiaQueda;
    } casos[] = {
        {MBID_CANCEL, 0, false, true},
        {MBID_NO, 1, false, false},
        {MBID_YES, 1, true, false},
    };
    for (const auto& c : casos) {
        // Each answer starts from the same disk, because No deletes the copy and Yes both deletes
        // it and rewrites the data file.
        EscribirBytes(Datos(), Imagen(Viejas));
        EscribirBytes(Copia(), copia);
        Modificado = 1;
        Caja caja;
        ResponderCaja(&caja, c.respuesta);
        EXPECT_EQ(c.seguir, DeseaGuardarCambios()) << c.respuesta;
        EXPECT_EQ(Pregunta, caja.texto);
        EXPECT_EQ("¡ATENCION!", caja.titulo);
        EXPECT_EQ(MB_YESNOCANCEL | MB_QUERY, caja.estilo);
        EXPECT_EQ(c.escrito ? Imagen(Nuevas) : Imagen(Viejas), LeerBytes(Datos())) << c.respuesta;
        EXPECT_EQ(c.copiaQueda, Existe(Copia())) << c.respuesta;
        EXPECT_EQ(1, Modificado) << c.respuesta;   // the caller decides
        EXPECT_EQ(1, Regs);
    }
}

TEST_F(GuardarPrueba, SiConGuardadoFallidoDetieneElComando)
{
    // Answers are used in the order they are queued: the question comes first, then the error box
    // raised by the failed save.
    Caja pregunta, error;
    ResponderCaja(&pregunta, MBID_YES);
    ResponderCaja(&error, MBID_OK);
    // Only the next write fails. The old data file must survive it whole, and the copy must stay
    // because it is then the only place on disk with the new records.
    FallarProximas(FALLA_ESCRIBIR, 1);
    EXPECT_EQ(0, DeseaGuardarCambios());
    EXPECT_EQ("¡ATENCION!", error.titulo);
    EXPECT_EQ(MB_OK | MB_ERROR, error.estilo);
    EXPECT_NE(std::string::npos, error.texto.find("Festin.AGD")) << error.texto;
    EXPECT_EQ(Imagen(Viejas), LeerBytes(Datos()));
    EXPECT_EQ(copia, LeerBytes(Copia()));
    EXPECT_EQ(1, Modificado);
}

TEST_F(GuardarPrueba, SiSinNombrePideUno)
{
    Anonimo();
    Caja pregunta;
    DialogoVisto visto;
    ResponderCaja(&pregunta, MBID_YES);
    // The chosen name has no extension, so the file is written as cumples.AGD and Extension
    // becomes ".AGD".
    ResponderArchivo(&visto, dir + "/cumples");
    EXPECT_EQ(1, DeseaGuardarCambios());
    EXPECT_EQ("Guardar Como...", visto.titulo);
    EXPECT_EQ(Imagen(Nuevas), LeerBytes(dir + "/cumples.AGD"));
    EXPECT_STREQ("cumples", NombArch);
    EXPECT_STREQ(".AGD", Extension);
    // Unlike a Yes on a named file, which leaves the mark for the caller, going through Save As
    // clears it.
    EXPECT_EQ(0, Modificado);
    EXPECT_FALSE(Existe(Copia()));
    EXPECT_EQ("Zevizovozi - cumples.AGD", PmAutoTitulo(hwndFrame));
}

TEST_F(GuardarPrueba, SiYGuardarComoCanceladoSigueYConservaLaCopia)
{
    Anonimo();
    Caja pregunta;
    DialogoVisto visto;
    ResponderCaja(&pregunta, MBID_YES);
    ResponderArchivo(&visto, "");
    // Backing out of the name dialog does not stop the command as a failed write does: it returns
    // 1. The changes stay marked and remain in the temporary copy.
    EXPECT_EQ(1, DeseaGuardarCambios());
    EXPECT_TRUE(visto.visto);
    EXPECT_EQ(copia, LeerBytes(Copia()));
    EXPECT_EQ(std::set<std::string>({"Festin.AGD", "Festin.TMP"}), Archivos());
    EXPECT_EQ(1, Modificado);
    EXPECT_STREQ("Anonimo", NombArch);
}

TEST_F(GuardarPrueba, GuardarComoNombraElArchivo)
{
    fs::create_directory(dir + "/otra");
    // Path holds no drive, so the two characters of "C:" are cut off here and Drive is checked on
    // its own below.
    const std::string otra = FormaUnidad(dir + "/otra").substr(2);
    // A name with no dot gets .AGD, but a trailing dot counts as an extension already given:
    // "nota." stays "nota.". NombArch is kept in code page 850, where ñ is the byte A4, while the
    // host file name and the window title are UTF-8.
    const struct {
        const char* elegido;   // in dir/otra
        const char* archivo;
        const char* nombre;
        const char* extension;
    } casos[] = {
        {"nuevo", "nuevo.AGD", "nuevo", ".AGD"},
        {"nota.", "nota.", "nota", "."},
        {"lista.txt", "lista.txt", "lista", ".txt"},
        {"Cumpleaños.agd", "Cumpleaños.agd", "Cumplea\xA4os", ".agd"},
    };
    for (const auto& c : casos) {
        DialogoVisto visto;
        ResponderArchivo(&visto, dir + "/otra/" + c.elegido);
        Modificado = 1;
        // Starts with the opposite of the expected result, so the check below proves that the
        // function sets it on success too.
        bool cancelado = true;
        EXPECT_TRUE(DialogoGuardarComo(&cancelado)) << c.elegido;
        EXPECT_FALSE(cancelado);
        EXPECT_EQ(Imagen(Nuevas), LeerBytes(dir + "/otra/" + c.archivo)) << c.elegido;
        EXPECT_STREQ("C:", Drive);
        EXPECT_EQ(otra, Path);
        EXPECT_STREQ(c.nombre, NombArch);
        EXPECT_STREQ(c.extension, Extension);
        EXPECT_EQ(0, Modificado);
        EXPECT_EQ(std::string("Zevizovozi - ") + c.archivo, PmAutoTitulo(hwndFrame));
        EXPECT_EQ("Guardar Como...", visto.titulo);
        EXPECT_EQ("Guardar", visto.boton);
        EXPECT_NE(std::string::npos, visto.filtro.find("*.AGD")) << visto.filtro;
    }
    EXPECT_EQ(std::set<std::string>({"Festin.AGD", "otra"}), Archivos());   // the copy went with the first save
}

TEST_F(GuardarPrueba, GuardarComoEmpiezaEnElDirectorioDeDatos)
{
    fs::create_directory(dir + "/datos");
    // Only Path is changed, skipping the "C:" of the drive form, so the dialog can show this
    // directory only by taking it from the data file's location.
    CopiarTexto(Path, sizeof Path, FormaUnidad(dir + "/datos").c_str() + 2);
    DialogoVisto visto;
    ResponderArchivo(&visto, "");
    bool cancelado = false;
    EXPECT_FALSE(DialogoGuardarComo(&cancelado));
    EXPECT_TRUE(cancelado);
    EXPECT_EQ(fs::path(dir + "/datos"), fs::path(visto.directorio));
}

TEST_F(GuardarPrueba, AbrirEmpiezaEnElDirectorioDelArchivoDeDatos)
{
    fs::create_directory(dir + "/datos");
    CopiarTexto(Path, sizeof Path, FormaUnidad(dir + "/datos").c_str() + 2);
    ASSERT_TRUE(GuardarTemp());   // the temporary directory is the current one now
    DialogoVisto visto;
    ResponderArchivo(&visto, "");
    DialogoAbrir();
    EXPECT_EQ(fs::path(dir + "/datos"), fs::path(visto.directorio));
}

TEST_F(GuardarPrueba, GuardarComoRehusaUnNombreQueNoCabe)
{
    DialogoVisto visto;
    Caja aviso;
    // A base name of 33 letters is more than the name field takes; it must be refused before
    // anything on disk or in the name changes.
    ResponderArchivo(&visto, dir + "/" + std::string(33, 'n') + ".AGD");
    ResponderCaja(&aviso, MBID_OK);
    bool cancelado = false;
    EXPECT_FALSE(DialogoGuardarComo(&cancelado));
    // A refused name is reported like a cancelled dialog, although the user did choose a file; a
    // write that fails gives false instead.
    EXPECT_TRUE(cancelado);
    EXPECT_EQ("¡ATENCION!", aviso.titulo);
    EXPECT_EQ(MB_OK | MB_ERROR, aviso.estilo);
    EXPECT_NE(std::string::npos, aviso.texto.find("demasiado largo")) << aviso.texto;
    EXPECT_STREQ("Festin", NombArch);
    EXPECT_STREQ(".AGD", Extension);
    EXPECT_EQ(1, Modificado);
    EXPECT_EQ(std::set<std::string>({"Festin.AGD", "Festin.TMP"}), Archivos());
}

TEST_F(GuardarPrueba, GuardarComoFallidoConservaNombreYMarca)
{
    // Copied into a string now, since Path is a global buffer that a save under another directory
    // would overwrite.
    const std::string pathViejo = Path;
    fs::create_directory(dir + "/otra");
    // Only a table with changes is told that they are still unsaved.
    for (char modificado : {1, 0}) {
        Modificado = modificado;
        DialogoVisto visto;
        Caja error;
        ResponderArchivo(&visto, dir + "/otra/nuevo.AGD");
        ResponderCaja(&error, MBID_OK);
        FallarProximas(FALLA_ABRIR_ESCRITURA, 1);
        bool cancelado = true;
        EXPECT_FALSE(DialogoGuardarComo(&cancelado));
        // False together with a failed return means the save was tried and did not work, so the
        // caller can tell this from a cancelled dialog.
        EXPECT_FALSE(cancelado);
        EXPECT_NE(std::string::npos, error.texto.find("No se pudo guardar el archivo nuevo.AGD")) << error.texto;
        EXPECT_EQ(modificado == 1, error.texto.find("siguen sin guardar") != std::string::npos) << error.texto;
        EXPECT_EQ(pathViejo, Path);
        EXPECT_STREQ("Festin", NombArch);
        EXPECT_STREQ(".AGD", Extension);
        EXPECT_EQ(modificado, Modificado);
        EXPECT_EQ(copia, LeerBytes(Copia()));
        // The message is evaluated only when the check fails, and then the directory has an entry,
        // so dereferencing the iterator is valid.
        EXPECT_TRUE(fs::is_empty(dir + "/otra")) << fs::directory_iterator(dir + "/otra")->path();
    }
}

TEST_F(GuardarPrueba, AbrirCargaElArchivoSinEscribirCopia)
{
    // The copy made by SetUp goes first; otherwise the last check could not tell whether opening
    // had written one.
    BorrarTemp();
    fs::create_directory(dir + "/otra");
    EscribirBytes(dir + "/otra/lista.txt", Imagen(Nuevas));
    CargarTabla(Viejas);
    DialogoVisto visto;
    ResponderArchivo(&visto, dir + "/otra/lista.txt");
    DialogoAbrir();
    EXPECT_EQ("Abrir Archivo...", visto.titulo);
    EXPECT_EQ("Abrir", visto.boton);
    // Regs is the index of the last record, not a count: 1 means two records, and -1 an empty
    // table.
    EXPECT_EQ(1, Regs);
    EXPECT_EQ(0, FichaActual);
    EXPECT_EQ(0, std::memcmp(Ficha, Imagen(Nuevas).data(), 2 * 72));
    EXPECT_EQ(FormaUnidad(dir + "/otra").substr(2), Path);
    EXPECT_STREQ("lista", NombArch);
    EXPECT_STREQ(".txt", Extension);
    EXPECT_EQ(0, Modificado);
    EXPECT_EQ("Zevizovozi - lista.txt", PmAutoTitulo(hwndFrame));
    EXPECT_FALSE(Existe(Copia()));
}

TEST_F(GuardarPrueba, AbrirCanceladoODeUnArchivoQueFalta)
{
    DialogoVisto visto;
    ResponderArchivo(&visto, "");
    DialogoAbrir();
    EXPECT_TRUE(visto.visto);
    EXPECT_EQ(1, Regs);
    EXPECT_EQ(1, Modificado);
    EXPECT_STREQ("Festin", NombArch);

    // A missing file is not an error here: no box is expected, the table becomes empty, the name
    // is taken over and the mark is cleared.
    ResponderArchivo(&visto, dir + "/falta.AGD");
    DialogoAbrir();
    EXPECT_EQ(-1, Regs);
    EXPECT_EQ(-1, FichaActual);
    EXPECT_STREQ("falta", NombArch);
    EXPECT_EQ(0, Modificado);
}

// The temporary copy is never the data file, whatever name leads to it: Save
// As and Open refuse it and keep the file and the copy they had.
TEST_F(GuardarPrueba, LaCopiaNoEsArchivoDeDatosConNingunNombre)
{
    // The link's own name looks like an ordinary data file, so comparing names is not enough to
    // catch it; the refusal has to follow the link to Festin.TMP.
    fs::create_symlink("Festin.TMP", dir + "/enlace.agd");
    for (const std::string& nombre : {std::string("Festin.TMP"), std::string("enlace.agd")}) {
        DialogoVisto visto;
        Caja aviso;
        ResponderArchivo(&visto, dir + "/" + nombre);
        ResponderCaja(&aviso, MBID_OK);
        EXPECT_FALSE(DialogoGuardarComo());
        EXPECT_NE(std::string::npos, aviso.texto.find("no puede ser también el archivo de datos")) << nombre;

        // A fresh box, because aviso is already filled in by Save As and could not show that Open
        // warned as well.
        Caja otro;
        ResponderArchivo(&visto, dir + "/" + nombre);
        ResponderCaja(&otro, MBID_OK);
        DialogoAbrir();
        EXPECT_TRUE(otro.vista) << nombre;
        EXPECT_STREQ("Festin", NombArch);
        EXPECT_EQ(1, Modificado);
        EXPECT_EQ(copia, LeerBytes(Copia())) << nombre;
        EXPECT_EQ(Imagen(Viejas), LeerBytes(Datos())) << nombre;
        // No queued answer is left over, so both dialogs and both warnings really appeared.
        EXPECT_EQ(0, PmAutoPasosPendientes());
    }
}

// A file another editor holds: Save As does not write over it, Open offers it
// read-only (Yes) or keeps the file shown (No).
TEST_F(GuardarPrueba, UnArchivoQueOtroEditaNoSePisa)
{
    EscribirBytes(dir + "/otro.agd", Imagen(Viejas));
    // The lock below is taken by a bare file name, so the data directory has to be the current one
    // first.
    EntrarDirectorioDatos();
    OsEstadoBloqueo estado;
    // This lock plays the other editor. It is held until the end of the test so that Save As and
    // both tries of Open meet it.
    OsBloqueo* otroEditor = TomarBloqueo("otro.agd", &estado);
    ASSERT_NE(nullptr, otroEditor);

    DialogoVisto visto;
    Caja aviso;
    ResponderArchivo(&visto, dir + "/otro.agd");
    ResponderCaja(&aviso, MBID_OK);
    EXPECT_FALSE(DialogoGuardarComo());
    EXPECT_NE(std::string::npos, aviso.texto.find("abierto en otra ventana")) << aviso.texto;
    EXPECT_EQ(Imagen(Viejas), LeerBytes(dir + "/otro.agd"));
    EXPECT_STREQ("Festin", NombArch);
    EXPECT_EQ(1, Modificado);

    Modificado = 0;
    // No goes first because it must leave Festin shown; after Yes the name is already "otro" and
    // the table read-only, which the checks after the loop rely on.
    for (ULONG respuesta : {MBID_NO, MBID_YES}) {
        Caja pregunta;
        ResponderArchivo(&visto, dir + "/otro.agd");
        ResponderCaja(&pregunta, respuesta);
        DialogoAbrir();
        EXPECT_NE(std::string::npos, pregunta.texto.find("¿Desea abrirlo solo para consulta?")) << pregunta.texto;
        EXPECT_STREQ(respuesta == MBID_YES ? "otro" : "Festin", NombArch);
        EXPECT_EQ(respuesta == MBID_YES ? 1 : 0, SoloLectura);
    }
    EXPECT_EQ("Zevizovozi - otro.agd (solo consulta)", PmAutoTitulo(hwndFrame));
    EXPECT_EQ(0, std::memcmp(Ficha, Imagen(Viejas).data(), Viejas.size() * 72));
    OsSoltarBloqueo(otroEditor);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: the number of a /P switch, and the switch table applied
// argument by argument, seen through the windows each run shows and the flags
// it leaves for the main window.
#include "platform/auto/pmauto.h"
#include "shell/arranque.h"
#include "shell/ventana.h"
#include "store/ficha.h"
#include "store/nombres.h"
#include "tests/apoyo_ventanas.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

TEST(NroArg, LeeElNumeroComoAtoiSinDesbordar)
{
    struct Caso {
        std::string arg;
        int valor;
    };
    const std::string largo = "/P:" + std::string(300, '0') + "7";
    const Caso casos[] = {
        {"/P:30", 30},  {"/P30", 30},   {"-p:180", 180}, {"/P", 0},          {"/P:", 0},
        {"/P:x", 0},    {"/P:12abc", 12}, {"/P:+7", 7},  {"/P:-3", -3},      {"/P: 5", 5},
        {largo, 7},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(NroArg(c.arg.c_str()), c.valor) << c.arg;
    // Numbers too large for an int stay out of range instead of wrapping.
    EXPECT_GT(NroArg("/P:99999999999999999999"), 180);
    EXPECT_GT(NroArg("/P:4294967297"), 180);
    EXPECT_LT(NroArg("/P:-4294967297"), 1);
}

namespace {

// Closes each window it is given and keeps its title: message boxes with
// their OK button, report windows with ~Cerrar.
void AnotarYCerrar(std::vector<std::string>* vistos, int veces)
{
    for (int i = 0; i < veces; i++)
        PmAutoCuandoAbra([vistos](HWND h) {
            std::string titulo = PmAutoTitulo(h);
            vistos->push_back(titulo);
            if (titulo == "Ayuda de Parámetros" || titulo == "¡ATENCION!")
                PmAutoResponderCaja(h, MBID_OK);
            else
                PmAutoPresionar(h, DID_OK);
        });
}

struct Corrida {
    std::vector<std::string> args;
    std::vector<std::string> ventanas;  // titles, in the order they appeared
    char andarIngreso;
    char cerrarFestinDlg;
};

// Shows a case as its command line.
void PrintTo(const Corrida& c, std::ostream* os)
{
    for (const std::string& a : c.args)
        *os << a << ' ';
}

class Interruptores : public ::testing::TestWithParam<Corrida> {};

} // namespace

// Today is Tuesday 5 March 1996; the default data file is empty, so every
// report lists nobody and is shown only after /V:S.
TEST_P(Interruptores, AbrenSusVentanasYDejanLasBanderas)
{
    const Corrida& c = GetParam();
    DirectorioDePrueba();
    LevantarVentanas(5, 3, 1996);
    AbrirArchivo();
    AndarIngreso = 0;
    CerrarFestinDlg = 1;

    std::vector<std::string> vistos;
    AnotarYCerrar(&vistos, static_cast<int>(c.ventanas.size()));
    for (const std::string& a : c.args)
        AplicarArgumento(a.c_str());

    EXPECT_EQ(vistos, c.ventanas);
    EXPECT_EQ(AndarIngreso, c.andarIngreso);
    EXPECT_EQ(CerrarFestinDlg, c.cerrarFestinDlg);
    BajarVentanas();
}

static const char* const Dia = "Zevizovozi del Día 05/03/1996";
static const char* const Semana = "Zevizovozi de la Semana del 03/03/1996 al 09/03/1996";
static const char* const Mes = "Zevizovozi del Mes de Marzo de 1996";
static const char* const Prox180 = "Zevizovozi entre los días 05/03/1996 y 01/09/1996";
static const char* const Ayuda = "Ayuda de Parámetros";
static const char* const Error = "¡ATENCION!";

INSTANTIATE_TEST_SUITE_P(
    Tabla, Interruptores,
    ::testing::Values(
        // Reports, and the visibility rule for the ones after it.
        Corrida{{"/D"}, {}, 0, 1}, Corrida{{"/V:S", "/D"}, {Dia}, 0, 0}, Corrida{{"/D", "/V:S"}, {}, 0, 0},
        Corrida{{"/VS", "/d"}, {Dia}, 0, 0}, Corrida{{"/Vs", "-D"}, {Dia}, 0, 0}, Corrida{{"-v:s", "-d"}, {Dia}, 0, 0},
        Corrida{{"/V:x", "/D"}, {}, 0, 1}, Corrida{{"/V", "/D"}, {}, 0, 1}, Corrida{{"/V:S", "/V:N", "/D"}, {}, 0, 1},
        Corrida{{"/V:S", "/vn", "/D"}, {}, 0, 1}, Corrida{{"/V:S"}, {}, 0, 0},
        Corrida{{"/V:S", "/D", "/S"}, {Dia, Semana}, 0, 0}, Corrida{{"/V:S", "-s", "/m"}, {Semana, Mes}, 0, 0},
        // Words that only look like switches are ignored.
        Corrida{{"/V:S", "/Dia", "/D:", "/dx", "/help", "D", "--d"}, {}, 0, 0},
        // The days switch.
        Corrida{{"/V:S", "/P:180"}, {Prox180}, 0, 0}, Corrida{{"/V:S", "/P180"}, {Prox180}, 0, 0},
        Corrida{{"/V:S", "-p:180"}, {Prox180}, 0, 0}, Corrida{{"/P:0"}, {Error}, 0, 1},
        Corrida{{"/P:181"}, {Error}, 0, 1}, Corrida{{"/P"}, {Error}, 0, 1}, Corrida{{"/P:abc"}, {Error}, 0, 1},
        Corrida{{"/P:-3"}, {Error}, 0, 1}, Corrida{{"/F:X.AGD", "/P:0"}, {Error}, 1, 1},
        // Help, and the file switch as the last writer of AndarIngreso.
        Corrida{{"/?"}, {Ayuda}, 0, 1}, Corrida{{"-?", "-h"}, {Ayuda, Ayuda}, 0, 1},
        Corrida{{"/?", "/F:X.AGD"}, {Ayuda}, 1, 1}, Corrida{{"/F:X.AGD"}, {}, 1, 1},
        Corrida{{"/D", "/F:X.AGD"}, {}, 1, 1}, Corrida{{"/F:X.AGD", "/D"}, {}, 0, 1},
        // A name that does not fit its field, or has no code page 850 form, is refused.
        Corrida{{"/F:" + std::string(40, 'A') + ".AGD"}, {Error}, 0, 1}, Corrida{{"/F:名前.AGD"}, {Error}, 0, 1},
        // So is one with a control character, which would reach the title and the disk.
        Corrida{{"/F:A\tB.AGD"}, {Error}, 0, 1}, Corrida{{"/F:A\x1b[2J.AGD"}, {Error}, 0, 1},
        Corrida{{"/F:A\x7f.AGD"}, {Error}, 0, 1}, Corrida{{"/F:X.AGD", "/F:\nB"}, {Error}, 1, 1},
        // The temporary copy is no data file, and neither is a path to it.
        Corrida{{"/F:Festin.TMP"}, {Error}, 0, 1}, Corrida{{"/F:./Festin.TMP"}, {Error}, 0, 1}),
    [](const ::testing::TestParamInfo<Corrida>& info) {
        // The arguments, in letters and digits only, make the case's name.
        std::string nombre = std::to_string(info.index);
        for (const std::string& a : info.param.args)
            for (char c : a.substr(0, 12))
                if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
                    nombre += c;
        return nombre;
    });

// A directory whose name has no code page 850 form is a drive of its own;
// the file's own name must have one.
TEST(Interruptores, ArchivoEnUnDirectorioSinFormaEn850)
{
    std::string dir = DirectorioDePrueba();
    LevantarVentanas(5, 3, 1996);
    std::filesystem::create_directory(dir + "/Документы");
    EscribirBytes(dir + "/Документы/X.AGD", Imagen({Persona("Ana", "Sur", 5, 3, 1960)}));
    for (std::string nombre : {dir + "/Документы/X.AGD", std::string("Документы/X.AGD")}) {
        Regs = -1;
        AplicarArgumento(("/F:" + nombre).c_str());
        EXPECT_EQ(Regs, 0) << nombre;
        EXPECT_STREQ(Drive, "D:") << nombre;
        EXPECT_STREQ(Path, "") << nombre;
        EXPECT_STREQ(NombArch, "X.") << nombre;
        ASSERT_TRUE(EntrarDirectorio("C:", FormaUnidad(dir).substr(2).c_str()));   // back where it began
    }
    std::vector<std::string> vistos;
    AnotarYCerrar(&vistos, 1);
    AplicarArgumento(("/F:" + dir + "/Документы/Имя.AGD").c_str());
    EXPECT_EQ(vistos, std::vector<std::string>({"¡ATENCION!"}));
    BajarVentanas();
}

TEST(Interruptores, ArchivoCargaLaTablaQueUsanLosInformesSiguientes)
{
    std::string dir = DirectorioDePrueba();
    LevantarVentanas(5, 3, 1996);
    EscribirBytes(dir + "/X.AGD", Imagen({Persona("Ana", "Sur", 5, 3, 1960)}));
    CerrarFestinDlg = 1;

    std::vector<std::string> lineas;
    PmAutoCuandoAbra([&lineas](HWND h) {
        lineas = PmAutoItems(WinWindowFromID(h, 615));
        PmAutoPresionar(h, DID_OK);
    });
    AplicarArgumento("/F:X.AGD");
    EXPECT_EQ(Regs, 0);
    EXPECT_STREQ(NombArch, "X.");
    EXPECT_STREQ(Extension, "AGD");
    AplicarArgumento("/D");
    EXPECT_EQ(lineas, std::vector<std::string>({"Ana Sur festin 36 años"}));
    BajarVentanas();
}

TEST(Avisos, AyudaYErrorDeDiasConSuTextoYEstilo)
{
    DirectorioDePrueba();
    LevantarVentanas(5, 3, 1996);
    Caja ayuda, error;
    ResponderCaja(&ayuda, MBID_OK);
    MostrarAyuda();
    EXPECT_EQ(ayuda.estilo, MB_OK);
    EXPECT_EQ(ayuda.texto, "La sintaxis es la siguiente:\n"
                           "Festin [/F:NombArch.Ext] [/V:x]\n"
                           "        [/P:xx] [/D] [/S] [/M] [/?]\n"
                           "\n"
                           "  /F:NombArch.Ext : para utilizar el\n"
                           "                      archivo NombArch.Ext\n"
                           "  /V:x : Si x es S fuerza la aparición de\n"
                           "         la ventana de información.\n"
                           "         Si x es N y no hay información la\n"
                           "         ventana no aparece (por omisión).\n"
                           "  /P:xx : para los festinaños de los\n"
                           "          proximos xx días.\n"
                           "  /D : para los festinaños del dia.\n"
                           "  /S : para los festinaños de la semana.\n"
                           "  /M : para los festinaños del mes.\n"
                           "  /? : Para ver esta pantalla.\n"
                           "\n"
                           "Ejecute Festin sin parámetros para ingresar en la pantalla principal.");

    ResponderCaja(&error, MBID_OK);
    AplicarArgumento("/P:500");
    EXPECT_EQ(error.estilo, MB_OK | MB_ERROR);
    EXPECT_EQ(error.texto, "La cantidad de días no es válida.\nSolo se aceptan valores entre 1 y 180.");
    BajarVentanas();
}

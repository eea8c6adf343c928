// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's keys through the real input path: the accelerator
// table, then WM_CHAR for Enter and the arrows among the buttons.
#include "mainwin_prueba.h"

namespace {

// Gives the keyboard back to the main window's current button, as after a
// click on it, and presses a key there.
void Pulsar(const char* tecla)
{
    // The focus goes back first because the key lands on whichever window holds it, and the steps
    // before may have moved the current button or opened another window.
    ActivarBotonActual();
    EXPECT_TRUE(PmAutoTecla(tecla)) << tecla;
}

// Every key starts from record 1 of 0 to 2, so a step either way has room: "s" must give 2 and "a"
// must give 0. The key is pressed in one idle step and checked in the next, after the messages it
// caused have been handled.
TEST_F(Principal, LetterAndArrowKeysBrowse)
{
    struct {
        const char* tecla;
        int actual;
    } teclas[] = {{"s", 2}, {"S", 2}, {"Down", 2}, {"a", 0}, {"A", 0}, {"Up", 0}};
    Llenar(Tres);
    Abrir();
    for (const auto& t : teclas) {
        // The steps are only queued here and run inside Correr, so each one keeps its own copy of
        // the table row.
        PmAutoEnReposo([t](HWND) {
            FichaActual = 1;
            MostrarFicha();
            Pulsar(t.tecla);
        });
        PmAutoEnReposo([t](HWND) {
            EXPECT_EQ(FichaActual, t.actual) << t.tecla;
            EXPECT_EQ(NombreMostrado(), Tres[t.actual].nom) << t.tecla;
        });
    }
    Correr();
    EXPECT_EQ(Modificado, 0);
}

// Modificado is set by hand to give the command something to save; the records stay as they were.
// A saved file is 72 bytes a record, so three records make 216.
TEST_F(Principal, AltSAndAltGSave)
{
    Llenar(Tres);
    Abrir();
    for (const char* tecla : {"Alt+s", "Alt+S", "Alt+g", "Alt+G"}) {
        PmAutoEnReposo([tecla](HWND) {
            Modificado = 1;
            Pulsar(tecla);
        });
        PmAutoEnReposo([this, tecla](HWND) {
            EXPECT_EQ(Modificado, 0) << tecla;
            EXPECT_EQ(LargoArchivo("Agenda.AGD"), 3 * 72) << tecla;
            // A plain "s" would have moved on to record 1, so staying at 0 shows that the Alt
            // combination is not also taken as the letter.
            EXPECT_EQ(FichaActual, 0) << tecla;
            // Without the removal, the next key would find this file and pass the length check
            // without having saved anything.
            std::filesystem::remove(dir / "Agenda.AGD");
        });
    }
    Correr();
}

// What a key opens, and how the window is closed again.
struct TeclaVentana {
    const char* tecla;
    char boton;           // the current button before the key; 0 leaves it
    const char* titulo;   // the start of the window's title
    ULONG cerrar;         // the button that closes it (a box: its answer)
    // True for a message box, which is answered with an MBID value; false for a dialog or report,
    // where the button with that id is pressed.
    bool caja;
};

const TeclaVentana Ventanas[] = {
    {"n", 0, "Edición", IDC_EDIT_CANCELAR, false},
    {"N", 0, "Edición", IDC_EDIT_CANCELAR, false},
    {"Insert", 0, "Edición", IDC_EDIT_CANCELAR, false},
    {"e", 0, "Edición", IDC_EDIT_CANCELAR, false},
    {"E", 0, "Edición", IDC_EDIT_CANCELAR, false},
    {"b", 0, "¡ATENCION!", MBID_NO, true},
    {"B", 0, "¡ATENCION!", MBID_NO, true},
    {"Delete", 0, "¡ATENCION!", MBID_NO, true},
    {"Ctrl+d", 0, "Zevizovozi del Día ", DID_OK, false},
    {"Ctrl+D", 0, "Zevizovozi del Día ", DID_OK, false},
    {"Ctrl+s", 0, "Zevizovozi de la Semana del ", DID_OK, false},
    {"Ctrl+S", 0, "Zevizovozi de la Semana del ", DID_OK, false},
    {"Ctrl+m", 0, "Zevizovozi del Mes de ", DID_OK, false},
    {"Ctrl+M", 0, "Zevizovozi del Mes de ", DID_OK, false},
    {"Ctrl+p", 0, "¿Cuantos Días?", IDC_PROX_ACEPTAR, false},
    {"Ctrl+P", 0, "¿Cuantos Días?", IDC_PROX_ACEPTAR, false},
    // Enter runs the current button.
    {"Enter", 1, "Edición", IDC_EDIT_CANCELAR, false},
    {"Enter", 2, "Edición", IDC_EDIT_CANCELAR, false},
    {"Enter", 3, "¡ATENCION!", MBID_NO, true},
};

// Each row queues its steps in the order they must happen: the key, the window, a second window
// for the days dialog, then the checks. Every window is closed without changing a record, so all
// rows start from the same three records with record 1 current.
TEST_F(Principal, KeysOpenTheirWindows)
{
    Llenar(Tres);
    FichaActual = 1;
    Abrir();
    for (const TeclaVentana& t : Ventanas) {
        PmAutoEnReposo([&t](HWND) {
            // This has to come before Pulsar, which hands the focus to the current button; the
            // Enter rows depend on it.
            if (t.boton != 0)
                BotonActual = t.boton;
            Pulsar(t.tecla);
        });
        PmAutoCuandoAbra([&t](HWND ventana) {
            std::string titulo = PmAutoTitulo(ventana);
            EXPECT_EQ(titulo.substr(0, std::strlen(t.titulo)), t.titulo) << t.tecla;
            if (t.caja) {
                EXPECT_EQ(PmAutoCajaTexto(ventana),
                          "¿Está usted completamente seguro de que desea borrar esta ficha?");
                PmAutoResponderCaja(ventana, t.cerrar);
            } else {
                PmAutoPresionar(ventana, t.cerrar);
            }
        });
        // The days dialog leads to the report of the next day.
        if (t.cerrar == IDC_PROX_ACEPTAR)
            PmAutoCuandoAbra([](HWND informe) {
                // Searching backwards from position 0 can only match at the very start, so the
                // result is 0 for a title with this beginning and npos otherwise.
                EXPECT_EQ(PmAutoTitulo(informe).rfind("Zevizovozi entre los días ", 0), 0u)
                    << PmAutoTitulo(informe);
                PmAutoPresionar(informe, DID_OK);
            });
        PmAutoEnReposo([&t](HWND) {
            EXPECT_EQ(PmAutoVentanasAbiertas().size(), 1u) << t.tecla;
            EXPECT_EQ(Nombres(), "Ana,Beto,Ciro") << t.tecla;
            EXPECT_EQ(FichaActual, 1) << t.tecla;
            EXPECT_EQ(Modificado, 0) << t.tecla;
        });
    }
    Correr();
}

TEST_F(Principal, EnterOnAnteriorAndSiguienteBrowses)
{
    Llenar(Tres);
    Abrir();
    for (char boton : {4, 5}) {
        PmAutoEnReposo([boton](HWND) {
            FichaActual = 1;
            BotonActual = boton;
            Pulsar("Enter");
        });
        PmAutoEnReposo([boton](HWND) { EXPECT_EQ(FichaActual, boton == 4 ? 0 : 2); });
    }
    Correr();
}

TEST_F(Principal, LeftAndRightMoveAlongTheButtonsAndWrap)
{
    // BotonActual counts from 1, so entry 0 is a filler. The entries are addresses of the handles,
    // because the windows are not created until Abrir.
    HWND* botones[] = {nullptr, &hwndBotonEditar, &hwndBotonNuevo, &hwndBotonBorrar, &hwndBotonAnterior,
                       &hwndBotonSiguiente};
    Llenar(Tres);
    Abrir();
    for (char desde = 1; desde <= 5; desde++)
        for (const char* tecla : {"Left", "Right"}) {
            // From button 3, Left gives 2 and Right gives 4; at the ends, Left from 1 gives 5 and
            // Right from 5 gives 1.
            char hacia = std::string(tecla) == "Left" ? (desde == 1 ? 5 : desde - 1) : (desde == 5 ? 1 : desde + 1);
            PmAutoEnReposo([desde, tecla](HWND) {
                BotonActual = desde;
                Pulsar(tecla);
            });
            PmAutoEnReposo([&botones, desde, hacia, tecla](HWND) {
                EXPECT_EQ(BotonActual, hacia) << tecla << " from " << int(desde);
                EXPECT_EQ(PmAutoFoco(), *botones[static_cast<int>(hacia)]) << tecla << " from " << int(desde);
            });
        }
    Correr();
    EXPECT_EQ(FichaActual, 0);
}

// F3 and Alt+X leave; with nothing unsaved there is no question.
class TeclaSalir : public Principal, public ::testing::WithParamInterface<const char*> {};

// The program's own loop is run directly, since its return is what is tested. No queued step may
// be left when it ends.
TEST_P(TeclaSalir, EndsTheMainLoop)
{
    Llenar(Tres);
    Abrir();
    PmAutoEnReposo([](HWND) { Pulsar(GetParam()); });
    CicloDeMensajes();
    EXPECT_EQ(PmAutoPasosPendientes(), 0);
}

INSTANTIATE_TEST_SUITE_P(Teclas, TeclaSalir, ::testing::Values("F3", "Alt+x", "Alt+X"),
                         [](const ::testing::TestParamInfo<const char*>& i) {
                             // Test names may not hold a plus sign and must be unique, so the two
                             // Alt keys get names that differ by more than case.
                             std::string n = i.param;
                             return n == "F3" ? n : n == "Alt+x" ? std::string("AltX") : std::string("AltShiftX");
                         });

} // namespace

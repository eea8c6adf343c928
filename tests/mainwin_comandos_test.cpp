// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on the real window layer: the frame's place, the layout of
// its controls, the shown record, browsing, deleting, the record limit, the
// file commands and closing through the save-changes prompt.
#include "mainwin_prueba.h"

#include "store/temporal.h"

namespace {

// ------------------------------------------------------------- placement

struct Pantalla {
    LONG cx, cy;       // the screen
    // The expected sizes are either 400 by 200 or half of ScreenSizeX by a third of the height.
    // For 998 by 700 that is 1000 / 2 = 500 and 700 / 3 = 233, rounded down.
    LONG ancho, alto;  // the frame
    // The frame is centred with whole-number division. On the 997 by 699 screen ScreenSizeX is
    // 999, so x is (999 - 400) / 2 = 299 and y is (699 - 200) / 2 = 249.
    LONG x, y;
};

class Colocacion : public PruebaVentana, public ::testing::WithParamInterface<Pantalla> {
protected:
    // The screen size has to be set before the window is opened, because the frame is sized from
    // it.
    void SetUp() override { Iniciar(GetParam().cx, GetParam().cy); }
};

struct ControlLugar {
    const char* nombre;
    // The address of the handle, not its value: this table is filled before any window exists, and
    // the handle is read when the test runs.
    HWND* hwnd;
    // A pointer to member, so that one table can pick each control's place out of a layout
    // calculated later, during the test.
    tLugar tDisposicion::*lugar;
};

const ControlLugar Controles[] = {
    {"Editar", &hwndBotonEditar, &tDisposicion::Editar},
    {"Nueva", &hwndBotonNuevo, &tDisposicion::Nueva},
    {"Borrar", &hwndBotonBorrar, &tDisposicion::Borrar},
    {"Anterior", &hwndBotonAnterior, &tDisposicion::Anterior},
    {"Siguiente", &hwndBotonSiguiente, &tDisposicion::Siguiente},
    {"Resumen box", &hwndContTotal, &tDisposicion::ContTotal},
    {"Ficha box", &hwndContFicha, &tDisposicion::ContFicha},
    {"Nombres:", &hwndTextoNombreS, &tDisposicion::NombreS},
    {"Apellidos:", &hwndTextoApellidoS, &tDisposicion::ApellidoS},
    {"Nacimiento:", &hwndTextoFechaS, &tDisposicion::FechaS},
    {"given names", &hwndTextoNombre, &tDisposicion::Nombre},
    {"surnames", &hwndTextoApellido, &tDisposicion::Apellido},
    {"date", &hwndTextoFecha, &tDisposicion::Fecha},
    {"Edad:", &hwndEdadS, &tDisposicion::EdadS},
    {"age", &hwndEdad, &tDisposicion::Edad},
    {"Actual/Total", &hwndResumenS, &tDisposicion::ResumenS},
    {"position", &hwndResumen, &tDisposicion::Resumen},
};

// The frame is compared with fixed numbers, the controls with CalcularDisposicion. The second half
// therefore proves that the window applies that function's result to the right controls, not that
// its arithmetic is right.
TEST_P(Colocacion, FrameFollowsTheScreenAndTheControlsFollowTheClient)
{
    Llenar(Tres);
    Abrir();
    SWP marco {};
    WinQueryWindowPos(hwndFrame, &marco);
    EXPECT_EQ(marco.cx, GetParam().ancho);
    EXPECT_EQ(marco.cy, GetParam().alto);
    EXPECT_EQ(marco.x, GetParam().x);
    EXPECT_EQ(marco.y, GetParam().y);

    // The sizing of the frame has laid the controls out for the client it gave.
    SWP cliente {}, etiqueta {}, lugar {};
    RECTL nacimiento {};
    WinQueryWindowPos(hwndClient, &cliente);
    WinQueryWindowPos(hwndTextoNombreS, &etiqueta);
    // A window's own rectangle starts at 0, so xRight is the width of the birth date label, which
    // the layout takes as an input.
    WinQueryWindowRect(hwndTextoFechaS, &nacimiento);
    // A client or label without size would make the layout below meaningless, so the test stops
    // here instead of reporting every control.
    ASSERT_GT(cliente.cx, 0);
    ASSERT_GT(etiqueta.cy, 0);
    tDisposicion r = CalcularDisposicion(cliente.cx, cliente.cy, etiqueta.cy, nacimiento.xRight, ScreenSizeY);
    for (const ControlLugar& c : Controles) {
        SCOPED_TRACE(c.nombre);
        const tLugar& esperado = r.*c.lugar;
        WinQueryWindowPos(*c.hwnd, &lugar);
        EXPECT_EQ(lugar.x, esperado.x);
        EXPECT_EQ(lugar.y, esperado.y);
        // Places without ConTamano fix only the position; the size of such a control is not
        // compared.
        if (esperado.ConTamano) {
            EXPECT_EQ(lugar.cx, esperado.cx);
            EXPECT_EQ(lugar.cy, esperado.cy);
        }
    }
    EXPECT_EQ(PmAutoFoco(), hwndBotonSiguiente);
    EXPECT_EQ(PmAutoTitulo(hwndFrame), "Zevizovozi - Agenda.AGD");
}

// ScreenSizeX is the width + 2: 999 and 1000 are the widths 997 and 998.
INSTANTIATE_TEST_SUITE_P(Pantallas, Colocacion,
                         ::testing::Values(Pantalla {997, 699, 400, 200, 299, 249},
                                           Pantalla {998, 700, 500, 233, 250, 233},
                                           Pantalla {638, 480, 400, 200, 120, 140},
                                           Pantalla {1278, 1024, 640, 341, 320, 341}),
                         [](const ::testing::TestParamInfo<Pantalla>& i) {
                             return "Pantalla" + std::to_string(i.param.cx) + "x" + std::to_string(i.param.cy);
                         });

// ------------------------------------------------------------ the record

TEST_F(Principal, ShowsTheCurrentRecordWithItsPositionAndAge)
{
    Llenar(Tres);
    // Records count from 0 but the position is shown from 1, so index 1 of three reads "002/003".
    FichaActual = 1;
    Abrir();
    EXPECT_EQ(NombreMostrado(), "Beto");
    EXPECT_EQ(PmAutoTitulo(hwndTextoApellido), "Paz");
    EXPECT_EQ(PmAutoTitulo(hwndTextoFecha), "09/07/1981");
    EXPECT_EQ(Posicion(), "002/003");
    // Someone born in 1981 is 42 from the birthday in 2023 until the one in 2024, so the program's
    // date must lie in that year for this to hold.
    EXPECT_EQ(PmAutoTitulo(hwndEdad), "42 años");
}

TEST_F(Principal, NamesWithoutTheirEndAreShownAsTheirFirst32Bytes)
{
    Llenar(Tres);
    // Filling the whole field leaves no terminating null. Code that copied up to a null would run
    // on into the bytes that follow, so the expected text has an exact length.
    std::memset(Ficha[0].Nom, 'N', sizeof Ficha[0].Nom);
    std::memset(Ficha[0].Ape, 'A', sizeof Ficha[0].Ape);
    Abrir();
    EXPECT_EQ(NombreMostrado(), std::string(32, 'N'));
    EXPECT_EQ(PmAutoTitulo(hwndTextoApellido), std::string(32, 'A'));
}

TEST_F(Principal, EmptyTableShowsTheEmptyFormAndTheButtonsOnlyTakeTheFocus)
{
    // Shown before the controls exist, as at start-up: nothing to write into.
    Llenar(Tres);
    MostrarFicha();
    Llenar({});
    // Regs is the index of the last record, not a count: 2 for three records, and -1 for none.
    Regs = -1;
    Abrir();
    EXPECT_EQ(NombreMostrado(), "");
    EXPECT_EQ(PmAutoTitulo(hwndTextoApellido), "");
    EXPECT_EQ(PmAutoTitulo(hwndTextoFecha), "");
    EXPECT_EQ(Posicion(), "000/000");
    EXPECT_EQ(PmAutoTitulo(hwndEdad), "");

    struct {
        USHORT id;
        HWND* boton;
        char actual;
    } botones[] = {{IDB_EDITAR, &hwndBotonEditar, 1},
                   {IDB_BORRAR, &hwndBotonBorrar, 3},
                   {IDB_SIGUIENTE, &hwndBotonSiguiente, 5},
                   {IDB_ANTERIOR, &hwndBotonAnterior, 4}};
    for (const auto& b : botones)
        PmAutoEnReposo([b](HWND) {
            // WinSendMsg returns once the window has handled the message, so the results can be
            // checked in the same step.
            WinSendMsg(hwndClient, WM_COMMAND, MPFROMSHORT(b.id), MPVOID);
            EXPECT_EQ(PmAutoFoco(), *b.boton) << b.id;
            EXPECT_EQ(BotonActual, b.actual);
            EXPECT_EQ(Posicion(), "000/000");
        });
    Correr();
    EXPECT_EQ(Regs, -1);
    EXPECT_EQ(Modificado, 0);
}

// -------------------------------------------------------------- browsing

TEST_F(Principal, BrowsingStopsAtBothEnds)
{
    Llenar(Tres);
    Abrir();
    // The steps build on each other: the first Anterior is already at the start and the third
    // Siguiente already at the end, and both must leave the position alone.
    struct {
        USHORT id;
        const char* posicion;
        const char* nombre;
    } pasos[] = {{IDB_ANTERIOR, "001/003", "Ana"}, {IDB_SIGUIENTE, "002/003", "Beto"},
                 {IDB_SIGUIENTE, "003/003", "Ciro"}, {IDB_SIGUIENTE, "003/003", "Ciro"},
                 {IDB_ANTERIOR, "002/003", "Beto"}};
    for (const auto& p : pasos)
        PmAutoEnReposo([p](HWND) {
            WinSendMsg(hwndClient, WM_COMMAND, MPFROMSHORT(p.id), MPVOID);
            EXPECT_EQ(Posicion(), p.posicion);
            EXPECT_EQ(NombreMostrado(), p.nombre);
        });
    Correr();
    EXPECT_EQ(Modificado, 0);
}

// -------------------------------------------------------------- deleting

struct CasoBorrado {
    std::vector<FichaPrueba> fichas;
    // The index of the record to delete, which is also the one shown before the deletion.
    int actual;
    const char* posicion;
    const char* mostrado;
    const char* quedan;
};

// The records after the deleted one move down, so the index stays and shows the next record:
// deleting 1 leaves Ciro at 1. Only deleting the last of several moves the index back, from 2 to
// 1. The last case deletes the only record and leaves the empty form.
TEST_F(Principal, DeletingAsksFirstAndClosesTheGap)
{
    const CasoBorrado casos[] = {
        {Tres, 0, "001/002", "Beto", "Beto,Ciro"},
        {Tres, 1, "002/002", "Ciro", "Ana,Ciro"},
        {Tres, 2, "002/002", "Beto", "Ana,Beto"},
        {{Tres[0]}, 0, "000/000", "", ""},
    };
    Abrir();
    for (const CasoBorrado& c : casos) {
        PmAutoEnReposo([&c](HWND) {
            // The table is filled inside the step, as each case must start after the one before
            // has finished. The window is already open, so the form and title have to be redrawn
            // by hand.
            Llenar(c.fichas);
            FichaActual = c.actual;
            MostrarFicha();
            EscribirTitulo();
            Comando(IDB_BORRAR);
        });
        PmAutoCuandoAbra([](HWND caja) {
            EXPECT_EQ(PmAutoTitulo(caja), "¡ATENCION!");
            EXPECT_EQ(PmAutoCajaTexto(caja), "¿Está usted completamente seguro de que desea borrar esta ficha?");
            // With MB_DEFBUTTON2 the default answer is No, so a hasty Enter does not delete.
            EXPECT_EQ(PmAutoCajaEstilo(caja), MB_YESNO | MB_QUERY | MB_DEFBUTTON2);
            PmAutoResponderCaja(caja, MBID_YES);
        });
        PmAutoEnReposo([this, &c](HWND) {
            SCOPED_TRACE(std::string("deleting ") + c.fichas[c.actual].nom);
            EXPECT_EQ(Posicion(), c.posicion);
            EXPECT_EQ(NombreMostrado(), c.mostrado);
            EXPECT_EQ(Nombres(), c.quedan);
            EXPECT_EQ(FichaActual, c.actual == 2 ? 1 : c.actual);
            EXPECT_EQ(Modificado, 1);
            EXPECT_EQ(PmAutoTitulo(hwndFrame), "Zevizovozi - *Agenda.AGD");
            // The temporary copy has 38 bytes besides its records of 72: two remaining records
            // give 182, and an emptied table 38.
            EXPECT_EQ(LargoArchivo("Festin.TMP"), 38 + 72 * (Regs + 1));
            EXPECT_EQ(PmAutoFoco(), hwndBotonBorrar);
        });
    }
    Correr();
}

TEST_F(Principal, DeletingAnsweredNoKeepsEverything)
{
    Llenar(Tres);
    FichaActual = 1;
    Abrir();
    Comando(IDB_BORRAR);
    PmAutoCuandoAbra([](HWND caja) { PmAutoResponderCaja(caja, MBID_NO); });
    PmAutoEnReposo([this](HWND) {
        EXPECT_EQ(Nombres(), "Ana,Beto,Ciro");
        EXPECT_EQ(Posicion(), "002/003");
        EXPECT_EQ(Modificado, 0);
        // A length of -1 means there is no such file: a refused deletion does not write the
        // temporary copy either.
        EXPECT_EQ(LargoArchivo("Festin.TMP"), -1);
    });
    Correr();
}

TEST_F(Principal, TheEmptiedTableStaysEmptyForTheRecordButtons)
{
    Llenar({Tres[0]});
    Abrir();
    Comando(IDB_BORRAR);
    PmAutoCuandoAbra([](HWND caja) { PmAutoResponderCaja(caja, MBID_YES); });
    PmAutoEnReposo([](HWND) {
        EXPECT_EQ(Regs, -1);
        // After deleting the only record the index is 0 while Regs is -1, so the buttons must go
        // by Regs to know that there is nothing to act on.
        EXPECT_EQ(FichaActual, 0);
        for (USHORT id : {IDB_EDITAR, IDB_BORRAR, IDB_SIGUIENTE, IDB_ANTERIOR})
            WinSendMsg(hwndClient, WM_COMMAND, MPFROMSHORT(id), MPVOID);
        EXPECT_EQ(Regs, -1);
        EXPECT_EQ(Posicion(), "000/000");
    });
    Correr();
}

// ----------------------------------------------------------- the limit

TEST_F(Principal, NuevaOpensTheDialogOnlyBelow450Records)
{
    // 449 records occupy indexes 0 to 448, which leaves room for exactly one more.
    std::vector<FichaPrueba> muchas(449, FichaPrueba {"X", "Y", 1, 1, 1950});
    Llenar(muchas);
    Abrir();
    Comando(IDB_NUEVA);
    PmAutoCuandoAbra([](HWND dlg) {
        EXPECT_EQ(PmAutoTitulo(dlg), "Edición");
        // While the dialog is open the current record is the new slot just past the last one;
        // cancelling must bring back the record shown before.
        EXPECT_EQ(FichaActual, 449);
        PmAutoPresionar(dlg, IDC_EDIT_CANCELAR);
    });
    PmAutoEnReposo([](HWND) {
        EXPECT_EQ(FichaActual, 0);
        // Only the last index is raised, which is enough to make the table count as 450 records.
        Regs = 449;
        // The focus is first put on Siguiente, so that finding it on Nueva afterwards shows that
        // the command moved it.
        BotonActual = 5;
        ActivarBotonActual();
        // With 450 records the button takes the focus and nothing opens.
        WinSendMsg(hwndClient, WM_COMMAND, MPFROMSHORT(IDB_NUEVA), MPVOID);
        EXPECT_EQ(PmAutoFoco(), hwndBotonNuevo);
        EXPECT_EQ(Regs, 449);
        EXPECT_EQ(FichaActual, 0);
    });
    Correr();
}

// --------------------------------------------------------- file commands

TEST_F(Principal, NuevoEmptiesTheTableUnderANewNameWithoutTheMark)
{
    Llenar(Tres);
    // The unsaved change is what brings up the question that both commands below have to answer.
    Modificado = 1;
    Abrir();
    Comando(IDM_NUEVO);
    // Cancel first: nothing changes.
    PmAutoCuandoAbra([](HWND caja) {
        EXPECT_EQ(PmAutoTitulo(caja), "¡ATENCION!");
        PmAutoResponderCaja(caja, MBID_CANCEL);
    });
    PmAutoEnReposo([](HWND) {
        EXPECT_EQ(Regs, 2);
        EXPECT_EQ(Modificado, 1);
        EXPECT_EQ(PmAutoTitulo(hwndFrame), "Zevizovozi - *Agenda.AGD");
        Comando(IDM_NUEVO);
    });
    PmAutoCuandoAbra([](HWND caja) { PmAutoResponderCaja(caja, MBID_NO); });
    PmAutoEnReposo([](HWND) {
        EXPECT_EQ(Regs, -1);
        // Nuevo sets the current index to -1 as well, unlike deleting the last record, which
        // leaves it at 0.
        EXPECT_EQ(FichaActual, -1);
        EXPECT_EQ(Modificado, 0);
        EXPECT_STREQ(NombArch, "Anonimo");
        EXPECT_EQ(PmAutoTitulo(hwndFrame), "Zevizovozi - Anonimo.AGD");
        EXPECT_EQ(Posicion(), "000/000");
        EXPECT_EQ(NombreMostrado(), "");
    });
    Correr();
}

TEST_F(Principal, GuardarSavesANamedChangedFileOnly)
{
    Llenar(Tres);
    Abrir();
    PmAutoEnReposo([this](HWND) {
        // Unchanged: nothing is written.
        WinSendMsg(hwndClient, WM_COMMAND, MPFROMSHORT(IDM_GUARDAR), MPVOID);
        EXPECT_EQ(LargoArchivo("Agenda.AGD"), -1);
        Modificado = 1;
        // The temporary copy is written here so that the check after the save can show that saving
        // removes it.
        GuardarTemp();
        EscribirTitulo();
        WinSendMsg(hwndClient, WM_COMMAND, MPFROMSHORT(IDM_GUARDAR), MPVOID);
        // The saved file holds nothing but its records, 3 * 72 = 216 bytes, without the extra 38
        // of the temporary copy.
        EXPECT_EQ(LargoArchivo("Agenda.AGD"), 3 * 72);
        EXPECT_EQ(LargoArchivo("Festin.TMP"), -1);
        EXPECT_EQ(Modificado, 0);
        EXPECT_EQ(PmAutoTitulo(hwndFrame), "Zevizovozi - Agenda.AGD");
    });
    Correr();
}

TEST_F(Principal, AFailedSaveIsToldAndKeepsTheMark)
{
    Llenar(Tres);
    Modificado = 1;
    Abrir();
    PmAutoEnReposo([](HWND) {
        // Just the next opening for writing fails, with EACCES; lock files are not counted. The
        // failure is used up by this save, so the later attempt to leave has to ask for another.
        FallarProximas(FALLA_ABRIR_ESCRITURA, 1);
        Comando(IDM_GUARDAR);
    });
    PmAutoCuandoAbra([](HWND caja) {
        EXPECT_EQ(PmAutoTitulo(caja), "¡ATENCION!");
        EXPECT_EQ(PmAutoCajaEstilo(caja), MB_OK | MB_ERROR);
        EXPECT_NE(PmAutoCajaTexto(caja).find("Agenda.AGD"), std::string::npos) << PmAutoCajaTexto(caja);
        PmAutoResponderCaja(caja, MBID_OK);
    });
    PmAutoEnReposo([this](HWND) {
        EXPECT_EQ(Modificado, 1);
        EXPECT_EQ(PmAutoTitulo(hwndFrame), "Zevizovozi - *Agenda.AGD");
        EXPECT_EQ(LargoArchivo("Agenda.AGD"), -1);
        // Leaving through a save that fails does not leave.
        FallarProximas(FALLA_ABRIR_ESCRITURA, 1);
        Comando(IDM_SALIR);
    });
    // Yes asks for the save that is set to fail, so a second box, the error, follows this one. The
    // window must then still be open with the change marked.
    PmAutoCuandoAbra([](HWND caja) { PmAutoResponderCaja(caja, MBID_YES); });
    PmAutoCuandoAbra([](HWND caja) {
        EXPECT_EQ(PmAutoCajaEstilo(caja), MB_OK | MB_ERROR);
        PmAutoResponderCaja(caja, MBID_OK);
    });
    PmAutoEnReposo([](HWND) {
        EXPECT_TRUE(PmAutoVisible(hwndFrame));
        EXPECT_EQ(Modificado, 1);
    });
    Correr();
}

TEST_F(Principal, GuardarOnAnAnonymousTableOpensSaveAsEvenUnchanged)
{
    Llenar(Tres);
    // "Anonimo" is the name of a table that has not been given one, so saving has to ask for a
    // name even though Modificado is 0.
    CopiarTexto(NombArch, sizeof NombArch, "Anonimo");
    Abrir();
    Comando(IDM_GUARDAR);
    PmAutoCuandoAbra([](HWND dlg) {
        EXPECT_EQ(PmAutoArchivoTitulo(dlg), "Guardar Como...");
        PmAutoResponderArchivo(dlg, nullptr);
    });
    PmAutoEnReposo([this](HWND) { EXPECT_EQ(LargoArchivo("Anonimo.AGD"), -1); });
    Correr();
}

TEST_F(Principal, AboutBoxOpensCentredAndCloses)
{
    Abrir();
    Comando(IDM_PRODUCTO);
    PmAutoCuandoAbra([](HWND dlg) {
        EXPECT_EQ(PmAutoTitulo(dlg), "Acerca de...");
        SWP caja {};
        WinQueryWindowPos(dlg, &caja);
        // The test repeats the whole-number division by which the box is centred, as an odd
        // difference would otherwise be off by one.
        EXPECT_EQ(caja.x, (ScreenSizeX - caja.cx) / 2);
        EXPECT_EQ(caja.y, (ScreenSizeY - caja.cy) / 2);
        PmAutoPresionar(dlg, IDC_ACERCA_ACEPTAR);
    });
    PmAutoEnReposo([](HWND) { EXPECT_EQ(PmAutoVentanasAbiertas().size(), 1u); });
    Correr();
}

// --------------------------------------------------------------- closing

TEST_F(Principal, ClosingAsksAboutUnsavedChangesAndCancelKeepsRunning)
{
    // The window is closed twice. Cancel must keep the mark as well as the window, or the second
    // attempt would end without asking.
    Llenar(Tres);
    Modificado = 1;
    Abrir();
    PmAutoEnReposo([](HWND) { PmAutoCerrarVentana(hwndFrame); });
    PmAutoCuandoAbra([](HWND caja) {
        EXPECT_NE(PmAutoCajaTexto(caja).find("¿Desea guardarlo ahora?"), std::string::npos);
        PmAutoResponderCaja(caja, MBID_CANCEL);
    });
    PmAutoEnReposo([](HWND) {
        EXPECT_TRUE(PmAutoVisible(hwndFrame));
        EXPECT_EQ(Regs, 2);
        EXPECT_EQ(Modificado, 1);
        PmAutoCerrarVentana(hwndFrame);
    });
    // No: the run ends without saving, and the copy goes.
    PmAutoCuandoAbra([](HWND caja) { PmAutoResponderCaja(caja, MBID_NO); });
    // The program's loop is run directly because answering No has to end it; the files are looked
    // at after that, when closing has finished its work.
    CicloDeMensajes();
    EXPECT_EQ(LargoArchivo("Agenda.AGD"), -1);
    EXPECT_EQ(LargoArchivo("Festin.TMP"), -1);
}

} // namespace

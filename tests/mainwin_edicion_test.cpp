// SPDX-License-Identifier: GPL-3.0-or-later
// The record edit dialog on the real window layer: its fields, the checks of
// the date, the place an added or changed record takes, and cancelling.
#include "mainwin_prueba.h"

namespace {

// ------------------------------------------------------------ opening

TEST_F(Principal, ANewRecordOpensEmptyOnTheFirstOfJanuary1990)
{
    // Llenar leaves FichaActual at 0 and Modificado at 0, and Abrir shows that record, so the
    // table has to be filled first. Comando posts its message, so the dialog opens once Correr
    // runs the loop, after the steps below have been queued.
    Llenar({{"Eva", "Rios", 10, 10, 1985}});
    Abrir();
    Comando(IDB_NUEVA);
    PmAutoCuandoAbra([](HWND dlg) {
        EXPECT_EQ(PmAutoTitulo(dlg), "Edición");
        EXPECT_EQ(PmAutoTextoItem(dlg, IDC_EDIT_NOMBRES), "");
        EXPECT_EQ(PmAutoTextoItem(dlg, IDC_EDIT_APELLIDOS), "");
        EXPECT_EQ(PmAutoValorSpin(WinWindowFromID(dlg, IDC_EDIT_DIA)), 1);
        EXPECT_EQ(PmAutoValorSpin(WinWindowFromID(dlg, IDC_EDIT_MES)), 1);
        EXPECT_EQ(PmAutoValorSpin(WinWindowFromID(dlg, IDC_EDIT_ANIO)), 1990);
        EXPECT_EQ(PmAutoFoco(), WinWindowFromID(dlg, IDC_EDIT_NOMBRES));
        SWP caja {};
        WinQueryWindowPos(dlg, &caja);
        // The dialog is expected in the middle of the screen on both axes. The halves are integer
        // divisions, so an odd remainder is dropped here and the dialog has to round the same way.
        EXPECT_EQ(caja.x, (ScreenSizeX - caja.cx) / 2);
        EXPECT_EQ(caja.y, (ScreenSizeY - caja.cy) / 2);
        // The main window still shows the record of before.
        EXPECT_EQ(NombreMostrado(), "Eva");
        // Longer names are cut to the 32 bytes a record holds.
        PmAutoEscribir(dlg, IDC_EDIT_NOMBRES, "Maria de los Angeles Fernandez Garcia");
        PmAutoEscribir(dlg, IDC_EDIT_APELLIDOS, "Núñez");
        PmAutoPresionar(dlg, IDC_EDIT_ACEPTAR);
    });
    // This step waits for the dialog to have closed. Regs is the index of the last record, not a
    // count: two records give 1.
    PmAutoEnReposo([](HWND) {
        ASSERT_EQ(Regs, 1);
        // The first 31 bytes are "Maria de los Angeles Fernandez " with its closing space, so the
        // G is byte 32 and "arcia" is lost.
        EXPECT_EQ(std::string(Ficha[0].Nom), "Maria de los Angeles Fernandez G");
        // Records hold code page 850, where ú is A3 and ñ is A4, while the script types and reads
        // UTF-8. The literal is split because a hexadecimal escape takes as many hex digits as
        // follow it, and the "e" of "ez" would be read as one.
        EXPECT_EQ(std::string(Ficha[0].Ape), "N\xa3\xa4" "ez");
        EXPECT_EQ(Ficha[0].FDia, 1);
        EXPECT_EQ(Ficha[0].FMes, 1);
        EXPECT_EQ(Ficha[0].FAnio, 1990);
        // The new record is first because 1 January comes before 10 October; its later year, 1990
        // against 1985, does not count between different birthdays.
        EXPECT_EQ(FichaActual, 0);
        EXPECT_EQ(PmAutoTitulo(hwndTextoApellido), "Núñez");
    });
    Correr();
}

TEST_F(Principal, EditingFillsTheFieldsFromTheShownRecordWithinTheLimits)
{
    Llenar({{"Eva", "Rios", 10, 10, 1985}, {"Ivo", "Lara", 28, 12, 2001}});
    // Set after Llenar, which resets it to 0, and before Abrir, which shows the current record.
    // The second record is used so that a dialog filled from the first one would be noticed.
    FichaActual = 1;
    Abrir();
    Comando(IDB_EDITAR);
    PmAutoCuandoAbra([](HWND dlg) {
        EXPECT_EQ(PmAutoTextoItem(dlg, IDC_EDIT_NOMBRES), "Ivo");
        EXPECT_EQ(PmAutoTextoItem(dlg, IDC_EDIT_APELLIDOS), "Lara");
        EXPECT_EQ(PmAutoValorSpin(WinWindowFromID(dlg, IDC_EDIT_DIA)), 28);
        EXPECT_EQ(PmAutoValorSpin(WinWindowFromID(dlg, IDC_EDIT_MES)), 12);
        EXPECT_EQ(PmAutoValorSpin(WinWindowFromID(dlg, IDC_EDIT_ANIO)), 2001);
        // Spinning stops at the limits.
        struct {
            ULONG id;
            LONG intento, visto;
        } giros[] = {{IDC_EDIT_DIA, 32, 31}, {IDC_EDIT_DIA, 0, 1}, {IDC_EDIT_MES, 13, 12},
                     {IDC_EDIT_MES, 0, 1}, {IDC_EDIT_ANIO, 2101, 2100}, {IDC_EDIT_ANIO, 1899, 1900}};
        // Each attempt goes one step past a limit and must come to rest on it: 32 gives 31, and
        // 1899 gives 1900. Values are set one after another in the same dialog, which ends on day
        // 1, month 1, year 1900.
        for (const auto& g : giros) {
            PmAutoFijarSpin(dlg, g.id, g.intento);
            EXPECT_EQ(PmAutoValorSpin(WinWindowFromID(dlg, g.id)), g.visto) << g.id << " to " << g.intento;
        }
        PmAutoPresionar(dlg, IDC_EDIT_CANCELAR);
    });
    Correr();
    // The dialog was showing day 1 when it was cancelled, so a stored 28 shows that its fields are
    // not copied back.
    EXPECT_EQ(Ficha[1].FDia, 28);
    EXPECT_EQ(FichaActual, 1);
    EXPECT_EQ(Modificado, 0);
}

// ---------------------------------------------------------- the date

struct CasoFecha {
    // One date to try on a valid record and whether Aceptar must take it; `caso` names the case in
    // failure messages.
    const char* caso;
    int dia, mes, anio;
    bool aceptada;
    bool tecleada;   // typed into the spin buttons, not spun
};

// Today is 15 June 2024. A typed date outside the spin buttons' limits
// reaches the check as typed and is refused, never corrected.
const CasoFecha Fechas[] = {
    {"today", 15, 6, 2024, true, false},
    {"tomorrow", 16, 6, 2024, false, false},
    {"next month", 1, 7, 2024, false, false},
    {"next year", 1, 1, 2025, false, false},
    {"29 February 2000", 29, 2, 2000, true, false},
    {"29 February 1900", 29, 2, 1900, false, false},
    {"31 April", 31, 4, 2010, false, false},
    {"30 April", 30, 4, 2010, true, false},
    {"1 January 1900", 1, 1, 1900, true, false},
    {"typed 5 March 1980", 5, 3, 1980, true, true},
    {"typed day 0", 0, 6, 2000, false, true},
    {"typed day 32", 32, 1, 2000, false, true},
    {"typed month 13", 1, 13, 2000, false, true},
    {"typed month 0", 1, 0, 2000, false, true},
    {"typed year 1850", 1, 6, 1850, false, true},
    {"typed year 1899", 31, 12, 1899, false, true},
};

// Puts a date into the dialog's spin buttons, as the case says.
void PonerFecha(HWND dlg, const CasoFecha& c)
{
    // Spun values have to lie within the controls' limits, or the control would change them before
    // the check: a spun 1899 would arrive as 1900 and pass as a valid year. The cases outside the
    // limits are therefore typed.
    const std::pair<ULONG, int> partes[] = {{IDC_EDIT_DIA, c.dia}, {IDC_EDIT_MES, c.mes}, {IDC_EDIT_ANIO, c.anio}};
    for (auto [id, valor] : partes) {
        if (c.tecleada)
            PmAutoEscribir(dlg, id, std::to_string(valor).c_str());
        else
            PmAutoFijarSpin(dlg, id, valor);
    }
}

TEST_F(Principal, AceptarChecksTheDateAndARefusalThenCancelarLeavesTheRecord)
{
    Abrir();
    // Filled in when each dialog opens and read by later steps. The steps hold references to it
    // and to the cases, which works because both outlive Correr at the end of the test.
    HWND dialogo = NULLHANDLE;
    for (const CasoFecha& c : Fechas) {
        // The whole script for all the cases is queued before the loop starts, so the reset of the
        // table has to be a step too. Done directly in this loop, it would run for all cases
        // before the first dialog opened.
        PmAutoEnReposo([](HWND) {
            Llenar({{"Eva", "Rios", 10, 10, 1985}});
            MostrarFicha();
            Comando(IDB_EDITAR);
        });
        PmAutoCuandoAbra([&c, &dialogo](HWND dlg) {
            dialogo = dlg;
            PmAutoEscribir(dlg, IDC_EDIT_NOMBRES, "Otra");
            PonerFecha(dlg, c);
            PmAutoPresionar(dlg, IDC_EDIT_ACEPTAR);
        });
        // A refusal brings two more windows to handle: the message box, then the dialog again.
        // Queued for an accepted date, these steps would wait for a box that does not open.
        if (!c.aceptada) {
            PmAutoCuandoAbra([](HWND caja) {
                EXPECT_EQ(PmAutoTitulo(caja), "¡ATENCION!");
                EXPECT_EQ(PmAutoCajaTexto(caja), "La fecha ingresada no es válida");
                EXPECT_EQ(PmAutoCajaEstilo(caja), MB_OK | MB_ERROR);
                PmAutoResponderCaja(caja, MBID_OK);
            });
            PmAutoEnReposo([&c, &dialogo](HWND activa) {
                SCOPED_TRACE(c.caso);
                // The dialog stays open with what was typed.
                EXPECT_EQ(activa, dialogo);
                EXPECT_EQ(PmAutoTextoItem(dialogo, IDC_EDIT_NOMBRES), "Otra");
                // The typed value must still be there, even outside the limits: day 32 reads 32
                // after the refusal, not 31.
                EXPECT_EQ(PmAutoValorSpin(WinWindowFromID(dialogo, IDC_EDIT_DIA)), c.dia);
                EXPECT_EQ(PmAutoValorSpin(WinWindowFromID(dialogo, IDC_EDIT_MES)), c.mes);
                EXPECT_EQ(PmAutoValorSpin(WinWindowFromID(dialogo, IDC_EDIT_ANIO)), c.anio);
                PmAutoPresionar(dialogo, IDC_EDIT_CANCELAR);
            });
        }
        PmAutoEnReposo([this, &c](HWND) {
            SCOPED_TRACE(c.caso);
            // The one window left is the main one, so the dialog has closed both after Aceptar and
            // after Cancelar.
            EXPECT_EQ(PmAutoVentanasAbiertas().size(), 1u);
            const tFicha& r = Ficha[0];
            if (c.aceptada) {
                EXPECT_STREQ(r.Nom, "Otra");
                EXPECT_EQ(r.FDia, c.dia);
                EXPECT_EQ(r.FMes, c.mes);
                EXPECT_EQ(r.FAnio, c.anio);
                EXPECT_EQ(Modificado, 1);
                // The working file takes 38 bytes plus 72 for each record, here 110. LargoArchivo
                // gives -1 when the size cannot be read, which is how the refused cases check that
                // no file was written.
                EXPECT_EQ(LargoArchivo("Festin.TMP"), 38 + 72);
                EXPECT_EQ(NombreMostrado(), "Otra");
            } else {
                EXPECT_STREQ(r.Nom, "Eva");
                EXPECT_EQ(r.FDia, 10);
                EXPECT_EQ(r.FMes, 10);
                EXPECT_EQ(r.FAnio, 1985);
                EXPECT_EQ(Modificado, 0);
                EXPECT_EQ(LargoArchivo("Festin.TMP"), -1);
            }
            // Without this, the file left by an accepted date would still be there when the next
            // refused one expects -1.
            std::filesystem::remove(dir / "Festin.TMP");
        });
    }
    Correr();
}

// A stored value its control cannot show (an old or hand-made file) is shown
// at the nearest limit. Left untouched, it reaches the date check as stored,
// so a year before 1900 or a day 0 is refused, not rewritten; a changed field
// is taken as shown, and a name left alone keeps its stored bytes.
struct CasoIntacto {
    const char* caso;
    FichaPrueba ficha;
    ULONG cambiado;   // the one control the user changes, 0 for none
    // Used for the spin buttons; the case that changes the names types a fixed text and ignores
    // it.
    LONG valor;
    bool aceptada;
};

// A birth year of 1850 is shown as 1900. Left alone, 1850 goes to the check and is refused.
// Setting the control to 1900 leaves what it shows unchanged, so that counts as untouched and is
// refused as well, while 1990 is a real change and is accepted.
const CasoIntacto Intactos[] = {
    {"born in 1850, nothing changed", {"Eva", "Rios", 10, 10, 1850}, 0, 0, false},
    {"born in 1850, the names changed", {"Eva", "Rios", 10, 10, 1850}, IDC_EDIT_NOMBRES, 0, false},
    {"born in 1850, the year changed", {"Eva", "Rios", 10, 10, 1850}, IDC_EDIT_ANIO, 1990, true},
    {"born in 1850, the year changed to the shown 1900", {"Eva", "Rios", 10, 10, 1850}, IDC_EDIT_ANIO, 1900, false},
    {"day 0, the month changed", {"Eva", "Rios", 0, 10, 1985}, IDC_EDIT_MES, 11, false},
    {"day 0, the day changed", {"Eva", "Rios", 0, 10, 1985}, IDC_EDIT_DIA, 12, true},
    {"month 13, nothing changed", {"Eva", "Rios", 10, 13, 1985}, 0, 0, false},
    {"a valid record, nothing changed", {"Eva", "Rios", 10, 10, 1985}, 0, 0, true},
};

TEST_F(Principal, AFieldTheUserLeavesAloneIsStoredAsItWas)
{
    Abrir();
    for (const CasoIntacto& c : Intactos) {
        PmAutoEnReposo([&c](HWND) {
            Llenar({c.ficha});
            // A name that fills its field, without its NUL, and bytes after a
            // surname's NUL: neither may change if the user leaves them.
            std::memset(Ficha[0].Nom, 'N', sizeof Ficha[0].Nom);
            // "Rios" and its NUL take offsets 0 to 4, so these five bytes start right behind them,
            // where ordinary string functions do not look.
            std::memcpy(Ficha[0].Ape + 5, "resto", 5);
            MostrarFicha();
            Comando(IDB_EDITAR);
        });
        PmAutoCuandoAbra([&c](HWND dlg) {
            // This case is refused for its year and then cancelled, so the typed name is dropped
            // and the stored one is still expected below.
            if (c.cambiado == IDC_EDIT_NOMBRES)
                PmAutoEscribir(dlg, IDC_EDIT_NOMBRES, "Otra");
            else if (c.cambiado != 0)
                PmAutoFijarSpin(dlg, c.cambiado, c.valor);
            PmAutoPresionar(dlg, IDC_EDIT_ACEPTAR);
        });
        if (!c.aceptada) {
            PmAutoCuandoAbra([](HWND caja) {
                EXPECT_EQ(PmAutoCajaTexto(caja), "La fecha ingresada no es válida");
                PmAutoResponderCaja(caja, MBID_OK);
            });
            // Once the box is answered, the active window is the edit dialog, which has to be
            // closed before the next case can start.
            PmAutoEnReposo([](HWND activa) { PmAutoPresionar(activa, IDC_EDIT_CANCELAR); });
        }
        PmAutoEnReposo([this, &c](HWND) {
            SCOPED_TRACE(c.caso);
            EXPECT_EQ(PmAutoVentanasAbiertas().size(), 1u);
            const tFicha& r = Ficha[0];
            EXPECT_EQ(std::string(r.Nom, sizeof r.Nom), std::string(sizeof r.Nom, 'N'));
            // Both sides are given a length of 10; built from the pointer alone, the strings would
            // end at the NUL and the bytes behind it would go unchecked.
            EXPECT_EQ(std::string(r.Ape, 10), std::string("Rios\0resto", 10));
            // The day is changed in an accepted case, so its new value is expected without looking
            // at `aceptada`. The year is also changed in a refused one, which must keep 1850, and
            // the month just in a refused one.
            EXPECT_EQ(r.FDia, c.cambiado == IDC_EDIT_DIA ? c.valor : c.ficha.dia);
            EXPECT_EQ(r.FMes, c.ficha.mes);
            EXPECT_EQ(r.FAnio, c.cambiado == IDC_EDIT_ANIO && c.aceptada ? c.valor : c.ficha.anio);
            // Accepting marks the table as modified even when no field was changed, as in the last
            // case.
            EXPECT_EQ(Modificado, c.aceptada ? 1 : 0);
            std::filesystem::remove(dir / "Festin.TMP");
        });
    }
    Correr();
}

// -------------------------------------------------------- the order

struct CasoOrden {
    // `editada` is an index into `antes`, `despues` lists the given names in their final order,
    // joined by commas, and `actual` is the index where the record must end up and stay shown.
    const char* caso;
    std::vector<FichaPrueba> antes;
    int editada;   // -1: a new record
    FichaPrueba ficha;
    const char* despues;
    int actual;
};

// Records are ordered by month and day, and by year between equal birthdays: 5 March 1975 falls
// between 1970 and 1980, while 3 January 1990 stays ahead of 10 May 1980. A new record with the
// same full date as another goes after it.
const CasoOrden Ordenes[] = {
    {"a new 5 March 1980 goes after 1970 and 1980",
     {{"A", "", 5, 3, 1970}, {"B", "", 5, 3, 1980}}, -1, {"C", "", 5, 3, 1980}, "A,B,C", 2},
    {"a new 5 March 1975 goes between them",
     {{"A", "", 5, 3, 1970}, {"B", "", 5, 3, 1980}}, -1, {"C", "", 5, 3, 1975}, "A,C,B", 1},
    {"a new record into an empty table", {}, -1, {"C", "", 5, 3, 1975}, "C", 0},
    {"24 December edited to 2 January goes to the front",
     {{"A", "", 3, 1, 1990}, {"B", "", 10, 5, 1980}, {"C", "", 24, 12, 1970}}, 2, {"C", "", 2, 1, 1970}, "C,A,B",
     0},
    {"1 January edited to 31 December goes to the end",
     {{"A", "", 1, 1, 1990}, {"B", "", 5, 5, 1980}, {"C", "", 7, 7, 1970}}, 0, {"A", "", 31, 12, 1990}, "B,C,A",
     2},
    {"an unchanged record stays among equal keys",
     {{"A", "", 5, 3, 1970}, {"B", "", 5, 3, 1970}, {"C", "", 5, 3, 1970}}, 1, {"B", "", 5, 3, 1970}, "A,B,C", 1},
};

TEST_F(Principal, AnAcceptedRecordTakesItsPlaceByBirthday)
{
    Abrir();
    for (const CasoOrden& c : Ordenes) {
        PmAutoEnReposo([&c](HWND) {
            // The current record is set after this call, which puts it at 0. An empty table has no
            // record 0, so it takes -1 instead.
            Llenar(c.antes);
            if (c.antes.empty())
                FichaActual = -1;
            if (c.editada >= 0)
                FichaActual = c.editada;
            MostrarFicha();
            Comando(c.editada < 0 ? IDB_NUEVA : IDB_EDITAR);
        });
        PmAutoCuandoAbra([&c](HWND dlg) {
            PmAutoEscribir(dlg, IDC_EDIT_NOMBRES, c.ficha.nom);
            PmAutoFijarSpin(dlg, IDC_EDIT_DIA, c.ficha.dia);
            PmAutoFijarSpin(dlg, IDC_EDIT_MES, c.ficha.mes);
            PmAutoFijarSpin(dlg, IDC_EDIT_ANIO, c.ficha.anio);
            PmAutoPresionar(dlg, IDC_EDIT_ACEPTAR);
        });
        PmAutoEnReposo([this, &c](HWND) {
            SCOPED_TRACE(c.caso);
            EXPECT_EQ(Nombres(), c.despues);
            EXPECT_EQ(FichaActual, c.actual);
            EXPECT_EQ(NombreMostrado(), c.ficha.nom);
            // Seven characters and the NUL. The helpers append, so the text must start empty; with
            // the record at index 2 of three it becomes "003/003".
            char posicion[8] = "";
            AgregarEntero(posicion, sizeof posicion, c.actual + 1, 3);
            AgregarTexto(posicion, sizeof posicion, "/");
            AgregarEntero(posicion, sizeof posicion, Regs + 1, 3);
            EXPECT_EQ(Posicion(), posicion);
            EXPECT_EQ(Modificado, 1);
            EXPECT_EQ(PmAutoTitulo(hwndFrame), "Zevizovozi - *Agenda.AGD");
            // Three records make 254 bytes and one makes 110. The file is not removed between
            // cases, so the case with the empty table also shows that a longer earlier file is
            // replaced, not written over in part.
            EXPECT_EQ(LargoArchivo("Festin.TMP"), 38 + 72 * (Regs + 1));
        });
    }
    Correr();
}

// ---------------------------------------------------------- cancelling

TEST_F(Principal, CancellingANewRecordReturnsToTheRecordShownBefore)
{
    Abrir();
    for (const char* manera : {"Cancelar", "Esc"}) {
        PmAutoEnReposo([](HWND) {
            Llenar({{"A", "", 5, 3, 1970}, {"B", "", 5, 3, 1980}});
            // The second record is current, so that going back to it can be told from a jump to
            // the first.
            FichaActual = 1;
            MostrarFicha();
            Comando(IDB_NUEVA);
        });
        // Captured by value: the loop variable is gone by the time the step runs, unlike the table
        // entries other tests refer to.
        PmAutoCuandoAbra([manera](HWND dlg) {
            PmAutoEscribir(dlg, IDC_EDIT_NOMBRES, "C");
            if (std::string(manera) == "Esc")
                PmAutoTecla("Esc");
            else
                PmAutoPresionar(dlg, IDC_EDIT_CANCELAR);
        });
        PmAutoEnReposo([this, manera](HWND) {
            SCOPED_TRACE(manera);
            EXPECT_EQ(PmAutoVentanasAbiertas().size(), 1u);
            EXPECT_EQ(Regs, 1);
            EXPECT_EQ(FichaActual, 1);
            EXPECT_EQ(Nombres(), "A,B");
            EXPECT_EQ(Posicion(), "002/002");
            EXPECT_EQ(NombreMostrado(), "B");
            EXPECT_EQ(Modificado, 0);
            // Neither way of cancelling may write the working file. As no round creates one,
            // nothing has to be removed between them.
            EXPECT_EQ(LargoArchivo("Festin.TMP"), -1);
        });
    }
    Correr();
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes: every style returns the button pressed, with Spanish labels;
// the default button; Esc gives Cancel, or OK in an OK-only box, and nothing
// in a Yes/No box; the text and style reach the box as given.
#include "platform/auto/pmauto.h"
#include "platform/cp850.h"
#include "platform/pm/pm.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Each test queues its reaction with PmAutoCuandoAbra before it calls Mostrar, because
// WinMessageBox returns only once the box is answered: the step runs inside that call, inspects or
// answers the open box, and the id that comes back is compared afterwards. The fixture starts the
// automation anew for each test and at the end demands that no step is left, no box came
// unexpected and no window is open. A test that provokes unexpected boxes must therefore restart
// the automation itself.
class PmCaja : public ::testing::Test {
protected:
    void SetUp() override
    {
        WinInitialize(0);
        PmAutoIniciar(3000);
    }
    void TearDown() override
    {
        EXPECT_EQ(PmAutoPasosPendientes(), 0);
        EXPECT_TRUE(PmAutoInesperadas().empty());
        EXPECT_TRUE(PmAutoVentanasAbiertas().empty());
    }
    static ULONG Mostrar(ULONG estilo)
    {
        // The title has a character outside ASCII, so it is passed in code page 850; the steps
        // read it back as UTF-8.
        return WinMessageBox(HWND_DESKTOP, HWND_DESKTOP, "Primera\nSegunda", "¡ATENCION!"_850, 0, estilo);
    }
};

// The labels of the open box's buttons, sorted.
std::vector<std::string> Etiquetas()
{
    std::vector<std::string> r;
    // Call this only from a step, while the box is the active modal widget: the cast result is
    // used without a null check.
    for (QAbstractButton* b : qobject_cast<QMessageBox*>(QApplication::activeModalWidget())->buttons())
        r.push_back(b->text().toStdString());
    // Sorting makes the comparison independent of the order in which Qt lists the buttons: "&Sí",
    // "&No", "Cancelar" becomes "&No", "&Sí", "Cancelar".
    std::sort(r.begin(), r.end());
    return r;
}

TEST_F(PmCaja, EveryStyleReturnsTheButtonPressed)
{
    struct Caso {
        ULONG estilo;
        ULONG boton;
        std::vector<std::string> etiquetas;
    };
    const Caso casos[] = {
        {MB_OK, MBID_OK, {"Aceptar"}},
        {MB_OK | MB_ERROR, MBID_OK, {"Aceptar"}},
        {MB_OKCANCEL, MBID_CANCEL, {"Aceptar", "Cancelar"}},
        {MB_YESNO | MB_WARNING, MBID_YES, {"&Sí", "&No"}},
        {MB_YESNO | MB_QUERY | MB_DEFBUTTON2, MBID_NO, {"&Sí", "&No"}},
        {MB_YESNOCANCEL | MB_QUERY, MBID_CANCEL, {"&Sí", "&No", "Cancelar"}},
        {MB_YESNOCANCEL | MB_QUERY, MBID_NO, {"&Sí", "&No", "Cancelar"}},
    };
    for (const Caso& c : casos) {
        // Capturing the case by reference works because Mostrar, in the same pass of the loop,
        // runs the step before the case goes away.
        PmAutoCuandoAbra([&c](HWND caja) {
            EXPECT_EQ(PmAutoCajaEstilo(caja), c.estilo);
            EXPECT_EQ(PmAutoCajaTexto(caja), "Primera\nSegunda");
            EXPECT_EQ(PmAutoTitulo(caja), "¡ATENCION!");
            auto esperadas = c.etiquetas;
            std::sort(esperadas.begin(), esperadas.end());
            EXPECT_EQ(Etiquetas(), esperadas);
            PmAutoResponderCaja(caja, c.boton);
        });
        EXPECT_EQ(Mostrar(c.estilo), c.boton) << "style " << c.estilo;
    }
}

TEST_F(PmCaja, TheIconFollowsTheStyle)
{
    struct Caso {
        ULONG estilo;
        QMessageBox::Icon icono;
    };
    for (Caso c : {Caso{MB_OK, QMessageBox::NoIcon}, Caso{MB_ERROR, QMessageBox::Critical},
                   Caso{MB_WARNING, QMessageBox::Warning}, Caso{MB_QUERY, QMessageBox::Question}}) {
        PmAutoCuandoAbra([&c](HWND caja) {
            EXPECT_EQ(qobject_cast<QMessageBox*>(QApplication::activeModalWidget())->icon(), c.icono);
            PmAutoResponderCaja(caja, MBID_OK);
        });
        // Only the icon matters here, so the returned button is not compared.
        Mostrar(c.estilo);
    }
}

TEST_F(PmCaja, EnterTakesTheDefaultButton)
{
    struct Caso {
        ULONG estilo, boton;
    };
    // Without a default flag Enter gives the first button, Yes; MB_DEFBUTTON3 in a Yes/No/Cancel
    // box gives the third, Cancel.
    for (Caso c : {Caso{MB_YESNO | MB_QUERY, MBID_YES}, Caso{MB_YESNO | MB_QUERY | MB_DEFBUTTON2, MBID_NO},
                   Caso{MB_YESNOCANCEL | MB_DEFBUTTON3, MBID_CANCEL}, Caso{MB_OKCANCEL | MB_DEFBUTTON2, MBID_CANCEL}}) {
        PmAutoCuandoAbra([](HWND) { PmAutoTecla("Enter"); });
        EXPECT_EQ(Mostrar(c.estilo), c.boton) << "style " << c.estilo;
    }
}

TEST_F(PmCaja, EscGivesCancelOrOkAndNothingInAYesNoBox)
{
    struct Caso {
        ULONG estilo, boton;
    };
    for (Caso c : {Caso{MB_OK | MB_ERROR, MBID_OK}, Caso{MB_OKCANCEL, MBID_CANCEL}, Caso{MB_YESNOCANCEL, MBID_CANCEL}}) {
        PmAutoCuandoAbra([](HWND) { PmAutoTecla("Esc"); });
        EXPECT_EQ(Mostrar(c.estilo), c.boton) << "style " << c.estilo;
    }
    // In a Yes/No box neither Esc nor the close button answers; only a button does.
    PmAutoCuandoAbra([](HWND caja) {
        PmAutoTecla("Esc");
        PmAutoCerrarVentana(caja);
    });
    // This second step finds the box still visible after both attempts to close it. It answers Yes
    // although No is the default, so the Yes returned below can come only from this answer.
    PmAutoEnReposo([](HWND caja) {
        EXPECT_TRUE(PmAutoVisible(caja));
        PmAutoResponderCaja(caja, MBID_YES);
    });
    EXPECT_EQ(Mostrar(MB_YESNO | MB_QUERY | MB_DEFBUTTON2), static_cast<ULONG>(MBID_YES));
}

// Alt+S and Alt+N answer a Yes/No box; No stays its default.
TEST_F(PmCaja, YesAndNoHaveTheirMnemonics)
{
    for (auto [tecla, boton] : {std::pair{"Alt+s", MBID_YES}, std::pair{"Alt+n", MBID_NO}}) {
        // The init capture makes a copy under the same name, since a lambda cannot portably
        // capture a structured binding directly before C++20.
        PmAutoCuandoAbra([tecla = tecla](HWND) { PmAutoTecla(tecla); });
        EXPECT_EQ(Mostrar(MB_YESNO | MB_QUERY | MB_DEFBUTTON2), static_cast<ULONG>(boton)) << tecla;
    }
}

TEST_F(PmCaja, AnUnexpectedBoxIsRecordedAndAnswered)
{
    // No step is queued, so the automation answers by itself: Cancel where the box has that
    // button, No in a Yes/No box.
    EXPECT_EQ(Mostrar(MB_YESNOCANCEL), static_cast<ULONG>(MBID_CANCEL));
    EXPECT_EQ(Mostrar(MB_YESNO), static_cast<ULONG>(MBID_NO));
    // An assertion that stops the test, because the next line indexes the list.
    ASSERT_EQ(PmAutoInesperadas().size(), 2u);
    EXPECT_EQ(PmAutoInesperadas()[0], "¡ATENCION!: Primera\nSegunda");
    PmAutoIniciar(3000);   // they were expected here: start clean for the checks at the end
}

} // namespace

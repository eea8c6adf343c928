// SPDX-License-Identifier: GPL-3.0-or-later
// The modal rules of dialogs from templates: the dismissal code ends the
// loop, Esc is DID_CANCEL, Enter presses the focused, the default or the
// first push button, closing is a cancel, destroying the dialog inside its
// loop ends it; the first focus; WM_INITDLG before the dialog is shown.
#include "platform/auto/pmauto.h"
#include "platform/pm/pm.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Dialog 10: an entry field, a default button and another one.
const DLGITEM_RC Items10[] = {
    {WC_FRAME, 10, "Diez", 0, 0, 120, 60, FS_DLGBORDER, FCF_TITLEBAR | FCF_SYSMENU, -1, nullptr},
    {WC_ENTRYFIELD, 11, "", 10, 40, 80, 9, WS_VISIBLE | WS_TABSTOP | ES_MARGIN, 0, -1, nullptr},
    {WC_BUTTON, 12, "~Uno", 10, 5, 40, 14, WS_VISIBLE | WS_TABSTOP | BS_DEFAULT, 0, -1, nullptr},
    {WC_BUTTON, 13, "~Dos", 60, 5, 40, 14, WS_VISIBLE | WS_TABSTOP, 0, -1, nullptr},
};
// Dialog 20: shown at once, no default button.
const DLGITEM_RC Items20[] = {
    {WC_FRAME, 20, "Veinte", 0, 0, 80, 40, WS_VISIBLE | FS_SIZEBORDER, FCF_TITLEBAR, -1, nullptr},
    {WC_BUTTON, 22, "Aceptar", 5, 3, 30, 14, WS_VISIBLE | WS_TABSTOP, 0, -1, nullptr},
    {WC_BUTTON, 23, "Otro", 40, 3, 30, 14, WS_VISIBLE | WS_TABSTOP, 0, -1, nullptr},
    {WC_SPINBUTTON, 21, nullptr, 10, 22, 40, 12, WS_VISIBLE | WS_TABSTOP | SPBS_NUMERICONLY, 0, -1, nullptr},
};
// Dialog 30: only buttons take the focus, none is the default one.
const DLGITEM_RC Items30[] = {
    {WC_FRAME, 30, "Treinta", 0, 0, 80, 40, FS_DLGBORDER, FCF_TITLEBAR, -1, nullptr},
    {WC_STATIC, 31, "Texto", 5, 25, 60, 8, WS_VISIBLE | SS_TEXT, 0, -1, nullptr},
    {WC_BUTTON, 32, "~Cerrar", 5, 3, 30, 14, WS_VISIBLE | WS_TABSTOP, 0, -1, nullptr},
};
// Dialog 60: spin buttons named by the labels on their left.
const DLGITEM_RC Items60[] = {
    {WC_FRAME, 60, "Fecha", 0, 0, 120, 40, FS_DLGBORDER, FCF_TITLEBAR, -1, nullptr},
    {WC_SPINBUTTON, 61, nullptr, 20, 20, 24, 12, WS_VISIBLE | WS_TABSTOP, 0, -1, nullptr},
    {WC_SPINBUTTON, 62, nullptr, 70, 20, 24, 12, WS_VISIBLE | WS_TABSTOP, 0, -1, nullptr},
    {WC_STATIC, 63, "D\xA1" "a", 2, 22, 16, 8, WS_VISIBLE | SS_TEXT, 0, -1, nullptr},
    {WC_STATIC, 64, "Mes", 50, 22, 16, 8, WS_VISIBLE | SS_TEXT, 0, -1, nullptr},
    {WC_BUTTON, 65, "~Aceptar", 20, 3, 40, 14, WS_VISIBLE | WS_TABSTOP, 0, -1, nullptr},
};
// Dialog 70: buttons without a mnemonic, with "~" last, with accented letters (~Ñu, ~Índice).
const DLGITEM_RC Items70[] = {
    {WC_FRAME, 70, "Setenta", 0, 0, 160, 40, FS_DLGBORDER, FCF_TITLEBAR, -1, nullptr},
    {WC_BUTTON, 71, "Sin", 5, 3, 30, 14, WS_VISIBLE | WS_TABSTOP, 0, -1, nullptr},
    {WC_BUTTON, 72, "Fin~", 40, 3, 30, 14, WS_VISIBLE | WS_TABSTOP, 0, -1, nullptr},
    {WC_BUTTON, 73, "~\xA5u", 75, 3, 30, 14, WS_VISIBLE | WS_TABSTOP, 0, -1, nullptr},
    {WC_BUTTON, 74, "~\xD6ndice", 110, 3, 40, 14, WS_VISIBLE | WS_TABSTOP, 0, -1, nullptr},
};
const DLGTEMPLATE_RC Plantillas[] = {
    {10, Items10, 4}, {20, Items20, 4}, {30, Items30, 3}, {60, Items60, 6}, {70, Items70, 5}};
const RECURSOS_RC Recursos = {nullptr, 0, nullptr, 0, nullptr, 0, Plantillas, 5};

std::vector<ULONG> Comandos;   // the WM_COMMAND ids the dialog procedure saw
bool VisibleAlIniciar = true;
bool HijoAlIniciar = false;

MRESULT Proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    if (msg == WM_INITDLG) {
        VisibleAlIniciar = PmAutoVisible(hwnd);
        HijoAlIniciar = WinWindowFromID(hwnd, 13) != NULLHANDLE || WinWindowFromID(hwnd, 23) != NULLHANDLE;
    }
    if (msg == WM_COMMAND)
        Comandos.push_back(SHORT1FROMMP(mp1));
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

class PmDialogo : public ::testing::Test {
protected:
    HMODULE modulo = 0;
    void SetUp() override
    {
        PmAutoFijarPantalla(800, 600);
        WinInitialize(0);
        PmAutoIniciar(3000);
        modulo = PmAutoModulo(&Recursos);
        Comandos.clear();
    }
    void TearDown() override
    {
        EXPECT_EQ(PmAutoPasosPendientes(), 0);
        EXPECT_TRUE(PmAutoInesperadas().empty());
        EXPECT_TRUE(PmAutoVentanasAbiertas().empty());
    }
    ULONG Correr(ULONG id) { return WinDlgBox(HWND_DESKTOP, HWND_DESKTOP, Proc, modulo, id, nullptr); }
};

TEST_F(PmDialogo, WinDismissDlgEndsTheLoopWithItsCode)
{
    PmAutoCuandoAbra([](HWND dlg) { WinDismissDlg(dlg, 77); });
    EXPECT_EQ(Correr(10), 77u);
}

TEST_F(PmDialogo, EscIsACancelCommandToTheProcedure)
{
    PmAutoCuandoAbra([](HWND) { PmAutoTecla("Esc"); });
    EXPECT_EQ(Correr(10), static_cast<ULONG>(DID_CANCEL));
    EXPECT_EQ(Comandos, std::vector<ULONG>{DID_CANCEL});
}

TEST_F(PmDialogo, ClosingTheWindowIsACancel)
{
    PmAutoCuandoAbra([](HWND dlg) { PmAutoCerrarVentana(dlg); });
    EXPECT_EQ(Correr(10), static_cast<ULONG>(DID_CANCEL));
}

TEST_F(PmDialogo, EnterPressesTheFocusedTheDefaultOrTheFirstButton)
{
    struct Caso {
        ULONG dialogo;
        ULONG foco;      // 0: the first focus the dialog gives
        ULONG pulsado;
    };
    const Caso casos[] = {
        {10, 13, 13},   // a push button has the focus
        {10, 0, 12},    // the entry field has it: the default button
        {20, 0, 22},    // no default button: the first one
    };
    for (const Caso& c : casos) {
        Comandos.clear();
        PmAutoCuandoAbra([&c](HWND dlg) {
            if (c.foco != 0)
                WinSetFocus(HWND_DESKTOP, WinWindowFromID(dlg, c.foco));
            PmAutoTecla("Enter");
        });
        EXPECT_EQ(Correr(c.dialogo), c.pulsado) << "dialog " << c.dialogo;
        EXPECT_EQ(Comandos, std::vector<ULONG>{c.pulsado});
    }
}

TEST_F(PmDialogo, ALetterOnAButtonIsItsMnemonic)
{
    PmAutoCuandoAbra([](HWND dlg) {
        WinSetFocus(HWND_DESKTOP, WinWindowFromID(dlg, 12));
        PmAutoTecla("d");
    });
    EXPECT_EQ(Correr(10), 13u);
}

// A character on a button presses the button whose "~" letter it is, in
// either case, accented letters too; a button without one is never pressed.
TEST_F(PmDialogo, AMnemonicLetterMatchesInEitherCase)
{
    struct Caso {
        USHORT caracter;   // code page 850
        ULONG pulsado;     // 0: none, the dialog ends with 99
    };
    const Caso casos[] = {
        {0xA4, 73},   // ñ for Ñ
        {0xA5, 73},   // Ñ
        {0xA1, 74},   // í for Í
        {'I', 0},     // I is not Í
        {'s', 0},     // "Sin" has no mnemonic
        {0, 0},       // nor does a character of none
        {0x1A5, 0},   // a character outside code page 850's bytes
    };
    for (const Caso& c : casos) {
        Comandos.clear();
        PmAutoCuandoAbra([&c](HWND dlg) {
            WinSetFocus(HWND_DESKTOP, WinWindowFromID(dlg, 71));
            WinSendMsg(dlg, WM_CHAR, MPFROMLONG(KC_CHAR), MPFROM2SHORT(c.caracter, 0));
            WinPostMsg(dlg, WM_COMMAND, MPFROMSHORT(99), MPFROM2SHORT(CMDSRC_OTHER, FALSE));
        });
        EXPECT_EQ(Correr(70), c.pulsado != 0 ? c.pulsado : 99u) << "character " << c.caracter;
    }
}

TEST_F(PmDialogo, AltAndTheLetterPressesTheButton)
{
    PmAutoCuandoAbra([](HWND) { PmAutoTecla("Alt+d"); });
    EXPECT_EQ(Correr(10), 13u);
}

TEST_F(PmDialogo, TabAndShiftTabMoveAmongTheTabStops)
{
    std::vector<ULONG> focos;
    PmAutoCuandoAbra([&focos](HWND dlg) {
        for (const char* tecla : {"Tab", "Tab", "Shift+Tab"}) {
            PmAutoTecla(tecla);
            focos.push_back(PmAutoIdVentana(PmAutoFoco()));
        }
        WinDismissDlg(dlg, DID_OK);
    });
    Correr(10);
    EXPECT_EQ(focos, (std::vector<ULONG>{12, 13, 12}));
    EXPECT_TRUE(Comandos.empty());
}

TEST_F(PmDialogo, TheArrowsOnAButtonMoveToTheNextTabStop)
{
    ULONG despues = 0;
    PmAutoCuandoAbra([](HWND dlg) {
        WinSetFocus(HWND_DESKTOP, WinWindowFromID(dlg, 13));
        PmAutoTecla("Right");
    });
    PmAutoEnReposo([&despues](HWND dlg) {
        despues = PmAutoIdVentana(PmAutoFoco());
        WinDismissDlg(dlg, DID_OK);
    });
    Correr(10);
    EXPECT_EQ(despues, 11u);   // past the last one, round to the first
}

TEST_F(PmDialogo, DestroyingTheDialogInsideItsLoopEndsIt)
{
    PmAutoCuandoAbra([](HWND dlg) { WinDestroyWindow(dlg); });
    HWND dlg = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, Proc, modulo, 10, nullptr);
    EXPECT_EQ(WinProcessDlg(dlg), static_cast<ULONG>(DID_ERROR));
    EXPECT_FALSE(WinIsWindow(0, dlg));
}

TEST_F(PmDialogo, FirstFocusIsATabStopThatIsNoButtonElseTheDefaultElseTheFirst)
{
    struct Caso {
        ULONG dialogo, foco;
    };
    for (Caso c : {Caso{10, 11}, Caso{20, 21}, Caso{30, 32}}) {
        ULONG visto = 0;
        PmAutoCuandoAbra([&visto](HWND dlg) {
            visto = PmAutoIdVentana(PmAutoFoco());
            WinDismissDlg(dlg, DID_OK);
        });
        Correr(c.dialogo);
        EXPECT_EQ(visto, c.foco) << "dialog " << c.dialogo;
    }
}

TEST_F(PmDialogo, InitDlgComesWithEveryItemAndBeforeTheDialogIsShown)
{
    for (ULONG id : {10, 20}) {
        VisibleAlIniciar = true;
        HijoAlIniciar = false;
        PmAutoCuandoAbra([](HWND dlg) {
            EXPECT_TRUE(PmAutoVisible(dlg));
            WinDismissDlg(dlg, DID_OK);
        });
        Correr(id);
        EXPECT_FALSE(VisibleAlIniciar);
        EXPECT_TRUE(HijoAlIniciar);
    }
}

TEST_F(PmDialogo, EveryControlHasTheNameAScreenReaderAnnounces)
{
    HWND dlg = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, Proc, modulo, 60, nullptr);
    EXPECT_EQ(PmAutoNombreAccesible(dlg), "Fecha");
    EXPECT_EQ(PmAutoNombreAccesible(WinWindowFromID(dlg, 61)), "Día");
    EXPECT_EQ(PmAutoNombreAccesible(WinWindowFromID(dlg, 62)), "Mes");
    EXPECT_EQ(PmAutoNombreAccesible(WinWindowFromID(dlg, 64)), "Mes");
    EXPECT_EQ(PmAutoNombreAccesible(WinWindowFromID(dlg, 65)), "Aceptar");
    WinDestroyWindow(dlg);
}

TEST_F(PmDialogo, AnIdWithoutTemplateGivesNoWindow)
{
    EXPECT_EQ(WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, Proc, modulo, 99, nullptr), NULLHANDLE);
    EXPECT_EQ(WinDlgBox(HWND_DESKTOP, HWND_DESKTOP, Proc, modulo, 99, nullptr), static_cast<ULONG>(DID_ERROR));
}

} // namespace

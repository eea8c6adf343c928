// SPDX-License-Identifier: GPL-3.0-or-later
// Keys in a standard frame: the accelerator table comes first (letters in
// their case, Alt, Ctrl, plain, virtual keys), before Qt's shortcuts, so a
// button's "~" letter with Alt is no shortcut of the button; the other keys
// reach the focus button's owner as WM_CHAR with the program's flags, and
// Space clicks the button.
#include "platform/auto/pmauto.h"
#include "platform/pm/pm.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// fs, key, cmd
const ACCEL Teclas[] = {
    {AF_CHAR | AF_ALT, 'S', 1},      {AF_CHAR | AF_ALT, 's', 1},  {AF_CHAR | AF_CONTROL, 's', 2},
    {AF_CHAR | AF_CONTROL, 'S', 2},  {AF_CHAR, 'S', 3},           {AF_CHAR, 's', 3},
    {AF_VIRTUALKEY, VK_F3, 4},       {AF_VIRTUALKEY, VK_DELETE, 5}, {AF_VIRTUALKEY, VK_UP, 6},
    {AF_CHAR, 'Q', 7},               // upper case only
};
const ACCELTABLE_RC Tablas[] = {{8, Teclas, sizeof Teclas / sizeof Teclas[0]}};
const RECURSOS_RC Recursos = {nullptr, 0, Tablas, 1, nullptr, 0, nullptr, 0};

struct Mensaje {
    ULONG msg;
    ULONG mp1, mp2;
};
std::vector<Mensaje> Vistos;

MRESULT Cliente(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    if (msg == WM_COMMAND || msg == WM_CHAR)
        Vistos.push_back({msg, static_cast<ULONG>(LONGFROMMP(mp1)), static_cast<ULONG>(LONGFROMMP(mp2))});
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

class PmTeclado : public ::testing::Test {
protected:
    HWND frame = 0, cliente = 0, boton = 0;
    void SetUp() override
    {
        Vistos.clear();
        PmAutoFijarPantalla(800, 600);
        HAB hab = WinInitialize(0);
        PmAutoIniciar(3000);
        WinRegisterClass(hab, "Teclado", Cliente, 0, 0);
        ULONG fcf = FCF_TITLEBAR | FCF_SYSMENU | FCF_ACCELTABLE | FCF_TASKLIST;
        frame = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &fcf, "Teclado", "Teclas", 0, PmAutoModulo(&Recursos),
                                   8, &cliente);
        WinCreateWindow(cliente, WC_BUTTON, "~Salir", WS_VISIBLE | WS_TABSTOP, 10, 10, 80, 25, cliente, HWND_TOP,
                        60, nullptr, nullptr);
        boton = WinCreateWindow(cliente, WC_BUTTON, "~Nueva", WS_VISIBLE | WS_TABSTOP, 100, 10, 80, 25, cliente,
                                HWND_TOP, 61, nullptr, nullptr);
        WinSetWindowPos(frame, HWND_TOP, 100, 100, 300, 150, SWP_SIZE | SWP_MOVE | SWP_ACTIVATE);
        WinSetFocus(HWND_DESKTOP, boton);
    }
    void TearDown() override
    {
        WinDestroyWindow(frame);
        EXPECT_EQ(PmAutoPasosPendientes(), 0);
        EXPECT_TRUE(PmAutoInesperadas().empty());
        EXPECT_TRUE(PmAutoVentanasAbiertas().empty());
    }
    std::vector<Mensaje> Teclear(const char* tecla)
    {
        Vistos.clear();
        PmAutoEnReposo([tecla](HWND) { PmAutoTecla(tecla); });
        PmAutoEsperarPasos(1000);
        return Vistos;
    }
};

TEST_F(PmTeclado, AcceleratorsMatchCaseAltCtrlAndVirtualKeys)
{
    struct Caso {
        const char* tecla;
        USHORT cmd;
    };
    const Caso casos[] = {
        {"Alt+s", 1}, {"Alt+S", 1}, {"Ctrl+s", 2}, {"Ctrl+S", 2}, {"s", 3}, {"S", 3},
        {"F3", 4},    {"Delete", 5}, {"Up", 6},    {"Q", 7},
    };
    for (const Caso& c : casos) {
        std::vector<Mensaje> m = Teclear(c.tecla);
        ASSERT_EQ(m.size(), 1u) << c.tecla;
        EXPECT_EQ(m[0].msg, static_cast<ULONG>(WM_COMMAND)) << c.tecla;
        EXPECT_EQ(m[0].mp1, c.cmd) << c.tecla;
        EXPECT_EQ(m[0].mp2, static_cast<ULONG>(CMDSRC_ACCELERATOR)) << c.tecla;
    }
}

TEST_F(PmTeclado, KeysWithoutAcceleratorReachTheOwnerAsWmChar)
{
    struct Caso {
        const char* tecla;
        USHORT fs;      // flags that must be set
        USHORT sinFs;   // flags that must be clear
        USHORT ch, vk;
    };
    const Caso casos[] = {
        {"Enter", KC_VIRTUALKEY, KC_KEYUP, '\r', VK_NEWLINE},
        {"KpEnter", KC_VIRTUALKEY, KC_KEYUP, '\r', VK_ENTER},
        {"Right", KC_VIRTUALKEY, KC_CHAR, 0, VK_RIGHT},
        {"Left", KC_VIRTUALKEY, KC_CHAR, 0, VK_LEFT},
        {"Insert", KC_VIRTUALKEY, KC_CHAR, 0, VK_INSERT},
        {"x", KC_CHAR, KC_VIRTUALKEY, 'x', 0},
        {"q", KC_CHAR, KC_VIRTUALKEY, 'q', 0},                 // 'Q' is an accelerator, 'q' is not
        {"Ctrl+Alt+s", KC_CHAR | KC_CTRL | KC_ALT, 0, 's', 0},  // neither Alt nor Ctrl alone
        {"Tab", KC_VIRTUALKEY, 0, '\t', VK_TAB},                // no dialog: Tab is the owner's
    };
    for (const Caso& c : casos) {
        std::vector<Mensaje> m = Teclear(c.tecla);
        ASSERT_EQ(m.size(), 1u) << c.tecla;
        EXPECT_EQ(m[0].msg, static_cast<ULONG>(WM_CHAR)) << c.tecla;
        USHORT fs = m[0].mp1 & 0xFFFF;
        EXPECT_EQ(fs & c.fs, c.fs) << c.tecla;
        EXPECT_EQ(fs & c.sinFs, 0) << c.tecla;
        EXPECT_EQ((m[0].mp1 >> 16) & 0xFF, 1u) << c.tecla;   // repeat count
        EXPECT_EQ(m[0].mp2 & 0xFFFF, c.ch) << c.tecla;
        EXPECT_EQ(m[0].mp2 >> 16, c.vk) << c.tecla;
    }
    EXPECT_EQ(PmAutoFoco(), boton);   // Tab moved nothing
}

TEST_F(PmTeclado, AButtonsLetterWithAltIsNoShortcutInAFrame)
{
    // Alt+S is the accelerator, not the button "~Salir"; Alt+N is nobody's.
    std::vector<Mensaje> m = Teclear("Alt+s");
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].mp1, 1u);
    m = Teclear("Alt+n");
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].msg, static_cast<ULONG>(WM_CHAR));
}

TEST_F(PmTeclado, SpaceClicksTheFocusButton)
{
    std::vector<Mensaje> m = Teclear("Space");
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].msg, static_cast<ULONG>(WM_COMMAND));
    EXPECT_EQ(m[0].mp1, 61u);
    EXPECT_EQ(m[0].mp2, static_cast<ULONG>(CMDSRC_PUSHBUTTON));
}

} // namespace

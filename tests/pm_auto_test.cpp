// SPDX-License-Identifier: GPL-3.0-or-later
// The automation cannot leave a test hanging: a step whose window never
// comes is dropped, a dialog nobody answers is cancelled, a dialog left open
// after its step is closed, and each of them is recorded.
#include "platform/auto/pmauto.h"
#include "platform/pm/pm.h"

#include <gtest/gtest.h>

namespace {

const DLGITEM_RC Items[] = {
    {WC_FRAME, 70, "Olvidado", 0, 0, 60, 30, FS_DLGBORDER, FCF_TITLEBAR, -1, nullptr},
    {WC_BUTTON, 71, "Uno", 5, 5, 40, 14, WS_VISIBLE | WS_TABSTOP, 0, -1, nullptr},
};
const DLGTEMPLATE_RC Plantillas[] = {{70, Items, 2}};
const RECURSOS_RC Recursos = {nullptr, 0, nullptr, 0, nullptr, 0, Plantillas, 1};

// A procedure that ignores the cancel command: only a dismissal closes it.
MRESULT Terco(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    if (msg == WM_COMMAND && SHORT1FROMMP(mp1) == DID_CANCEL)
        return 0;
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

class PmAuto : public ::testing::Test {
protected:
    HMODULE modulo = 0;
    void SetUp() override
    {
        WinInitialize(0);
        PmAutoIniciar(200);
        modulo = PmAutoModulo(&Recursos);
    }
    void TearDown() override
    {
        EXPECT_EQ(PmAutoPasosPendientes(), 0);
        EXPECT_TRUE(PmAutoVentanasAbiertas().empty());
    }
};

TEST_F(PmAuto, AStepWhoseWindowNeverComesIsDroppedAndRecorded)
{
    bool corrio = false;
    PmAutoCuandoAbra([&corrio](HWND) { corrio = true; });
    EXPECT_TRUE(PmAutoEsperarPasos(3000));
    EXPECT_FALSE(corrio);
    EXPECT_EQ(PmAutoInesperadas().size(), 1u);
}

TEST_F(PmAuto, ADialogNoStepWaitsForIsCancelledAndRecorded)
{
    EXPECT_EQ(WinDlgBox(HWND_DESKTOP, HWND_DESKTOP, WinDefDlgProc, modulo, 70, nullptr),
              static_cast<ULONG>(DID_CANCEL));
    EXPECT_EQ(PmAutoInesperadas(), std::vector<std::string>{"Olvidado"});
}

TEST_F(PmAuto, ADialogLeftOpenIsClosedEvenIfItIgnoresTheCancel)
{
    PmAutoCuandoAbra([](HWND) {});   // looks, does not answer
    EXPECT_EQ(WinDlgBox(HWND_DESKTOP, HWND_DESKTOP, Terco, modulo, 70, nullptr), static_cast<ULONG>(DID_CANCEL));
    EXPECT_EQ(PmAutoInesperadas().size(), 2u);   // the cancel it ignored, then the dismissal
}

} // namespace

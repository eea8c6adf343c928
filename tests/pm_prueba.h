// SPDX-License-Identifier: GPL-3.0-or-later
// Shared set-up of the window layer's dialog tests: the screen fixed at
// 800 x 600, the automation started and a dialog of the test's own template
// loaded (shown at once or not, as the template says); after each case the
// dialog is destroyed and no step, unanswered window or open window is left.
#pragma once

#include "platform/auto/pmauto.h"
#include "platform/pm/pm.h"

#include <gtest/gtest.h>

class DialogoDePrueba : public ::testing::Test {
protected:
    DialogoDePrueba(const RECURSOS_RC* recursos, ULONG plantilla)
        : recursos_(recursos)
        , plantilla_(plantilla)
    {
    }
    HWND dlg = 0;
    void SetUp() override
    {
        PmAutoFijarPantalla(800, 600);
        WinInitialize(0);
        PmAutoIniciar(3000);
        dlg = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, WinDefDlgProc, PmAutoModulo(recursos_), plantilla_, nullptr);
        ASSERT_NE(dlg, NULLHANDLE);
    }
    void TearDown() override
    {
        if (WinIsWindow(0, dlg))
            WinDestroyWindow(dlg);
        EXPECT_EQ(PmAutoPasosPendientes(), 0);
        EXPECT_TRUE(PmAutoInesperadas().empty());
        EXPECT_TRUE(PmAutoVentanasAbiertas().empty());
    }
    LONG Enviar(ULONG id, ULONG msg, MPARAM mp1, MPARAM mp2)
    {
        return LONGFROMMR(WinSendDlgItemMsg(dlg, id, msg, mp1, mp2));
    }

private:
    const RECURSOS_RC* recursos_;
    ULONG plantilla_;
};

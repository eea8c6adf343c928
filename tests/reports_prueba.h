// SPDX-License-Identifier: GPL-3.0-or-later
// Shared set-up of the report tests: the lines of a report window, and the
// main frame with a report window loaded hidden over it, whose title and list
// the queries fill, and its reference date.
#pragma once

#include "platform/auto/pmauto.h"
#include "reports/consulta.h"
#include "resources/recursos.h"
#include "shell/ventana.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

inline std::vector<std::string> Lineas(HWND dlg)
{
    return PmAutoItems(WinWindowFromID(dlg, IDC_FESTIN_LISTA));
}

class VentanaDeReporte : public ::testing::Test {
protected:
    void SetUp() override
    {
        PmAutoIniciar();
        InicializarVentana();
        hwndFestinDlg = WinLoadDlg(HWND_DESKTOP, hwndClient, FestinDlgProc, NULLHANDLE, IDD_FESTIN, nullptr);
        ASSERT_NE(hwndFestinDlg, NULLHANDLE);
    }
    void TearDown() override
    {
        WinDestroyWindow(hwndFestinDlg);
        FinalizarVentana();
        EXPECT_TRUE(PmAutoVentanasAbiertas().empty());
    }
    // The report kind and its reference date, as an opener or a step sets them.
    static void Referencia(int tipo, int dia, int mes, int anio)
    {
        FestinParam = tipo;
        DiaFestinDlg = static_cast<signed char>(dia);
        MesFestinDlg = static_cast<signed char>(mes);
        AnioFestinDlg = anio;
    }
    static std::vector<std::string> Lineas() { return ::Lineas(hwndFestinDlg); }
};

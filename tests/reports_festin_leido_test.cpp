// SPDX-License-Identifier: GPL-3.0-or-later
// A report read without its window gives the title and lines the window
// lists, in the window's order, for each kind; and an opener with a taker of
// reports set hands it the report and loads no window.
#include "platform/auto/pmauto.h"
#include "platform/cp850.h"
#include "reports/consulta.h"
#include "resources/recursos.h"
#include "tests/apoyo_datos.h"
#include "tests/reports_prueba.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> LineasLeidas(const tInformeLeido* informe)
{
    std::vector<std::string> lineas;
    for (int i = 0; i < informe->Lineas; i++)
        lineas.push_back(PmAutoUtf8(informe->Linea[i]));
    return lineas;
}

class FestinLeido : public VentanaDeReporte {
protected:
    void SetUp() override
    {
        VentanaDeReporte::SetUp();
        OsFijarHoy(15, 6, 2024);
        OsHoy(&Fecha);
        // Three on one day (the day report turns their order), one across the
        // year's end, one whose name fills both fields.
        LlenarTabla({{"Eva", "Oeste", 2, 1, 1970},
                     {"Ana", "Sur", 15, 6, 1960},
                     {"Luis", "Norte", 15, 6, 1990},
                     {"Sol", "Este", 15, 6, 2024},
                     {"Paz", "Centro", 18, 6, 1980},
                     {"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA", "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB", 30, 6, 1999}});
    }
    void TearDown() override
    {
        OsFijarHoy(0, 0, 0);
        VentanaDeReporte::TearDown();
    }
};

TEST_F(FestinLeido, DaLoQueListaLaVentanaDeCadaInforme)
{
    struct Caso {
        int tipo, dia, mes, anio, prox, lineas;
    };
    for (const Caso& c : std::vector<Caso>{{IDM_FESTIN_DIA, 15, 6, 2024, 0, 3},
                                           {IDM_FESTIN_SEMANA, 9, 6, 2024, 0, 3},
                                           {IDM_FESTIN_MES, 1, 6, 2024, 0, 5},
                                           {IDM_FESTIN_PROX, 15, 6, 2024, 7, 4},
                                           {IDM_FESTIN_PROX, 15, 6, 2024, 180, 5},
                                           {IDM_FESTIN_DIA, 16, 6, 2024, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << "kind " << c.tipo << " prox " << c.prox);
        Referencia(c.tipo, c.dia, c.mes, c.anio);
        int n = ConsultarFestin(c.prox);
        ASSERT_EQ(n, c.lineas);
        std::string titulo = PmAutoTitulo(hwndFestinDlg);
        std::vector<std::string> lineas = Lineas();
        HWND ventana = hwndFestinDlg;

        const tInformeLeido* leido = LeerFestin(c.prox);
        EXPECT_EQ(PmAutoUtf8(leido->Titulo), titulo);
        EXPECT_EQ(LineasLeidas(leido), lineas);
        EXPECT_EQ(leido->Lineas, n);
        EXPECT_EQ(FestinParam, c.tipo);
        EXPECT_EQ(FichaActual, FichaAnt);
        hwndFestinDlg = ventana;   // the read leaves none behind
    }
}

// What an opener hands over, and that no window is there meanwhile.
const tInformeLeido* Entregado;
int ProxEntregado;
int VentanasAlEntregar;
void Tomar(const tInformeLeido* informe, int Prox)
{
    Entregado = informe;
    ProxEntregado = Prox;
    VentanasAlEntregar = static_cast<int>(PmAutoVentanasAbiertas().size());
}

TEST_F(FestinLeido, UnAbridorLoEntregaSinCargarLaVentana)
{
    HWND ventana = hwndFestinDlg;
    int antes = static_cast<int>(PmAutoVentanasAbiertas().size());
    EntregarFestin = Tomar;
    FestinProxFunc(7);
    EntregarFestin = nullptr;
    ASSERT_NE(Entregado, nullptr);
    EXPECT_EQ(ProxEntregado, 7);
    EXPECT_EQ(VentanasAlEntregar, antes);
    EXPECT_EQ(PmAutoUtf8(Entregado->Titulo), "Zevizovozi entre los días 15/06/2024 y 22/06/2024");
    EXPECT_EQ(LineasLeidas(Entregado),
              (std::vector<std::string>{"Ana Sur festin 64 años hoy", "Luis Norte festin 34 años hoy",
                                        "Sol Este nació hoy", "Paz Centro festin 44 años dentro de 3 días"}));
    EXPECT_EQ(static_cast<int>(PmAutoVentanasAbiertas().size()), antes);
    EXPECT_EQ(hwndFestinDlg, NULLHANDLE);
    hwndFestinDlg = ventana;
}

}   // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The report window run by its four openers: shown only when it lists
// somebody or CerrarFestinDlg is 0, the main frame minimized and out of the
// window list meanwhile, centred, ~Anterior/~Siguiente stepping the date, only
// ~Cerrar in the next-days report; and the days-count dialog before it.
#include "comun/avisos.h"
#include "platform/auto/pmauto.h"
#include "platform/cp850.h"
#include "reports/consulta.h"
#include "resources/recursos.h"
#include "shell/arranque.h"
#include "shell/ventana.h"
#include "store/ficha.h"
#include "tests/apoyo_ventanas.h"
#include "tests/reports_prueba.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

// Presses a button of the open report window and, once the command it posts
// has been handled, checks the title and, when given, the lines.
void PresionarYVer(ULONG boton, std::string titulo, std::optional<std::vector<std::string>> lineas = {})
{
    PmAutoEnReposo([boton](HWND) { PmAutoPresionar(hwndFestinDlg, boton); });
    PmAutoEnReposo([titulo, lineas](HWND) {
        EXPECT_EQ(PmAutoTitulo(hwndFestinDlg), titulo);
        if (lineas) {
            EXPECT_EQ(Lineas(hwndFestinDlg), *lineas);
        }
    });
}

void Cerrar()
{
    PmAutoEnReposo([](HWND) { PmAutoPresionar(hwndFestinDlg, DID_OK); });
}

class VentanaFestin : public ::testing::Test {
protected:
    void SetUp() override
    {
        PmAutoIniciar();
        PmAutoFijarPantalla(1024, 768);
        LeerTamanoPantalla();
        InicializarVentana();
        // The main window as the user sees it once it is placed.
        WinSetWindowPos(hwndFrame, HWND_TOP, 100, 100, 400, 300, SWP_MOVE | SWP_SIZE | SWP_SHOW);
        Regs = -1;
        FichaActual = -1;
        CerrarFestinDlg = 1;
    }
    void TearDown() override { BajarVentanas(); }

    void Hoy(int dia, int mes, int anio)
    {
        OsFijarHoy(dia, mes, anio);
        OsHoy(&Fecha);
    }

    // While the report is shown: the main frame is minimized and out of the
    // window list, and the report window is centred on the screen.
    static void ComprobarMientrasSeMuestra(HWND dlg)
    {
        EXPECT_EQ(dlg, hwndFestinDlg);
        EXPECT_TRUE(PmAutoVisible(dlg));
        EXPECT_TRUE(PmAutoMinimizada(hwndFrame));
        EXPECT_FALSE(PmAutoEnListaVentanas(hwndFrame));
        SWP swp;
        WinQueryWindowPos(dlg, &swp);
        EXPECT_EQ(swp.x, (ScreenSizeX - swp.cx) / 2);
        EXPECT_EQ(swp.y, (ScreenSizeY - swp.cy) / 2);
    }

    // Once the report is closed: the frame is back and the report gone.
    void ComprobarDespues()
    {
        EXPECT_FALSE(PmAutoMinimizada(hwndFrame));
        EXPECT_TRUE(PmAutoEnListaVentanas(hwndFrame));
        EXPECT_EQ(PmAutoVentanasAbiertas(), std::vector<HWND> {hwndFrame});
    }
};

} // namespace

TEST_F(VentanaFestin, DelDiaSeMuestraYNavegaPorDias)
{
    Hoy(1, 3, 1996);
    PonerFicha(0, "Ana", "Sur", 29, 2, 1960);
    PonerFicha(1, "Luis", "Norte", 1, 3, 1990);
    PonerFicha(2, "Sol", "Este", 1, 3, 1996);
    Regs = 2;
    FichaActual = 1;
    PmAutoCuandoAbra([](HWND dlg) {
        ComprobarMientrasSeMuestra(dlg);
        EXPECT_EQ(PmAutoTitulo(dlg), "Zevizovozi del Día 01/03/1996");
        EXPECT_EQ(Lineas(dlg), (std::vector<std::string> {"Sol Este nació hoy", "Luis Norte festin 6 años"}));
        EXPECT_NE(WinWindowFromID(dlg, IDC_FESTIN_ANTERIOR), NULLHANDLE);
        EXPECT_NE(WinWindowFromID(dlg, IDC_FESTIN_SIGUIENTE), NULLHANDLE);
    });
    PresionarYVer(IDC_FESTIN_ANTERIOR, "Zevizovozi del Día 29/02/1996", {{"Ana Sur festin 36 años"}});
    PresionarYVer(IDC_FESTIN_ANTERIOR, "Zevizovozi del Día 28/02/1996", {{}});
    PresionarYVer(IDC_FESTIN_SIGUIENTE, "Zevizovozi del Día 29/02/1996");
    PresionarYVer(IDC_FESTIN_SIGUIENTE, "Zevizovozi del Día 01/03/1996");
    PresionarYVer(IDC_FESTIN_SIGUIENTE, "Zevizovozi del Día 02/03/1996", {{}});
    PmAutoEnReposo([](HWND) {
        // Still shown the same way while it steps.
        ComprobarMientrasSeMuestra(hwndFestinDlg);
    });
    Cerrar();
    FestinDiaFunc();
    ComprobarDespues();
    EXPECT_EQ(FichaActual, 1);
    EXPECT_EQ(FestinParam, IDM_FESTIN_DIA);
}

TEST_F(VentanaFestin, DeLaSemanaEmpiezaElDomingoYNavegaPorSemanas)
{
    Hoy(2, 1, 1997);   // a Thursday
    PonerFicha(0, "Eva", "Oeste", 2, 1, 1970);
    Regs = 0;
    PmAutoCuandoAbra([](HWND dlg) {
        ComprobarMientrasSeMuestra(dlg);
        EXPECT_EQ(PmAutoTitulo(dlg), "Zevizovozi de la Semana del 29/12/1996 al 04/01/1997");
        EXPECT_EQ(Lineas(dlg), (std::vector<std::string> {"Eva Oeste festin 27 años hoy"}));
    });
    PresionarYVer(IDC_FESTIN_SIGUIENTE, "Zevizovozi de la Semana del 05/01/1997 al 11/01/1997", {{}});
    PresionarYVer(IDC_FESTIN_ANTERIOR, "Zevizovozi de la Semana del 29/12/1996 al 04/01/1997");
    PresionarYVer(IDC_FESTIN_ANTERIOR, "Zevizovozi de la Semana del 22/12/1996 al 28/12/1996");
    Cerrar();
    FestinSemanaFunc();
    ComprobarDespues();
}

TEST_F(VentanaFestin, DelMesNavegaPorMesesEntreAnios)
{
    Hoy(5, 12, 1996);
    PonerFicha(0, "Eva", "Oeste", 3, 1, 1970);
    PonerFicha(1, "Ana", "Sur", 24, 12, 1960);
    Regs = 1;
    PmAutoCuandoAbra([](HWND dlg) {
        ComprobarMientrasSeMuestra(dlg);
        EXPECT_EQ(PmAutoTitulo(dlg), "Zevizovozi del Mes de Diciembre de 1996");
    });
    PresionarYVer(IDC_FESTIN_SIGUIENTE, "Zevizovozi del Mes de Enero de 1997",
                  {{"Eva Oeste festin 27 años el día 3"}});
    PresionarYVer(IDC_FESTIN_ANTERIOR, "Zevizovozi del Mes de Diciembre de 1996");
    PresionarYVer(IDC_FESTIN_ANTERIOR, "Zevizovozi del Mes de Noviembre de 1996", {{}});
    Cerrar();
    FestinMesFunc();
    ComprobarDespues();
}

TEST_F(VentanaFestin, DeLosProximosDiasSoloTieneCerrar)
{
    Hoy(20, 11, 1996);
    PonerFicha(0, "Eva", "Oeste", 10, 1, 1970);
    PonerFicha(1, "Ana", "Sur", 21, 11, 1960);
    Regs = 1;
    PmAutoCuandoAbra([](HWND dlg) {
        ComprobarMientrasSeMuestra(dlg);
        EXPECT_EQ(PmAutoTitulo(dlg), "Zevizovozi entre los días 20/11/1996 y 19/01/1997");
        EXPECT_EQ(Lineas(dlg), (std::vector<std::string> {"Eva Oeste festin 27 años dentro de 51 días",
                                                          "Ana Sur festin 36 años mañana"}));
        EXPECT_EQ(WinWindowFromID(dlg, IDC_FESTIN_ANTERIOR), NULLHANDLE);
        EXPECT_EQ(WinWindowFromID(dlg, IDC_FESTIN_SIGUIENTE), NULLHANDLE);
        EXPECT_NE(WinWindowFromID(dlg, DID_OK), NULLHANDLE);
        PmAutoPresionar(dlg, DID_OK);
    });
    FestinProxFunc(60);
    ComprobarDespues();
}

// A report that lists nobody: with CerrarFestinDlg 1 no window is even loaded
// and the frame is never minimized; with 0 the empty window shows with its
// title.
TEST_F(VentanaFestin, ReporteVacioSegunCerrarFestinDlg)
{
    Hoy(5, 3, 1996);
    PonerFicha(0, "Ana", "Sur", 10, 8, 1960);
    Regs = 0;
    struct Caso {
        std::function<void()> abrir;
        const char* titulo;
    } casos[] = {
        {FestinDiaFunc, "Zevizovozi del Día 05/03/1996"},
        {FestinSemanaFunc, "Zevizovozi de la Semana del 03/03/1996 al 09/03/1996"},
        {FestinMesFunc, "Zevizovozi del Mes de Marzo de 1996"},
        {[] { FestinProxFunc(30); }, "Zevizovozi entre los días 05/03/1996 y 04/04/1996"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.titulo);
        CerrarFestinDlg = 1;
        c.abrir();
        EXPECT_EQ(hwndFestinDlg, NULLHANDLE);
        EXPECT_TRUE(PmAutoInesperadas().empty());
        ComprobarDespues();

        CerrarFestinDlg = 0;
        std::string titulo = c.titulo;
        PmAutoCuandoAbra([titulo](HWND dlg) {
            ComprobarMientrasSeMuestra(dlg);
            EXPECT_EQ(PmAutoTitulo(dlg), titulo);
            EXPECT_TRUE(Lineas(dlg).empty());
            PmAutoPresionar(dlg, DID_OK);
        });
        c.abrir();
        EXPECT_EQ(PmAutoPasosPendientes(), 0);
        ComprobarDespues();
    }
}

// ------------------------------------------------------- days-count dialog

namespace {

// Answers the days dialog: checks its start (value 1, focus on the spin
// button), then lets the given action end it.
void ResponderDias(std::function<void(HWND)> accion)
{
    PmAutoCuandoAbra([accion](HWND dlg) {
        EXPECT_EQ(dlg, hwndProxDlg);
        EXPECT_EQ(PmAutoTitulo(dlg), "¿Cuantos Días?");
        HWND spin = WinWindowFromID(dlg, IDC_PROX_SPIN);
        EXPECT_EQ(PmAutoValorSpin(spin), 1);
        EXPECT_EQ(PmAutoFoco(), spin);
        accion(dlg);
    });
}

void EsperarReporte(const char* titulo)
{
    std::string esperado = titulo;
    PmAutoCuandoAbra([esperado](HWND dlg) {
        EXPECT_EQ(PmAutoTitulo(dlg), esperado);
        EXPECT_EQ(WinWindowFromID(dlg, IDC_FESTIN_SIGUIENTE), NULLHANDLE);
        PmAutoPresionar(dlg, DID_OK);
    });
}

} // namespace

// How the days dialog is left and the report it opens: untouched it is one
// day; Esc reads the value as Aceptar does; spinning stops at 1..180; a
// count typed outside 1..180 reaches the check as typed and gets the error
// box instead of a report.
TEST_F(VentanaFestin, DiasElValorLeidoAbreSuReporte)
{
    struct Caso {
        int valor;              // spun to in the spin button; 0 leaves it untouched
        const char* tecleado;   // typed into it instead, or nullptr
        bool conEsc;
        const char* titulo;   // nullptr: the error box
    };
    static const Caso casos[] = {
        {0, nullptr, false, "Zevizovozi entre los días 05/03/1996 y 06/03/1996"},
        {180, nullptr, false, "Zevizovozi entre los días 05/03/1996 y 01/09/1996"},
        {7, nullptr, true, "Zevizovozi entre los días 05/03/1996 y 12/03/1996"},
        {181, nullptr, false, "Zevizovozi entre los días 05/03/1996 y 01/09/1996"},
        {-1, nullptr, false, "Zevizovozi entre los días 05/03/1996 y 06/03/1996"},
        {0, "180", true, "Zevizovozi entre los días 05/03/1996 y 01/09/1996"},
        {0, "181", false, nullptr},
        {0, "0", false, nullptr},
        {0, "999", true, nullptr},
    };
    Hoy(5, 3, 1996);
    CerrarFestinDlg = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tecleado != nullptr ? c.tecleado : std::to_string(c.valor).c_str());
        ResponderDias([c](HWND dlg) {
            if (c.valor != 0)
                PmAutoFijarSpin(dlg, IDC_PROX_SPIN, c.valor);
            if (c.tecleado != nullptr)
                PmAutoEscribir(dlg, IDC_PROX_SPIN, c.tecleado);
            if (c.conEsc)
                PmAutoTecla("Esc");
            else
                PmAutoPresionar(dlg, IDC_PROX_ACEPTAR);
        });
        if (c.titulo != nullptr) {
            EsperarReporte(c.titulo);
        } else {
            PmAutoCuandoAbra([](HWND caja) {
                EXPECT_EQ(PmAutoCajaTexto(caja),
                          "La cantidad de días no es válida.\nSolo se aceptan valores entre 1 y 180.");
                PmAutoResponderCaja(caja, MBID_OK);
            });
        }
        PreguntarDiasProx();
        EXPECT_EQ(PmAutoPasosPendientes(), 0);
    }
    ComprobarDespues();
}

TEST_F(VentanaFestin, DiasFueraDeRangoMuestraElError)
{
    Hoy(5, 3, 1996);
    CerrarFestinDlg = 0;
    for (int dias : {0, 181, -3}) {
        PmAutoCuandoAbra([](HWND caja) {
            EXPECT_EQ(PmAutoCajaTexto(caja),
                      "La cantidad de días no es válida.\nSolo se aceptan valores entre 1 y 180.");
            EXPECT_EQ(PmAutoTitulo(caja), "¡ATENCION!");
            EXPECT_EQ(PmAutoCajaEstilo(caja), MB_OK | MB_ERROR);
            EXPECT_EQ(WinQueryWindow(caja, QW_OWNER), hwndClient);
            PmAutoResponderCaja(caja, MBID_OK);
        });
        AbrirProxDias(dias);
        EXPECT_EQ(PmAutoPasosPendientes(), 0) << dias;
    }
    // A report opened here would be an unexpected window (checked at the end).
    ComprobarDespues();
}

// The report's list shows whole rows: its view holds a whole number of them,
// with short lines and with a line wider than the box (which brings the
// horizontal scroll bar), and the list gave up less than a row of the height
// its window gave it; the window keeps its size.
TEST_F(VentanaFestin, LaListaMuestraFilasEnteras)
{
    Hoy(5, 3, 1996);
    const char* nombres[] = {"Ana", "Eva", "Luis", "Paz", "Sol", "Ivo", "Ema", "Leo"};
    for (bool ancha : {false, true}) {
        SCOPED_TRACE(ancha ? "a line wider than the box" : "short lines");
        for (int i = 0; i < 8; i++)
            PonerFicha(i, ancha && i == 7 ? "Maria de los Angeles Fernandez G" : nombres[i],
                       ancha && i == 7 ? "Gutierrez de la Torre y Sanchez" : "Sur", i + 1, 3, 1960);
        Regs = 7;
        PmAutoCuandoAbra([ancha](HWND dlg) {
            HWND lista = WinWindowFromID(dlg, IDC_FESTIN_LISTA);
            EXPECT_EQ(PmAutoTieneScrollHorizontal(lista), ancha);
            int fila = 0, vista = 0;
            PmAutoFilasLista(lista, &fila, &vista);
            ASSERT_GT(fila, 0);
            EXPECT_GE(vista, fila);
            EXPECT_EQ(vista % fila, 0) << vista << " high for rows of " << fila;
            SWP pedido, ventana;
            WinQueryWindowPos(lista, &pedido);
            WinQueryWindowPos(dlg, &ventana);
            LONG x = 0, y = 0, cx = 0, cy = 0, vx = 0, vy = 0, vcx = 0, vcy = 0;
            ASSERT_TRUE(PmAutoGeometriaQt(lista, &x, &y, &cx, &cy));
            ASSERT_TRUE(PmAutoGeometriaQt(dlg, &vx, &vy, &vcx, &vcy));
            EXPECT_EQ(cx, pedido.cx);
            EXPECT_GE(pedido.cy - cy, 0);
            EXPECT_LT(pedido.cy - cy, fila);
            EXPECT_EQ(vcy, ventana.cy);
            PmAutoPresionar(dlg, DID_OK);
        });
        FestinMesFunc();
    }
}

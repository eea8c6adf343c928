// SPDX-License-Identifier: GPL-3.0-or-later
// The main frame as the start-up creates it: its frame controls, title and
// menu, the screen size, and the accelerator table driven through the real
// keyboard path.
#include "platform/auto/pmauto.h"
#include "resources/recursos.h"
#include "shell/ventana.h"
#include "tests/apoyo_ventanas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The window is raised for a 640 by 480 screen, and the expected width is 642, two more than what
// was passed in, while the height comes back as given.
TEST(VentanaPrincipal, MarcoSinTamanoConSuTituloMenuYControles)
{
    DirectorioDePrueba();
    LevantarVentanas(5, 3, 1996, 640, 480);
    EXPECT_EQ(ScreenSizeX, 642);
    EXPECT_EQ(ScreenSizeY, 480);
    EXPECT_EQ(PmAutoControlesFrame(hwndFrame), 0xC917u);
    EXPECT_EQ(PmAutoTitulo(hwndFrame), "Zevizovozi");
    // Created at 0, 0 with size 0 x 0: not on the screen until it is placed.
    SWP swp;
    // The window handle is already valid here, so the size is read from the live frame: a hidden
    // frame of 0 x 0 is the state the placing step starts from.
    WinQueryWindowPos(hwndFrame, &swp);
    EXPECT_EQ(swp.cx, 0);
    EXPECT_EQ(swp.cy, 0);
    EXPECT_FALSE(PmAutoVisible(hwndFrame));
    // The menu is read back as a flat list in display order: items carry their submenu as a
    // prefix, "-" is a separator, and the text after the tab is the key shown beside the item.
    // Adding or moving an item changes this list.
    EXPECT_EQ(PmAutoMenu(hwndFrame),
              std::vector<std::string>({"Archivo", "Archivo/Nuevo", "Archivo/Abrir", "Archivo/-", "Archivo/Guardar\tAlt+G",
                                        "Archivo/Guardar Como...", "Archivo/-", "Archivo/Información del Producto",
                                        "Archivo/-", "Archivo/Salir\tF3", "Zevizovozi", "Zevizovozi/del Dia\tCtrl+D",
                                        "Zevizovozi/de la Semana\tCtrl+S", "Zevizovozi/del Mes\tCtrl+M",
                                        "Zevizovozi/de los Proximos dias\tCtrl+P"}));
    BajarVentanas();
}

namespace {

// Global because a window procedure gets no pointer from the test; ProcPrueba appends and the test
// compares the whole sequence.
std::vector<int> Comandos;

MRESULT ProcPrueba(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    if (msg == WM_COMMAND) {
        Comandos.push_back(SHORT1FROMMP(mp1));
        return 0;
    }
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

} // namespace

TEST(Aceleradores, CadaTeclaDaSuComandoEnAmbasMayusculas)
{
    struct Caso {
        const char* tecla;
        int comando;  // 0: the key is no accelerator
    };
    // The modifier is part of the match: "s" moves to the next record, "Alt+s" saves and "Ctrl+s"
    // lists the week, while "x" counts only with Alt.
    const Caso casos[] = {
        {"F3", IDM_SALIR},          {"Alt+X", IDM_SALIR},         {"Alt+x", IDM_SALIR},
        {"Insert", IDB_NUEVA},      {"N", IDB_NUEVA},             {"n", IDB_NUEVA},
        {"Delete", IDB_BORRAR},     {"B", IDB_BORRAR},            {"b", IDB_BORRAR},
        {"Alt+S", IDM_GUARDAR},     {"Alt+s", IDM_GUARDAR},       {"Alt+G", IDM_GUARDAR},
        {"Alt+g", IDM_GUARDAR},     {"Ctrl+d", IDM_FESTIN_DIA},   {"Ctrl+D", IDM_FESTIN_DIA},
        {"Ctrl+s", IDM_FESTIN_SEMANA}, {"Ctrl+S", IDM_FESTIN_SEMANA}, {"Ctrl+m", IDM_FESTIN_MES},
        {"Ctrl+M", IDM_FESTIN_MES}, {"Ctrl+p", IDM_FESTIN_PROX},  {"Ctrl+P", IDM_FESTIN_PROX},
        {"E", IDB_EDITAR},          {"e", IDB_EDITAR},            {"A", IDB_ANTERIOR},
        {"a", IDB_ANTERIOR},        {"Up", IDB_ANTERIOR},         {"S", IDB_SIGUIENTE},
        {"s", IDB_SIGUIENTE},       {"Down", IDB_SIGUIENTE},      {"x", 0},
        {"Ctrl+x", 0},              {"Alt+n", 0},                 {"Left", 0},
        {"Enter", 0},
    };

    DirectorioDePrueba();
    LevantarVentanas(5, 3, 1996);
    WinRegisterClass(hab, "Prueba", ProcPrueba, 0, 0);
    ULONG controles = FrameFlags;
    HWND cliente = 0;
    // FrameFlags and the main window's resource id are reused, so the frame loads the program's
    // own accelerator table while ProcPrueba stands in as its client.
    HWND marco = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &controles, "Prueba", "Prueba", 0, NULLHANDLE,
                                    ID_VENTANA_PRINCIPAL, &cliente);
    WinSetWindowPos(marco, NULLHANDLE, 100, 100, 400, 200, SWP_SIZE | SWP_MOVE | SWP_ACTIVATE);

    std::vector<int> esperados;
    for (const Caso& c : casos) {
        PmAutoEnReposo([&c](HWND) { EXPECT_TRUE(PmAutoTecla(c.tecla)) << c.tecla; });
        // Keys marked 0 add nothing here, so a command they did send would be an extra entry and
        // break the comparison.
        if (c.comando != 0)
            esperados.push_back(c.comando);
    }
    // Queued after the keys, so the loop ends only once they have been pressed.
    PmAutoEnReposo([cliente](HWND) { WinPostMsg(cliente, WM_QUIT, 0, 0); });
    Comandos.clear();
    CicloDeMensajes();

    EXPECT_EQ(Comandos, esperados);
    WinDestroyWindow(marco);
    BajarVentanas();
}

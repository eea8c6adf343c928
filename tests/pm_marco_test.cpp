// SPDX-License-Identifier: GPL-3.0-or-later
// The standard frame: not mapped while it has no size, sizing sends WM_SIZE
// to the client once and before it returns, coordinates from the lower left
// with children keeping their distance from the bottom, the menu, closing as
// WM_CLOSE, minimize and the window list recorded, painting.
#include "platform/auto/pmauto.h"
#include "platform/cp850.h"
#include "platform/pm/pm.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The first number of a row is its depth: 0 opens the submenu and the rows at 1 hang from it. The
// separator takes a position too, so "~Guardar" is action 2 of the submenu, not 1. "A & B" is
// there because Qt reads "&" as a mnemonic mark, while here it has to come through as plain text.
const MENUITEM_RC Items[] = {
    {0, MIS_TEXT | MIS_SUBMENU, 0, 100, "~Archivo"},
    {1, MIS_TEXT, 0, 101, "~Nuevo"},
    {1, MIS_SEPARATOR, MIA_DISABLED, MIT_SEPARATOR, nullptr},
    {1, MIS_TEXT, 0, 103, "~Guardar\tAlt+G"},
    {1, MIS_TEXT, 0, 104, "A & B"},
};
// 7 is the resource id SetUp passes to WinCreateStdWindow; 5 is the number of rows in Items and
// must follow it when rows are added or removed.
const MENU_RC Menus[] = {{7, Items, 5}};
const RECURSOS_RC Recursos = {Menus, 1, nullptr, 0, nullptr, 0, nullptr, 0};
// The tests lean on these flags: FCF_DLGBORDER without a maximize button for the fixed size,
// FCF_TASKLIST for the window list entry, FCF_MENU for the menu.
const ULONG Marco = FCF_TITLEBAR | FCF_SYSMENU | FCF_MENU | FCF_MINBUTTON | FCF_DLGBORDER | FCF_TASKLIST;

// What the client procedure saw and how it is to answer. It is global because a window procedure
// is a plain function that gets no pointer to the fixture.
struct Registro {
    int tamanos = 0;
    std::vector<ULONG> comandos;   // id << 16 | source
    int cierres = 0;
    bool cierreAlDefecto = false;  // WM_CLOSE goes on to WinDefWindowProc
    LONG color = -1;               // what WM_PAINT fills with; -1 passes it on
} R;

MRESULT Cliente(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    switch (msg) {
    case WM_SIZE:
        R.tamanos++;
        return 0;
    case WM_COMMAND:
        // Id and source share one number, so a single comparison checks both: id 103 from the menu
        // is 103 << 16 | CMDSRC_MENU.
        R.comandos.push_back(SHORT1FROMMP(mp1) << 16 | SHORT1FROMMP(mp2));
        return 0;
    case WM_CLOSE:
        R.cierres++;
        // Returning here swallows the close and the window stays; only the break lets the default
        // procedure act on it.
        if (!R.cierreAlDefecto)
            return 0;
        break;
    case WM_PAINT:
        // 0 is a colour as well (black), hence -1 as the mark for none.
        if (R.color >= 0) {
            RECTL r;
            HPS hps = WinBeginPaint(hwnd, NULLHANDLE, &r);
            WinFillRect(hps, &r, R.color);
            WinEndPaint(hps);
            return 0;
        }
        break;
    }
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

class PmMarco : public ::testing::Test {
protected:
    HWND frame = 0, cliente = 0;
    void SetUp() override
    {
        // Reset before the window exists, since the procedure may already be called while it is
        // created.
        R = Registro();
        PmAutoFijarPantalla(800, 600);
        HAB hab = WinInitialize(0);
        PmAutoIniciar(3000);
        WinRegisterClass(hab, "Prueba", Cliente, 0, 0);
        ULONG fcf = Marco;
        // WS_VISIBLE alone does not map the frame: it has no size until a test calls Colocar. The
        // title goes in as code page 850, and Widget() looks for it again as Unicode.
        frame = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &fcf, "Prueba", "Título"_850, 0, PmAutoModulo(&Recursos), 7,
                                   &cliente);
    }
    void TearDown() override
    {
        // Destroying the frame takes its client along, which the next line checks.
        WinDestroyWindow(frame);
        EXPECT_FALSE(WinIsWindow(0, cliente));
        EXPECT_EQ(PmAutoPasosPendientes(), 0);
        EXPECT_TRUE(PmAutoInesperadas().empty());
        EXPECT_TRUE(PmAutoVentanasAbiertas().empty());
    }
    SWP Pos(HWND h)
    {
        SWP swp;
        WinQueryWindowPos(h, &swp);
        return swp;
    }
    // Moves and sizes in one call; x and y are the lower left corner, counted from the bottom of
    // the screen.
    void Colocar(LONG x, LONG y, LONG cx, LONG cy)
    {
        WinSetWindowPos(frame, HWND_TOP, x, y, cx, cy, SWP_SIZE | SWP_MOVE | SWP_ACTIVATE);
    }
    QWidget* Widget()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->windowTitle() == QString::fromUtf8("Título"))
                return w;
        return nullptr;
    }
};

TEST_F(PmMarco, AFrameWithoutSizeIsNotMappedAndOnlyRecordsMinimize)
{
    EXPECT_FALSE(PmAutoVisible(frame));
    // Without SWP_SIZE and SWP_MOVE the zeros are ignored, so the frame keeps the geometry it has.
    WinSetWindowPos(frame, HWND_TOP, 0, 0, 0, 0, SWP_MINIMIZE);
    EXPECT_TRUE(PmAutoMinimizada(frame));
    EXPECT_FALSE(PmAutoVisible(frame));
    WinSetWindowPos(frame, HWND_TOP, 0, 0, 0, 0, SWP_RESTORE);
    EXPECT_FALSE(PmAutoMinimizada(frame));
    EXPECT_FALSE(PmAutoVisible(frame));
    Colocar(100, 100, 400, 200);
    EXPECT_TRUE(PmAutoVisible(frame));
    // Now that the frame has a size, the state must reach the Qt window as well as the record.
    WinSetWindowPos(frame, HWND_TOP, 0, 0, 0, 0, SWP_MINIMIZE);
    EXPECT_TRUE(Widget()->isMinimized());
    WinSetWindowPos(frame, HWND_TOP, 0, 0, 0, 0, SWP_RESTORE);
    EXPECT_FALSE(Widget()->isMinimized());
    EXPECT_FALSE(PmAutoMinimizada(frame));
}

TEST_F(PmMarco, SizingSendsOneWmSizeToTheClientBeforeReturning)
{
    Colocar(100, 100, 400, 200);
    EXPECT_EQ(R.tamanos, 1);
    SWP c = Pos(cliente);
    EXPECT_EQ(c.cx, 400);
    EXPECT_GT(c.cy, 100);   // what the menu bar leaves
    EXPECT_LT(c.cy, 200);
    // An empty step gives the wait something to finish on, so that late resize events would show
    // up in the count.
    PmAutoEnReposo([](HWND) {});   // Qt's own resize events come and go
    PmAutoEsperarPasos(1000);
    EXPECT_EQ(R.tamanos, 1);
    Colocar(120, 100, 400, 200);   // moved only
    EXPECT_EQ(R.tamanos, 1);
    Colocar(100, 100, 400, 250);
    EXPECT_EQ(R.tamanos, 2);
    // The menu bar keeps its height, so all 50 added pixels go to the client.
    EXPECT_EQ(Pos(cliente).cy, c.cy + 50);
}

TEST_F(PmMarco, CoordinatesCountFromTheLowerLeftAndChildrenKeepTheirHeight)
{
    Colocar(50, 100, 300, 200);
    LONG x, y, cx, cy;
    ASSERT_TRUE(PmAutoGeometriaQt(frame, &x, &y, &cx, &cy));
    EXPECT_EQ(x, 50);
    // Qt counts from the top: 600 - 100 - 200 puts the upper edge at 300.
    EXPECT_EQ(y, 600 - 100 - 200);
    EXPECT_EQ(cx, 300);
    EXPECT_EQ(cy, 200);
    HWND hijo = WinCreateWindow(cliente, WC_STATIC, "x", WS_VISIBLE | SS_TEXT, 10, 20, 50, 30, cliente, HWND_TOP, 5,
                                nullptr, nullptr);
    LONG alto = Pos(cliente).cy;
    ASSERT_TRUE(PmAutoGeometriaQt(hijo, &x, &y, &cx, &cy));
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, alto - 20 - 30);
    Colocar(50, 100, 300, 260);
    ASSERT_TRUE(PmAutoGeometriaQt(hijo, &x, &y, &cx, &cy));
    // The client grew by 60, so the child's upper edge lies 60 further from the top while its
    // distance of 20 from the bottom stays.
    EXPECT_EQ(y, alto + 60 - 20 - 30);
    SWP h = Pos(hijo);
    EXPECT_EQ(h.x, 10);
    EXPECT_EQ(h.y, 20);
    RECTL r;
    // The rectangle is in the window's own coordinates, so its upper right corner is the size, 50
    // by 30.
    WinQueryWindowRect(hijo, &r);
    EXPECT_EQ(r.xRight, 50);
    EXPECT_EQ(r.yTop, 30);
    EXPECT_EQ(WinWindowFromID(frame, 5), hijo);   // a frame's controls live in its client
    EXPECT_EQ(WinWindowFromID(frame, FID_CLIENT), cliente);
    EXPECT_EQ(WinQueryWindow(hijo, QW_PARENT), cliente);
}

TEST_F(PmMarco, TheFrameHasAFixedSizeAndNoMaximizeButton)
{
    Colocar(100, 100, 400, 200);
    EXPECT_EQ(PmAutoControlesFrame(frame), Marco);
    QWidget* w = Widget();
    // Equal minimum and maximum sizes are how a Qt window is kept from being resized.
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(w->windowFlags() & Qt::WindowCloseButtonHint);
}

TEST_F(PmMarco, TheMenuShowsItsTextsAndAPickIsACommandToTheClient)
{
    std::vector<std::string> esperado = {"Archivo", "Archivo/Nuevo", "Archivo/-", "Archivo/Guardar\tAlt+G",
                                         "Archivo/A & B"};
    EXPECT_EQ(PmAutoMenu(frame), esperado);
    QMenu* archivo = Widget()->findChild<QMenuBar*>()->actions().at(0)->menu();
    archivo->actions().at(2)->trigger();
    PmAutoEnReposo([](HWND) {});
    PmAutoEsperarPasos(1000);
    EXPECT_EQ(R.comandos, std::vector<ULONG>{103u << 16 | CMDSRC_MENU});
}

TEST_F(PmMarco, ClosingIsAnOfferToTheClientThatMayRefuseIt)
{
    Colocar(100, 100, 400, 200);
    // The client answers 0 by default here, so the close is counted once and the frame stays
    // visible.
    PmAutoEnReposo([this](HWND) { PmAutoCerrarVentana(frame); });
    PmAutoEsperarPasos(1000);
    EXPECT_EQ(R.cierres, 1);
    EXPECT_TRUE(PmAutoVisible(frame));
}

TEST_F(PmMarco, TheWindowListEntryIsOnlyForTasklistFramesAndRecordsItsVisibility)
{
    HSWITCH hsw = WinQuerySwitchHandle(frame, 0);
    ASSERT_NE(hsw, 0u);
    SWCNTRL sw;
    ASSERT_EQ(WinQuerySwitchEntry(hsw, &sw), 0u);
    EXPECT_EQ(sw.hwnd, frame);
    EXPECT_EQ(sw.uchVisibility, static_cast<ULONG>(SWL_VISIBLE));
    EXPECT_EQ(PmAutoUtf8(sw.szSwtitle), "Título");
    for (ULONG vis : {SWL_INVISIBLE, SWL_VISIBLE}) {
        sw.uchVisibility = vis;
        // The handle is asked for anew in each round: an entry made invisible must still be found
        // to be shown again.
        WinChangeSwitchEntry(WinQuerySwitchHandle(frame, 0), &sw);
        EXPECT_EQ(PmAutoEnListaVentanas(frame), vis == SWL_VISIBLE);
    }
    ULONG fcf = FCF_TITLEBAR;
    HWND otro = WinCreateStdWindow(HWND_DESKTOP, 0, &fcf, nullptr, "Otro", 0, NULLHANDLE, 0, nullptr);
    EXPECT_EQ(WinQuerySwitchHandle(otro, 0), 0u);
    // TearDown destroys only the fixture's frame and expects no window left open.
    WinDestroyWindow(otro);
}

TEST_F(PmMarco, TheClientPaintsWhatItsProcedureFills)
{
    Colocar(100, 100, 400, 200);
    // Green is the middle byte, so the expected pixel is the same whether red or blue comes first.
    R.color = 0x00FF00;
    QWidget* c = Widget()->childAt(200, 150);
    ASSERT_NE(c, nullptr);
    // grab() renders the widget at once, which brings WM_PAINT to the client without running the
    // message loop.
    QImage imagen = c->grab().toImage();
    EXPECT_EQ(imagen.pixelColor(10, 10), QColor(0, 255, 0));
}

TEST_F(PmMarco, TheDefaultProcedureEndsTheLoopOnClose)
{
    R.cierreAlDefecto = true;
    WinPostMsg(cliente, WM_CLOSE, MPVOID, MPVOID);
    QMSG q;
    ASSERT_TRUE(WinGetMsg(0, &q, NULLHANDLE, 0, 0));
    EXPECT_EQ(q.msg, static_cast<ULONG>(WM_CLOSE));
    WinDispatchMsg(0, &q);   // the client passes WM_CLOSE on: WM_QUIT follows
    // WinGetMsg gives FALSE only for WM_QUIT, which is what ends a program's message loop.
    EXPECT_FALSE(WinGetMsg(0, &q, NULLHANDLE, 0, 0));
}

} // namespace

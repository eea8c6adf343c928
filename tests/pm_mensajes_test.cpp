// SPDX-License-Identifier: GPL-3.0-or-later
// The queue: WinSendMsg runs the procedure at once, WinPostMsg queues in
// order, WinGetMsg gives FALSE on WM_QUIT, a message for a window that died
// meanwhile is dropped, a modal loop delivers posted messages and leaves
// WM_QUIT for the main loop; destroying a window takes its children along.
#include "platform/auto/pmauto.h"
#include "platform/pm/pm.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks the message queue through two window procedures, Anotar for plain windows and Dialogo for
// the dialog, which both write what reaches them into this one list. Three of the tests send or
// post numbered messages, run a loop and compare the whole list, so a lost, doubled or misplaced
// message shows. SetUp clears the list and then builds the window a with its child b, which the
// tests share.
std::vector<std::pair<HWND, ULONG>> Recibidos;

MRESULT Anotar(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    // Messages below 0x1000, such as those of window creation, would upset the exact comparisons.
    // WM_DESTROY is let through because one test expects it.
    if (msg >= 0x1000 || msg == WM_DESTROY)
        Recibidos.push_back({hwnd, msg});
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

const DLGITEM_RC Items[] = {
    {WC_FRAME, 50, "Cola", 0, 0, 60, 30, FS_DLGBORDER, FCF_TITLEBAR, -1, nullptr},
    {WC_BUTTON, 51, "Uno", 5, 5, 40, 14, WS_VISIBLE | WS_TABSTOP, 0, -1, nullptr},
};
// The 2 is the length of Items and has to change with it.
const DLGTEMPLATE_RC Plantillas[] = {{50, Items, 2}};
const RECURSOS_RC Recursos = {nullptr, 0, nullptr, 0, nullptr, 0, Plantillas, 1};

MRESULT Dialogo(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    if (msg >= 0x1000) {
        Recibidos.push_back({hwnd, msg});
        // The 5 comes back as the result of WinProcessDlg. Anotar merely records this same number.
        if (msg == 0x1002)
            WinDismissDlg(hwnd, 5);
        return 0;
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

class PmMensajes : public ::testing::Test {
protected:
    HAB hab = 0;
    HWND a = 0, b = 0;
    void SetUp() override
    {
        Recibidos.clear();
        hab = WinInitialize(0);
        WinCreateMsgQueue(hab, 0);
        PmAutoIniciar(3000);
        WinRegisterClass(hab, "Anotar", Anotar, 0, 0);
        a = WinCreateWindow(HWND_DESKTOP, "Anotar", "a", 0, 0, 0, 10, 10, NULLHANDLE, HWND_TOP, 1, nullptr, nullptr);
        b = WinCreateWindow(a, "Anotar", "b", 0, 0, 0, 10, 10, a, HWND_TOP, 2, nullptr, nullptr);
    }
    void TearDown() override
    {
        // Takes b along, and whatever else a test still has under a, so the check for open windows
        // below can hold.
        WinDestroyWindow(a);
        EXPECT_EQ(PmAutoPasosPendientes(), 0);
        EXPECT_TRUE(PmAutoInesperadas().empty());
        EXPECT_TRUE(PmAutoVentanasAbiertas().empty());
    }
};

TEST_F(PmMensajes, SendRunsAtOncePostWaitsForTheLoopInOrder)
{
    WinPostMsg(a, 0x1001, MPVOID, MPVOID);
    WinPostMsg(b, 0x1002, MPVOID, MPVOID);
    WinSendMsg(b, 0x1003, MPVOID, MPVOID);
    // Both posts were made before the send, yet nothing has run the loop, so they are still
    // queued.
    EXPECT_EQ(Recibidos, (std::vector<std::pair<HWND, ULONG>>{{b, 0x1003}}));
    // Posted last, so the loop hands out 0x1001 and 0x1002 before WinGetMsg ends it.
    WinPostMsg(a, WM_QUIT, MPVOID, MPVOID);
    QMSG q;
    while (WinGetMsg(hab, &q, NULLHANDLE, 0, 0))
        WinDispatchMsg(hab, &q);
    EXPECT_EQ(Recibidos, (std::vector<std::pair<HWND, ULONG>>{{b, 0x1003}, {a, 0x1001}, {b, 0x1002}}));
    EXPECT_EQ(q.msg, static_cast<ULONG>(WM_QUIT));
}

TEST_F(PmMensajes, AMessageForAWindowThatDiedIsDropped)
{
    HWND c = WinCreateWindow(a, "Anotar", "c", 0, 0, 0, 10, 10, a, HWND_TOP, 3, nullptr, nullptr);
    // Still queued when c is destroyed on the next line.
    WinPostMsg(c, 0x1004, MPVOID, MPVOID);
    WinDestroyWindow(c);
    EXPECT_EQ(WinSendMsg(c, 0x1005, MPVOID, MPVOID), MRFROMLONG(0));
    EXPECT_FALSE(WinPostMsg(c, 0x1006, MPVOID, MPVOID));
    // Nor is there a window below the first handle or past the last one.
    for (HWND h : {NULLHANDLE, HWND_DESKTOP, HWND_BOTTOM, HWND(0xFF), c + 1, HWND(0xFFFFFFFF)}) {
        EXPECT_FALSE(WinIsWindow(hab, h)) << h;
        EXPECT_EQ(WinSendMsg(h, 0x1005, MPVOID, MPVOID), MRFROMLONG(0)) << h;
    }
    WinPostMsg(a, WM_QUIT, MPVOID, MPVOID);
    QMSG q;
    while (WinGetMsg(hab, &q, NULLHANDLE, 0, 0))
        WinDispatchMsg(hab, &q);
    // WM_DESTROY arrived from within WinDestroyWindow. The queued 0x1004 was dropped by the loop,
    // and 0x1005 and 0x1006 reached no procedure.
    EXPECT_EQ(Recibidos, (std::vector<std::pair<HWND, ULONG>>{{c, WM_DESTROY}}));
}

TEST_F(PmMensajes, DestroyingAWindowTakesItsChildrenAlong)
{
    // A grandchild of a, so destroying b has a further level to clear.
    HWND c = WinCreateWindow(b, WC_BUTTON, "c", WS_VISIBLE, 0, 0, 10, 10, b, HWND_TOP, 3, nullptr, nullptr);
    EXPECT_EQ(WinWindowFromID(a, 2), b);
    EXPECT_EQ(WinWindowFromID(b, 3), c);
    EXPECT_EQ(WinQueryWindow(c, QW_PARENT), b);
    EXPECT_EQ(WinQueryWindow(b, QW_OWNER), a);
    WinDestroyWindow(b);
    EXPECT_FALSE(WinIsWindow(hab, b));
    EXPECT_FALSE(WinIsWindow(hab, c));
    EXPECT_TRUE(WinIsWindow(hab, a));
    EXPECT_EQ(WinWindowFromID(a, 2), NULLHANDLE);
    // Handles are never used again.
    HWND d = WinCreateWindow(a, "Anotar", "d", 0, 0, 0, 10, 10, a, HWND_TOP, 2, nullptr, nullptr);
    // d has the parent and the id 2 that b had, and still gets a new handle.
    EXPECT_NE(d, b);
    EXPECT_NE(d, c);
}

TEST_F(PmMensajes, AModalLoopDeliversPostedMessagesAndLeavesWmQuit)
{
    HWND dlg = WinLoadDlg(HWND_DESKTOP, a, Dialogo, PmAutoModulo(&Recursos), 50, nullptr);
    // Queued ahead of the other two, so the modal loop must pass over it to reach them.
    WinPostMsg(a, WM_QUIT, MPVOID, MPVOID);
    WinPostMsg(a, 0x1001, MPVOID, MPVOID);
    WinPostMsg(dlg, 0x1002, MPVOID, MPVOID);   // dismisses the dialog
    EXPECT_EQ(WinProcessDlg(dlg), 5u);
    EXPECT_EQ(Recibidos, (std::vector<std::pair<HWND, ULONG>>{{a, 0x1001}, {dlg, 0x1002}}));
    WinDestroyWindow(dlg);
    QMSG q;
    // The WM_QUIT posted before the dialog ran is still there for this call.
    EXPECT_FALSE(WinGetMsg(hab, &q, NULLHANDLE, 0, 0));
}

} // namespace

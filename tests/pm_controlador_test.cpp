// SPDX-License-Identifier: GPL-3.0-or-later
// The table the core calls the toolkit through: a table's empty rows do
// nothing, so the layer runs a whole modal dialog headless on a table that
// fills in only the screen size; a table of another layout is refused with
// one line and status 1.
#include "platform/pm/controlador.h"
#include "resources/recursos.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

PmControlador Vacia()
{
    PmControlador t{};
    t.version = PM_VERSION_CONTROLADOR;
    t.tamTabla = sizeof(PmControlador);
    t.tamVentana = sizeof(Ventana);
    return t;
}

}   // namespace

TEST(Controlador, UnaTablaConFilasVaciasLlevaUnDialogoSinToolkit)
{
    static PmControlador t = Vacia();
    t.pantalla = [](LONG* cx, LONG* cy) {
        *cx = 1234;
        *cy = 567;
    };
    PmUsarControlador(&t);
    WinInitialize(0);
    EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN), 1234);
    EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN), 567);

    HWND dlg = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, WinDefDlgProc, NULLHANDLE, IDD_EDICION, nullptr);
    ASSERT_NE(dlg, NULLHANDLE);
    WinSetWindowPos(dlg, HWND_TOP, 10, 20, 300, 200, SWP_MOVE | SWP_SIZE | SWP_SHOW);
    WinSetDlgItemText(dlg, IDC_EDIT_NOMBRES, "Ana");
    WinSendDlgItemMsg(dlg, IDC_EDIT_DIA, SPBM_SETLIMITS, MPFROMLONG(31), MPFROMLONG(1));
    WinSendDlgItemMsg(dlg, IDC_EDIT_DIA, SPBM_SETCURRENTVALUE, MPFROMLONG(99), MPVOID);
    char nombres[8];
    EXPECT_EQ(WinQueryDlgItemText(dlg, IDC_EDIT_NOMBRES, sizeof nombres, nombres), 3);
    EXPECT_STREQ(nombres, "Ana");
    LONG dia = 0;
    EXPECT_TRUE(LONGFROMMR(
        WinSendDlgItemMsg(dlg, IDC_EDIT_DIA, SPBM_QUERYVALUE, MPFROMP(&dia), MPFROM2SHORT(0, SPBQ_UPDATEIFVALID))));
    EXPECT_EQ(dia, 31);   // kept within the limits
    EXPECT_EQ(WinMessageBox(HWND_DESKTOP, dlg, "¿Seguro?", "Prueba", 0, MB_YESNO), MBID_ERROR);

    // The modal loop ends on the posted command, with nothing to wait on.
    WinPostMsg(dlg, WM_COMMAND, MPFROMSHORT(DID_OK), MPVOID);
    EXPECT_EQ(WinProcessDlg(dlg), static_cast<ULONG>(DID_OK));
    SWP swp;
    WinQueryWindowPos(dlg, &swp);
    EXPECT_EQ(swp.cx, 300);
    EXPECT_TRUE(WinDestroyWindow(dlg));

    EXPECT_FALSE(PmHayQt());
    EXPECT_EQ(QCoreApplication::instance(), nullptr);   // the linked-in toolkit was never started
}

TEST(Controlador, UnaTablaDeOtraDisposicionSeRechaza)
{
    struct Caso {
        const char* que;
        void (*cambiar)(PmControlador*);
    } casos[] = {
        {"another version", [](PmControlador* t) { t->version++; }},
        {"another table size", [](PmControlador* t) { t->tamTabla -= sizeof(void*); }},
        {"another entry size", [](PmControlador* t) { t->tamVentana += 8; }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        static PmControlador t;
        t = Vacia();
        c.cambiar(&t);
        EXPECT_EXIT(PmUsarControlador(&t), testing::ExitedWithCode(1),
                    "^festin: no se puede cargar el controlador dado: es de otra versión del programa\n$");
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Widgets on demand: a dialog loaded, filled and destroyed unseen makes no
// Qt widget at all; what it was given before it is shown (texts, limits,
// values, items, focus, stacking) is what its widgets show; a list box whose
// updates are off gets the changes made meanwhile when they are switched on.
#include "platform/auto/pmauto.h"
#include "platform/cp850.h"
#include "platform/pm/pm.h"
#include "tests/pm_prueba.h"

#include <QApplication>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const DLGITEM_RC Items[] = {
    {WC_FRAME, 80, "Oculto", 10, 10, 160, 100, FS_DLGBORDER, FCF_TITLEBAR, -1, nullptr},
    {WC_LISTBOX, 81, nullptr, 5, 40, 80, 50, WS_VISIBLE | WS_TABSTOP, 0, -1, nullptr},
    {WC_SPINBUTTON, 82, nullptr, 5, 20, 40, 12, WS_VISIBLE | WS_TABSTOP, 0, -1, nullptr},
    {WC_ENTRYFIELD, 83, "", 50, 20, 100, 9, WS_VISIBLE | WS_TABSTOP | ES_MARGIN, 0, -1, nullptr},
    {WC_BUTTON, 84, "~Uno", 5, 3, 40, 14, WS_VISIBLE | WS_TABSTOP, 0, -1, nullptr},
    {WC_BUTTON, 85, "~Dos", 50, 3, 40, 14, WS_VISIBLE | WS_TABSTOP, 0, -1, nullptr},
};
const DLGTEMPLATE_RC Plantillas[] = {{80, Items, 6}};
const RECURSOS_RC Recursos = {nullptr, 0, nullptr, 0, nullptr, 0, Plantillas, 1};

class PmRealizacion : public DialogoDePrueba {
protected:
    PmRealizacion()
        : DialogoDePrueba(&Recursos, 80)
    {
    }
    HWND Item(ULONG id) { return WinWindowFromID(dlg, id); }
    static int Widgets() { return static_cast<int>(QApplication::allWidgets().size()); }
    std::vector<std::string> Texto(ULONG id)
    {
        std::vector<std::string> r;
        char t[64];
        for (LONG i = 0, n = Enviar(id, LM_QUERYITEMCOUNT, MPVOID, MPVOID); i < n; i++) {
            Enviar(id, LM_QUERYITEMTEXT, MPFROM2SHORT(i, sizeof t), MPFROMP(t));
            r.push_back(PmAutoUtf8(t));
        }
        return r;
    }
};

TEST_F(PmRealizacion, ADialogNeverShownMakesNoWidget)
{
    int antes = Widgets();
    WinSetWindowText(dlg, "Título"_850);
    Enviar(81, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP("uno"));
    Enviar(82, SPBM_SETLIMITS, MPFROMLONG(31), MPFROMLONG(1));
    WinSetWindowPos(dlg, HWND_TOP, 0, 0, 0, 0, SWP_MOVE);
    SWP swp;
    WinQueryWindowPos(dlg, &swp);
    EXPECT_GT(swp.cx, 0);   // sized in dialog units all the same
    EXPECT_EQ(Texto(81), std::vector<std::string>{"uno"});
    WinDestroyWindow(dlg);
    EXPECT_EQ(Widgets(), antes);
}

TEST_F(PmRealizacion, WhatTheDialogWasGivenUnseenIsWhatItShows)
{
    Enviar(81, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP("b"));
    Enviar(81, LM_INSERTITEM, MPFROMSHORT(0), MPFROMP("Año"_850));
    Enviar(82, SPBM_SETLIMITS, MPFROMLONG(31), MPFROMLONG(1));
    Enviar(82, SPBM_SETCURRENTVALUE, MPFROMLONG(40), MPVOID);   // kept within the limits
    Enviar(83, EM_SETTEXTLIMIT, MPFROMSHORT(4), MPVOID);
    WinSetDlgItemText(dlg, 83, "abcdefg");   // cut to the limit
    WinSetFocus(HWND_DESKTOP, Item(85));
    WinSetWindowPos(Item(85), Item(82), 0, 0, 0, 0, SWP_ZORDER);   // just below the spin button
    char t[16];
    EXPECT_EQ(WinQueryDlgItemText(dlg, 83, sizeof t, t), 4);
    LONG valor = 0;
    Enviar(82, SPBM_QUERYVALUE, MPFROMP(&valor), MPFROM2SHORT(0, SPBQ_UPDATEIFVALID));
    EXPECT_EQ(valor, 31);

    QStringList pila;
    PmAutoCuandoAbra([&](HWND d) {
        EXPECT_EQ(PmAutoItems(Item(81)), (std::vector<std::string>{"Año", "b"}));
        EXPECT_EQ(PmAutoValorSpin(Item(82)), 31);
        EXPECT_EQ(PmAutoTextoItem(d, 83), "abcd");
        EXPECT_EQ(PmAutoIdVentana(PmAutoFoco()), 85u);
        // Qt keeps a window's children from the bottom of the stack up.
        for (QObject* o : QApplication::activeModalWidget()->children())
            if (auto* w = qobject_cast<QWidget*>(o))
                pila.append(w->accessibleName());
        WinDismissDlg(d, DID_OK);
    });
    WinProcessDlg(dlg);
    ASSERT_EQ(pila.size(), 5);
    EXPECT_EQ(pila.indexOf(QStringLiteral("Dos")), 1);   // above the list box, below the spin button
    EXPECT_EQ(pila.indexOf(QStringLiteral("Uno")), 4);
}

TEST_F(PmRealizacion, AListWithUpdatesOffGetsTheChangesWhenTheyComeOn)
{
    struct Caso {
        const char* nombre;
        std::vector<std::pair<int, const char*>> cambios;   // index and text to insert, or nullptr to delete
        std::vector<std::string> queda;
    };
    const Caso casos[] = {
        {"changed, never emptied", {{0, "z"}, {2, nullptr}, {LIT_END, "y"}}, {"z", "a", "c", "y"}},
        {"emptied and filled anew", {{0, nullptr}, {0, nullptr}, {0, nullptr}, {0, "x"}, {0, "w"}}, {"w", "x"}},
    };
    WinSetWindowPos(dlg, HWND_TOP, 0, 0, 0, 0, SWP_SHOW);   // realised
    for (const Caso& c : casos) {
        Enviar(81, LM_DELETEALL, MPVOID, MPVOID);
        for (const char* s : {"a", "b", "c"})
            Enviar(81, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP(s));
        WinEnableWindowUpdate(Item(81), FALSE);
        for (auto [indice, texto] : c.cambios)
            if (texto != nullptr)
                Enviar(81, LM_INSERTITEM, MPFROMSHORT(indice), MPFROMP(texto));
            else
                Enviar(81, LM_DELETEITEM, MPFROMSHORT(indice), MPVOID);
        EXPECT_EQ(Texto(81), c.queda) << c.nombre;
        WinEnableWindowUpdate(Item(81), TRUE);
        EXPECT_EQ(PmAutoItems(Item(81)), c.queda) << c.nombre;
    }
}

}   // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in controls: list box messages and its horizontal scroll bar,
// spin button limits and query, entry field limits and code page 850, window
// texts across the layer's edge, self-sizing statics, dialog units.
#include "platform/auto/pmauto.h"
#include "platform/cp850.h"
#include "platform/pm/pm.h"
#include "tests/pm_prueba.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

const DLGITEM_RC Items[] = {
    {WC_FRAME, 40, "Controles", 10, 10, 160, 100, WS_VISIBLE | FS_DLGBORDER, FCF_TITLEBAR, -1, nullptr},
    {WC_LISTBOX, 41, nullptr, 5, 40, 80, 50, WS_VISIBLE | WS_TABSTOP | LS_HORZSCROLL, 0, -1, nullptr},
    {WC_LISTBOX, 42, nullptr, 90, 40, 60, 50, WS_VISIBLE | WS_TABSTOP, 0, -1, nullptr},
    {WC_SPINBUTTON, 43, nullptr, 5, 20, 40, 12, WS_VISIBLE | WS_TABSTOP | SPBS_NUMERICONLY | SPBS_JUSTRIGHT, 0, -1,
     nullptr},
    {WC_ENTRYFIELD, 44, "", 50, 20, 100, 9, WS_VISIBLE | WS_TABSTOP | ES_MARGIN, 0, -1, nullptr},
    {WC_BUTTON, 45, "~Aceptar", 5, 3, 40, 14, WS_VISIBLE | WS_TABSTOP | BS_DEFAULT, 0, -1, nullptr},
};
const DLGTEMPLATE_RC Plantillas[] = {{40, Items, 6}};
const RECURSOS_RC Recursos = {nullptr, 0, nullptr, 0, nullptr, 0, Plantillas, 1};

class PmControles : public DialogoDePrueba {
protected:
    PmControles()
        : DialogoDePrueba(&Recursos, 40)
    {
    }
    // Runs the steps inside the dialog's own modal loop.
    void Correr()
    {
        PmAutoEnReposo([this](HWND) { WinDismissDlg(dlg, DID_OK); });
        WinProcessDlg(dlg);
    }
};

TEST_F(PmControles, TheListBoxInsertsDeletesCountsAndReturnsItsTexts)
{
    EXPECT_EQ(Enviar(41, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP("b")), 0);
    EXPECT_EQ(Enviar(41, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP("d")), 1);
    EXPECT_EQ(Enviar(41, LM_INSERTITEM, MPFROMSHORT(0), MPFROMP("a")), 0);
    EXPECT_EQ(Enviar(41, LM_INSERTITEM, MPFROMSHORT(2), MPFROMP("Año"_850)), 2);
    EXPECT_EQ(Enviar(41, LM_INSERTITEM, MPFROMSHORT(99), MPFROMP("e")), 4);   // past the end: appended
    EXPECT_EQ(PmAutoItems(WinWindowFromID(dlg, 41)), (std::vector<std::string>{"a", "b", "Año", "d", "e"}));
    EXPECT_EQ(Enviar(41, LM_QUERYITEMCOUNT, MPVOID, MPVOID), 5);
    char texto[3];
    EXPECT_EQ(Enviar(41, LM_QUERYITEMTEXT, MPFROM2SHORT(2, sizeof texto), MPFROMP(texto)), 2);   // cut, terminated
    EXPECT_STREQ(texto, "A\xA4");
    EXPECT_EQ(Enviar(41, LM_DELETEITEM, MPFROMSHORT(0), MPVOID), 4);
    EXPECT_EQ(Enviar(41, LM_DELETEITEM, MPFROMSHORT(9), MPVOID), 4);   // no such item
    EXPECT_EQ(Enviar(41, LM_QUERYITEMTEXT, MPFROM2SHORT(9, sizeof texto), MPFROMP(texto)), 0);
    EXPECT_STREQ(texto, "");
    Enviar(41, LM_DELETEALL, MPVOID, MPVOID);
    EXPECT_EQ(Enviar(41, LM_QUERYITEMCOUNT, MPVOID, MPVOID), 0);
}

// A list emptied and filled again, item by item or at once, with its
// updates on or off: it holds and shows exactly the new texts, however long
// the ones before them were.
TEST_F(PmControles, AListFilledAgainHoldsOnlyTheNewTexts)
{
    HWND lista = WinWindowFromID(dlg, 41);
    const std::string largo(120, 'x');
    for (BOOL actualizar : {TRUE, FALSE}) {
        SCOPED_TRACE(actualizar);
        WinEnableWindowUpdate(lista, actualizar);
        for (int i = 0; i < 3; i++)
            Enviar(41, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP(largo.c_str()));
        Enviar(41, LM_DELETEITEM, MPFROMSHORT(1), MPVOID);
        Enviar(41, LM_INSERTITEM, MPFROMSHORT(0), MPFROMP("uno"));
        Enviar(41, LM_DELETEALL, MPVOID, MPVOID);
        Enviar(41, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP("Año"_850));
        Enviar(41, LM_INSERTITEM, MPFROMSHORT(0), MPFROMP(""));
        Enviar(41, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP("ab"));
        WinEnableWindowUpdate(lista, TRUE);
        EXPECT_EQ(PmAutoItems(lista), (std::vector<std::string>{"", "Año", "ab"}));
        char texto[200];
        EXPECT_EQ(Enviar(41, LM_QUERYITEMTEXT, MPFROM2SHORT(1, sizeof texto), MPFROMP(texto)), 3);
        EXPECT_STREQ(texto, "Año"_850);
        Enviar(41, LM_DELETEALL, MPVOID, MPVOID);
    }
}

// Filled anew while the user had moved down and across it, a list starts
// afresh at the top left; as it has the focus, its first line is current
// (none when it is empty). Longer and shorter fills than the one before, with
// updates off as a report fills.
TEST_F(PmControles, AListFilledAnewStartsAtTheTop)
{
    HWND lista = WinWindowFromID(dlg, 41);
    auto llenar = [&](int lineas, const char* prefijo) {
        WinEnableWindowUpdate(lista, FALSE);
        Enviar(41, LM_DELETEALL, MPVOID, MPVOID);
        for (int i = 0; i < lineas; i++) {
            std::string l = prefijo + std::to_string(i) + std::string(static_cast<std::size_t>(i % 3) * 40, '-');
            Enviar(41, LM_INSERTITEM, MPFROMSHORT(i), MPFROMP(l.c_str()));
        }
        WinEnableWindowUpdate(lista, TRUE);
    };
    llenar(30, "primera ");
    for (int nuevas : {40, 25, 1, 0}) {
        SCOPED_TRACE(nuevas);
        PmAutoEnReposo([&](HWND) { WinSetFocus(HWND_DESKTOP, lista); });
        PmAutoEnReposo([&](HWND) { PmAutoTecla("Down"); });
        PmAutoEnReposo([&](HWND) { PmAutoTecla("End"); });
        PmAutoEnReposo([&](HWND) { PmAutoTecla("Right"); });
        PmAutoEnReposo([&](HWND) {
            int fila, abajo, derecha;
            PmAutoPosicionLista(lista, &fila, &abajo, &derecha);
            EXPECT_GT(fila, 0);
            EXPECT_GT(abajo, 0);
            llenar(nuevas, "otra ");
        });
        Correr();
        int fila, abajo, derecha;
        PmAutoPosicionLista(lista, &fila, &abajo, &derecha);
        EXPECT_EQ(fila, nuevas > 0 ? 0 : -1);   // it has the focus: its first line is current
        EXPECT_EQ(abajo, 0);
        EXPECT_EQ(derecha, 0);
        std::vector<std::string> esperadas;
        for (int i = 0; i < nuevas; i++)
            esperadas.push_back("otra " + std::to_string(i) + std::string(static_cast<std::size_t>(i % 3) * 40, '-'));
        EXPECT_EQ(PmAutoItems(lista), esperadas);
        if (nuevas == 0)
            break;
        llenar(30, "primera ");
    }
}

// A list filled while another control has the focus has no current line
// until it gets the focus: then its first line is current, and it shows.
TEST_F(PmControles, AListGetsACurrentLineWithTheFocus)
{
    HWND lista = WinWindowFromID(dlg, 42);
    for (const char* l : {"uno", "dos"})
        Enviar(42, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP(l));
    int antes = 0, despues = -1, abajo, derecha;
    PmAutoEnReposo([&](HWND) { WinSetFocus(HWND_DESKTOP, WinWindowFromID(dlg, 45)); });
    PmAutoEnReposo([&](HWND) {
        PmAutoPosicionLista(lista, &antes, &abajo, &derecha);
        WinSetFocus(HWND_DESKTOP, lista);
    });
    PmAutoEnReposo([&](HWND) { PmAutoPosicionLista(lista, &despues, &abajo, &derecha); });
    Correr();
    EXPECT_EQ(antes, -1);
    EXPECT_EQ(despues, 0);
}

TEST_F(PmControles, AHorizontalScrollBarOnlyWithTheStyleAndALongLine)
{
    std::string largo(200, 'x');
    for (ULONG id : {41, 42}) {
        Enviar(id, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP("corto"));
    }
    bool conCorto = true, conLargo = false, sinEstilo = true;
    PmAutoEnReposo([&](HWND) {
        conCorto = PmAutoTieneScrollHorizontal(WinWindowFromID(dlg, 41));
        for (ULONG id : {41, 42})
            Enviar(id, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP(largo.c_str()));
    });
    PmAutoEnReposo([&](HWND) {
        conLargo = PmAutoTieneScrollHorizontal(WinWindowFromID(dlg, 41));
        sinEstilo = PmAutoTieneScrollHorizontal(WinWindowFromID(dlg, 42));
    });
    Correr();
    EXPECT_FALSE(conCorto);
    EXPECT_TRUE(conLargo);
    EXPECT_FALSE(sinEstilo);
}

TEST_F(PmControles, TheSpinButtonKeepsItsLimitsAndReportsItsValue)
{
    Enviar(43, SPBM_SETLIMITS, MPFROMLONG(180), MPFROMLONG(1));
    Enviar(43, SPBM_SETCURRENTVALUE, MPFROMLONG(7), MPVOID);
    LONG valor = 0;
    EXPECT_EQ(Enviar(43, SPBM_QUERYVALUE, MPFROMP(&valor), MPFROM2SHORT(0, SPBQ_UPDATEIFVALID)), TRUE);
    EXPECT_EQ(valor, 7);
    struct Caso {
        LONG pedido, queda;
    };
    for (Caso c : {Caso{180, 180}, Caso{181, 180}, Caso{0, 1}, Caso{-5, 1}}) {
        Enviar(43, SPBM_SETCURRENTVALUE, MPFROMLONG(c.pedido), MPVOID);
        Enviar(43, SPBM_QUERYVALUE, MPFROMP(&valor), MPFROM2SHORT(0, SPBQ_UPDATEIFVALID));
        EXPECT_EQ(valor, c.queda) << c.pedido;
    }
    // What a user types is read as typed, outside the limits too, so that the
    // program's own check can refuse it; the arrows stay within the limits.
    struct Tecleo {
        std::vector<const char*> teclas;
        LONG valor;
        BOOL dentro;   // what the query answers: the value lies within the limits
    };
    const Tecleo tecleos[] = {
        {{"4", "2"}, 42, TRUE},
        {{"1", "8", "1"}, 181, FALSE},
        {{"0"}, 0, FALSE},
        {{"1", "2", "3", "4"}, 123, TRUE},      // no more digits than 180 has
        {{"1", "8", "1", "Tab"}, 181, FALSE},   // leaving the field keeps it
        {{"Backspace"}, 7, TRUE},               // an empty field reads as the value shown before
        {{"0", "Up"}, 1, TRUE},
        {{"2", "0", "0", "Down"}, 180, TRUE},
    };
    for (const Tecleo& t : tecleos) {
        Enviar(43, SPBM_SETCURRENTVALUE, MPFROMLONG(7), MPVOID);
        PmAutoEnReposo([this, &t](HWND) {
            WinSetFocus(HWND_DESKTOP, WinWindowFromID(dlg, 43));
            for (const char* k : {"End", "Backspace", "Backspace", "Backspace"})
                PmAutoTecla(k);
            for (const char* k : t.teclas)
                PmAutoTecla(k);
        });
        Correr();
        valor = -1;
        EXPECT_EQ(Enviar(43, SPBM_QUERYVALUE, MPFROMP(&valor), MPFROM2SHORT(0, SPBQ_UPDATEIFVALID)), t.dentro)
            << t.teclas.size() << " keys, first " << t.teclas[0];
        EXPECT_EQ(valor, t.valor) << t.teclas.size() << " keys, first " << t.teclas[0];
        EXPECT_EQ(PmAutoTextoItem(dlg, 43), std::to_string(t.valor));
    }
}

// Letters of any script are read in their code page 850 form; a character
// without a readable one is refused as it is typed.
TEST_F(PmControles, TheEntryFieldTakesAnyScriptReadableAndAtMost32Characters)
{
    const struct {
        const char* tecleado;
        const char* leido;
    } casos[] = {
        {"Ñandú€ 😀 ok", "Ñandú  ok"_850},   // the euro sign and the emoji have no form
        {"Łukasz Γιώργος", "Lukasz Giorgos"},
        {"Дмитрий", "Dmitrij"},
        // 40 typed; a name that grew past 32 in Latin letters, then cut
        {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"},
        {"山田太郎山田太郎", "shan tián tài láng shan tián tài"_850},
    };
    char texto[64];
    for (const auto& c : casos) {
        PmAutoEnReposo([&](HWND) { PmAutoEscribir(dlg, 44, c.tecleado); });
        Correr();
        EXPECT_EQ(WinQueryDlgItemText(dlg, 44, sizeof texto, texto), static_cast<LONG>(std::strlen(c.leido)));
        EXPECT_STREQ(texto, c.leido) << c.tecleado;
    }
    WinSendDlgItemMsg(dlg, 44, EM_SETTEXTLIMIT, MPFROMSHORT(5), MPVOID);
    PmAutoEnReposo([&](HWND) { PmAutoEscribir(dlg, 44, "abcdefgh"); });
    Correr();
    EXPECT_STREQ((WinQueryDlgItemText(dlg, 44, sizeof texto, texto), texto), "abcde");
    EXPECT_EQ(WinQueryDlgItemText(dlg, 44, 3, texto), 2);   // the caller's buffer bounds the copy
    EXPECT_STREQ(texto, "ab");
}

// Turning updates back on brings the widget what the program changed
// meanwhile, never the program's older text over what the user typed.
TEST_F(PmControles, TheEntryFieldKeepsWhatWasTypedAcrossUpdatesOffAndOn)
{
    PmAutoEnReposo([this](HWND) { PmAutoEscribir(dlg, 44, "tecleado"); });
    Correr();
    HWND campo = WinWindowFromID(dlg, 44);
    WinEnableWindowUpdate(campo, FALSE);
    WinEnableWindowUpdate(campo, TRUE);
    char texto[64];
    EXPECT_STREQ((WinQueryDlgItemText(dlg, 44, sizeof texto, texto), texto), "tecleado");
    WinEnableWindowUpdate(campo, FALSE);
    WinSetWindowText(campo, "nuevo");
    WinEnableWindowUpdate(campo, TRUE);
    EXPECT_EQ(PmAutoTitulo(campo), "nuevo");
}

TEST_F(PmControles, TextsCrossTheLayerInCodePage850)
{
    EXPECT_EQ(static_cast<unsigned char>("á"_850[0]), 0xA0);
    const char* texto = "Año ñandú ¡ATENCION! ¿Días?"_850;
    WinSetDlgItemText(dlg, 44, texto);
    EXPECT_EQ(PmAutoTextoItem(dlg, 44), "Año ñandú ¡ATENCION! ¿Días?");
    char leido[64];
    WinQueryDlgItemText(dlg, 44, sizeof leido, leido);
    EXPECT_STREQ(leido, texto);
    WinSetWindowText(dlg, "Edición"_850);
    EXPECT_EQ(PmAutoTitulo(dlg), "Edición");
    WinQueryWindowText(dlg, sizeof leido, leido);
    EXPECT_STREQ(leido, "Edición"_850);
    std::string cp850;
    EXPECT_TRUE(PmAutoCp850("á", &cp850));
    EXPECT_EQ(cp850, "\xA0");
    EXPECT_FALSE(PmAutoCp850("€", &cp850));
}

// A text set again: a dialog keeps its title and the names that follow it,
// and an entry field shows the text set over what the user typed.
TEST_F(PmControles, TheSameTextSetAgain)
{
    for (const char* titulo : {"Uno", "Dos", "Dos"})
        WinSetWindowText(dlg, titulo);
    EXPECT_EQ(PmAutoTitulo(dlg), "Dos");
    EXPECT_EQ(PmAutoNombreAccesible(dlg), "Dos");
    EXPECT_EQ(PmAutoNombreAccesible(WinWindowFromID(dlg, 42)), "Dos");   // a list without a caption
    WinSetDlgItemText(dlg, 44, "abc");
    PmAutoEnReposo([this](HWND) { PmAutoEscribir(dlg, 44, "xyz"); });
    Correr();
    EXPECT_NE(PmAutoTextoItem(dlg, 44), "abc");
    WinSetDlgItemText(dlg, 44, "abc");
    EXPECT_EQ(PmAutoTextoItem(dlg, 44), "abc");
}

TEST_F(PmControles, ASelfSizingStaticFitsItsText)
{
    HWND corto = WinCreateWindow(dlg, WC_STATIC, "Edad:", WS_VISIBLE | SS_TEXT | SS_AUTOSIZE, 0, 0, -1, -1, dlg,
                                 HWND_TOP, 0, nullptr, nullptr);
    HWND largo = WinCreateWindow(dlg, WC_STATIC, "Nacimiento:", WS_VISIBLE | SS_TEXT | SS_AUTOSIZE, 0, 0, -1, -1,
                                 dlg, HWND_TOP, 0, nullptr, nullptr);
    SWP a, b;
    WinQueryWindowPos(corto, &a);
    WinQueryWindowPos(largo, &b);
    EXPECT_GT(a.cx, 10);
    EXPECT_GT(b.cx, a.cx);
    EXPECT_GT(a.cy, 5);
    EXPECT_EQ(a.cy, b.cy);
}

TEST_F(PmControles, DialogUnitsAreQuartersAndEighthsOfTheDefaultFont)
{
    LONG bx = 0, by = 0;
    PmAutoBaseDialogo(&bx, &by);
    ASSERT_GT(bx, 0);
    ASSERT_GT(by, 0);
    SWP d, l, b;
    WinQueryWindowPos(dlg, &d);
    WinQueryWindowPos(WinWindowFromID(dlg, 41), &l);
    WinQueryWindowPos(WinWindowFromID(dlg, 45), &b);
    EXPECT_EQ(d.x, 10 * bx / 4);
    EXPECT_EQ(d.y, 10 * by / 8);
    EXPECT_EQ(d.cx, 160 * bx / 4);
    EXPECT_EQ(d.cy, 100 * by / 8);
    EXPECT_EQ(l.x, 5 * bx / 4);
    EXPECT_EQ(l.y, 40 * by / 8);
    EXPECT_EQ(l.cx, 80 * bx / 4);
    EXPECT_EQ(l.cy, 50 * by / 8);
    // The origin is flipped: the button 3 units above the bottom edge.
    LONG x, y, cx, cy;
    PmAutoGeometriaQt(WinWindowFromID(dlg, 45), &x, &y, &cx, &cy);
    EXPECT_EQ(y, d.cy - b.y - b.cy);
    PmAutoGeometriaQt(dlg, &x, &y, &cx, &cy);
    EXPECT_EQ(y, 600 - d.y - d.cy);
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The edit dialog's texts in pictures of it, at the density of the run (ctest
// runs this program at 96, 144 and 192 dpi): names with the tallest accented
// capitals and the lowest descenders show whole inside their fields' frames,
// and so do the spin buttons' numbers.
#include "mainwin_prueba.h"
#include "platform/cp850.h"

namespace {

void ComprobarEntero(HWND campo, const char* que)
{
    PmAutoFilas f = PmAutoFilasDeTexto(campo);
    ASSERT_GE(f.tintaArriba, 0) << que << ": no text seen";
    // Nothing of the ink on the frame or beyond it, nothing of it cut away
    // (a smoothed edge may be too faint to count).
    EXPECT_GE(f.tintaArriba, f.sitioArriba) << que;
    EXPECT_LE(f.tintaAbajo, f.sitioAbajo) << que;
    EXPECT_GE(f.tintaAbajo - f.tintaArriba + 1, f.altoTinta - 1)
        << que << ": ink in rows " << f.tintaArriba << " to " << f.tintaAbajo << " of the room " << f.sitioArriba
        << " to " << f.sitioAbajo << ", " << f.altoTinta << " rows when whole";
}

// Texts with the tallest letters, the lowest, both and neither: QLineEdit
// centres a text by the height of its glyphs.
const char* const Textos[] = {"Åke Íñigo Jörg"_850, "Çelik Öquendo Jáuregui"_850, "ÅÖÉ"_850, "Jujuy ÿƒþµ"_850, "Ana"};

TEST_F(Principal, TheFieldsShowAccentedCapitalsAndDescendersWhole)
{
    Llenar({{"", "", 28, 12, 1990}});
    Abrir();
    Comando(IDB_EDITAR);
    // The focus on a button: a field's cursor and selection are drawn in
    // its text's rows.
    PmAutoCuandoAbra([](HWND dlg) { WinSetFocus(HWND_DESKTOP, WinWindowFromID(dlg, IDC_EDIT_CANCELAR)); });
    PmAutoEnReposo([](HWND dlg) {
        for (const char* nombre : Textos)
            for (ULONG id : {IDC_EDIT_NOMBRES, IDC_EDIT_APELLIDOS}) {
                WinSetDlgItemText(dlg, id, nombre);
                ComprobarEntero(WinWindowFromID(dlg, id), Utf8(nombre).c_str());
            }
        ComprobarEntero(WinWindowFromID(dlg, IDC_EDIT_DIA), "Día");
        ComprobarEntero(WinWindowFromID(dlg, IDC_EDIT_MES), "Mes");
        ComprobarEntero(WinWindowFromID(dlg, IDC_EDIT_ANIO), "Año");
        PmAutoPresionar(dlg, IDC_EDIT_CANCELAR);
    });
    Correr();
}

}   // namespace

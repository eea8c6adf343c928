// SPDX-License-Identifier: GPL-3.0-or-later
// Dialog template 2: the About box, with the program's icon on a backdrop.
#include "platform/cp850.h"
#include "resources/recursos.h"
#include "resources/tablas.h"

#define TEXTO_VISIBLE (WS_VISIBLE | WS_GROUP | SS_TEXT | DT_MNEMONIC)

// clase, id, texto, x, y, cx, cy, estilo, controles de marco, color, fuente
static const DLGITEM_RC ItemsAcerca[] = {
    {WC_FRAME, 100, "Acerca de...", 0, 0, 141, 78,
     WS_VISIBLE | WS_CLIPSIBLINGS | WS_SAVEBITS | FS_DLGBORDER, FCF_TITLEBAR, -1, nullptr},
    {WC_STATIC, IDC_ACERCA_FONDO, "", 5, 51, 33, 23, WS_VISIBLE | WS_GROUP | SS_FGNDRECT, 0, -1, nullptr},
    {WC_BUTTON, IDC_ACERCA_ACEPTAR, "~Aceptar", 44, 7, 46, 14,
     WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON, 0, -1, nullptr},
    {WC_STATIC, IDC_ACERCA_NOMBRE, "Zevizovozi", 45, 58, 81, 14, TEXTO_VISIBLE | DT_VCENTER, 0, 0x960000,
     "18.Tms Rmn"},
    {WC_STATIC, IDC_ACERCA_VERSION, "v 1.0 - 1996", 55, 49, 61, 8, TEXTO_VISIBLE, 0, 0x960000, nullptr},
    {WC_STATIC, IDC_ACERCA_AUTOR_S, "AUTOR:", 15, 38, 45, 8, TEXTO_VISIBLE, 0, 0x000000, "8.Helv"},
    {WC_STATIC, IDC_ACERCA_AUTOR, "Equipo Zevizovozi", 9, 25, 122, 13, TEXTO_VISIBLE | DT_VCENTER | DT_CENTER,
     0, 0xC86400, "18.Tms Rmn"},
    {WC_STATIC, IDC_ACERCA_ICONO, "#1", 12, 56, 22, 16, WS_VISIBLE | WS_GROUP | SS_ICON, 0, -1, nullptr},
};

const DLGTEMPLATE_RC DialogoAcerca = {IDD_ACERCA, ItemsAcerca, sizeof ItemsAcerca / sizeof ItemsAcerca[0]};

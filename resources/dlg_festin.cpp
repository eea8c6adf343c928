// SPDX-License-Identifier: GPL-3.0-or-later
// Dialog template 4: the report window, created hidden; its query writes
// the title and fills the list.
#include "resources/recursos.h"
#include "resources/tablas.h"

#define BOTON (WS_VISIBLE | WS_TABSTOP)

// clase, id, texto, x, y, cx, cy, estilo, controles de marco, color, fuente
static const DLGITEM_RC ItemsFestin[] = {
    {WC_FRAME, 100, "", 6, 52, 320, 82, WS_CLIPSIBLINGS | WS_SAVEBITS | FS_DLGBORDER,
     FCF_TITLEBAR | FCF_SYSMENU | FCF_MINBUTTON | FCF_TASKLIST, -1, nullptr},
    {WC_BUTTON, IDC_FESTIN_ANTERIOR, "~Anterior", 73, 4, 51, 14, BOTON, 0, -1, nullptr},
    {WC_BUTTON, DID_OK, "~Cerrar", 134, 4, 51, 14, BOTON | BS_DEFAULT, 0, -1, nullptr},
    {WC_BUTTON, IDC_FESTIN_SIGUIENTE, "~Siguiente", 195, 4, 51, 14, BOTON, 0, -1, nullptr},
    {WC_LISTBOX, IDC_FESTIN_LISTA, "", 6, 25, 308, 48, WS_VISIBLE | WS_TABSTOP | WS_GROUP | LS_HORZSCROLL, 0, -1,
     nullptr},
};

const DLGTEMPLATE_RC DialogoFestin = {IDD_FESTIN, ItemsFestin, sizeof ItemsFestin / sizeof ItemsFestin[0]};

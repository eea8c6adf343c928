// SPDX-License-Identifier: GPL-3.0-or-later
// Dialog template 620: asks for the number of days of the next-days report.
#include "platform/cp850.h"
#include "resources/recursos.h"
#include "resources/tablas.h"

// clase, id, texto, x, y, cx, cy, estilo, controles de marco, color, fuente
static const DLGITEM_RC ItemsProx[] = {
    {WC_FRAME, 100, "¿Cuantos Días?"_850, 0, 0, 77, 39, WS_VISIBLE | WS_CLIPSIBLINGS | WS_SAVEBITS | FS_SIZEBORDER,
     FCF_TITLEBAR, -1, nullptr},
    {WC_BUTTON, IDC_PROX_ACEPTAR, "Aceptar", 18, 3, 40, 14, WS_VISIBLE | WS_TABSTOP | WS_GROUP, 0, -1, nullptr},
    // The spin button's text is not shown: a screen reader announces it.
    {WC_SPINBUTTON, IDC_PROX_SPIN, "Cantidad de días"_850, 15, 22, 48, 12,
     WS_VISIBLE | WS_TABSTOP | WS_GROUP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT | SPBS_FASTSPIN, 0, -1,
     nullptr},
};

const DLGTEMPLATE_RC DialogoProx = {IDD_PROX, ItemsProx, sizeof ItemsProx / sizeof ItemsProx[0]};

// SPDX-License-Identifier: GPL-3.0-or-later
// Dialog template 3: "Edición", the record edit dialog.
#include "platform/cp850.h"
#include "resources/recursos.h"
#include "resources/tablas.h"

// Has no WS_TABSTOP, so Tab passes over the labels; rows add their own alignment flags.
#define ETIQUETA (WS_VISIBLE | WS_GROUP | SS_TEXT | DT_MNEMONIC)
// ES_AUTOSCROLL lets a name wider than the 114-unit box scroll while it is typed.
#define CAMPO (WS_VISIBLE | WS_TABSTOP | WS_GROUP | ES_MARGIN | ES_AUTOSCROLL)
// SPBS_MASTER gives day, month and year each their own arrows, so they turn independently. Digits
// alone can be typed, but no range is set here.
#define GIRO (WS_VISIBLE | WS_TABSTOP | WS_GROUP | SPBS_MASTER | SPBS_JUSTRIGHT | SPBS_NUMERICONLY)
// BS_DEFAULT is left out because one button alone, ~Aceptar, may answer Enter.
#define BOTON (WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON)

// clase, id, texto, x, y, cx, cy, estilo, controles de marco, color, fuente
static const DLGITEM_RC ItemsEdicion[] = {
    {WC_FRAME, 401, "Edición"_850, 0, 0, 180, 96, WS_VISIBLE | WS_CLIPSIBLINGS | WS_SAVEBITS | FS_DLGBORDER,
     FCF_TITLEBAR, -1, nullptr},
    {WC_ENTRYFIELD, IDC_EDIT_NOMBRES, "", 58, 79, 114, 9, CAMPO, 0, -1, nullptr},
    {WC_ENTRYFIELD, IDC_EDIT_APELLIDOS, "", 58, 63, 114, 9, CAMPO, 0, -1, nullptr},
    {WC_SPINBUTTON, IDC_EDIT_DIA, "", 32, 29, 24, 12, GIRO, 0, -1, nullptr},
    {WC_SPINBUTTON, IDC_EDIT_MES, "", 80, 29, 24, 12, GIRO, 0, -1, nullptr},
    {WC_SPINBUTTON, IDC_EDIT_ANIO, "", 128, 29, 36, 12, GIRO | SPBS_FASTSPIN, 0, -1, nullptr},
    {WC_STATIC, IDC_EDIT_NOMBRES_S, "Nombres:", 10, 79, 42, 8, ETIQUETA | DT_VCENTER, 0, -1, nullptr},
    {WC_STATIC, IDC_EDIT_APELLIDOS_S, "Apellidos:", 10, 63, 42, 8, ETIQUETA, 0, -1, nullptr},
    {WC_STATIC, IDC_EDIT_FECHA_S, "FECHA DE NACIMIENTO", 37, 46, 104, 8, ETIQUETA | DT_VCENTER | DT_CENTER, 0,
     0x000000, nullptr},
    {WC_STATIC, IDC_EDIT_DIA_S, "Día"_850, 12, 31, 16, 8, ETIQUETA | DT_VCENTER, 0, -1, nullptr},
    {WC_STATIC, IDC_EDIT_MES_S, "Mes", 60, 31, 16, 8, ETIQUETA | DT_VCENTER, 0, -1, nullptr},
    {WC_STATIC, IDC_EDIT_ANIO_S, "Año"_850, 107, 31, 19, 8, ETIQUETA | DT_VCENTER, 0, -1, nullptr},
    {WC_BUTTON, IDC_EDIT_ACEPTAR, "~Aceptar", 38, 7, 46, 14, BOTON | BS_DEFAULT, 0, -1, nullptr},
    {WC_BUTTON, IDC_EDIT_CANCELAR, "~Cancelar", 94, 7, 46, 14, BOTON, 0, -1, nullptr},
};

// Row order matters: the frame comes first, and Tab follows the rows, from names and surnames
// through day, month and year to the two buttons. Ids need to be unique just within this dialog;
// 402 is also the About box's button.
const DLGTEMPLATE_RC DialogoEdicion = {IDD_EDICION, ItemsEdicion, sizeof ItemsEdicion / sizeof ItemsEdicion[0]};

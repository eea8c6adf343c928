// SPDX-License-Identifier: GPL-3.0-or-later
// Menu 1 of the main frame: the Archivo and Zevizovozi submenus.
#include "platform/cp850.h"
#include "platform/pm/pm.h"
#include "resources/recursos.h"
#include "resources/tablas.h"

// nivel, estilo, atributo, id, texto
static const MENUITEM_RC ItemsMenuPrincipal[] = {
    {0, MIS_TEXT | MIS_SUBMENU, 0, IDM_ARCHIVO, "~Archivo"},
    {1, MIS_TEXT, 0, IDM_NUEVO, "~Nuevo"},
    {1, MIS_TEXT, 0, IDM_ABRIR, "~Abrir"},
    {1, MIS_SEPARATOR, MIA_DISABLED, MIT_SEPARATOR, nullptr},
    {1, MIS_TEXT, 0, IDM_GUARDAR, "~Guardar\tAlt+G"},
    {1, MIS_TEXT, 0, IDM_GUARDAR_COMO, "Guardar ~Como..."},
    {1, MIS_SEPARATOR, MIA_DISABLED, MIT_SEPARATOR, nullptr},
    {1, MIS_TEXT, 0, IDM_PRODUCTO, "~Información del Producto"_850},
    {1, MIS_SEPARATOR, MIA_DISABLED, MIT_SEPARATOR, nullptr},
    {1, MIS_TEXT, 0, IDM_SALIR, "~Salir\tF3"},
    {0, MIS_TEXT | MIS_SUBMENU, 0, IDM_FESTIN, "~Zevizovozi"},
    {1, MIS_TEXT, 0, IDM_FESTIN_DIA, "del ~Dia\tCtrl+D"},
    {1, MIS_TEXT, 0, IDM_FESTIN_SEMANA, "de la ~Semana\tCtrl+S"},
    {1, MIS_TEXT, 0, IDM_FESTIN_MES, "del ~Mes\tCtrl+M"},
    {1, MIS_TEXT, 0, IDM_FESTIN_PROX, "de los ~Proximos dias\tCtrl+P"},
};

// Row order builds the tree: a level 0 row opens a submenu and the level 1 rows after it belong to
// it, nine under ~Archivo and four under ~Zevizovozi. The text after a tab is just a label; the
// key works through the row of TeclasVentanaPrincipal with the same command id, so Ctrl+D and
// IDM_FESTIN_DIA must be changed in both tables.
const MENU_RC MenuPrincipal = {ID_VENTANA_PRINCIPAL, ItemsMenuPrincipal,
                               sizeof ItemsMenuPrincipal / sizeof ItemsMenuPrincipal[0]};

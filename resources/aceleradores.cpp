// SPDX-License-Identifier: GPL-3.0-or-later
// Accelerator table 1 of the main frame. Letters come in both cases; plain
// S is Siguiente, Alt+S Guardar and Ctrl+S the week report.
#include "platform/pm/pm.h"
#include "resources/recursos.h"
#include "resources/tablas.h"

// fs, key, cmd
static const ACCEL TeclasPrincipal[] = {
    {AF_VIRTUALKEY, VK_F3, IDM_SALIR},
    {AF_VIRTUALKEY, VK_INSERT, IDB_NUEVA},
    {AF_VIRTUALKEY, VK_DELETE, IDB_BORRAR},
    {AF_CHAR | AF_ALT, 'S', IDM_GUARDAR},
    {AF_CHAR | AF_ALT, 's', IDM_GUARDAR},
    {AF_CHAR | AF_ALT, 'G', IDM_GUARDAR},
    {AF_CHAR | AF_ALT, 'g', IDM_GUARDAR},
    {AF_CHAR | AF_ALT, 'X', IDM_SALIR},
    {AF_CHAR | AF_ALT, 'x', IDM_SALIR},
    {AF_CHAR | AF_CONTROL, 'd', IDM_FESTIN_DIA},
    {AF_CHAR | AF_CONTROL, 'D', IDM_FESTIN_DIA},
    {AF_CHAR | AF_CONTROL, 's', IDM_FESTIN_SEMANA},
    {AF_CHAR | AF_CONTROL, 'S', IDM_FESTIN_SEMANA},
    {AF_CHAR | AF_CONTROL, 'm', IDM_FESTIN_MES},
    {AF_CHAR | AF_CONTROL, 'M', IDM_FESTIN_MES},
    {AF_CHAR | AF_CONTROL, 'p', IDM_FESTIN_PROX},
    {AF_CHAR | AF_CONTROL, 'P', IDM_FESTIN_PROX},
    {AF_CHAR, 'N', IDB_NUEVA},
    {AF_CHAR, 'n', IDB_NUEVA},
    {AF_CHAR, 'E', IDB_EDITAR},
    {AF_CHAR, 'e', IDB_EDITAR},
    {AF_CHAR, 'A', IDB_ANTERIOR},
    {AF_CHAR, 'a', IDB_ANTERIOR},
    {AF_VIRTUALKEY, VK_UP, IDB_ANTERIOR},
    {AF_CHAR, 'S', IDB_SIGUIENTE},
    {AF_CHAR, 's', IDB_SIGUIENTE},
    {AF_VIRTUALKEY, VK_DOWN, IDB_SIGUIENTE},
    {AF_CHAR, 'B', IDB_BORRAR},
    {AF_CHAR, 'b', IDB_BORRAR},
};

// The count comes from the array itself, so a row can be added or removed without touching
// anything else; with the 29 rows above it gives 29. The static array is private to this file, and
// recursos.cpp reaches it through the pointer held here. The extern declaration in tablas.h must
// be seen first, because a const object at file scope would otherwise be local to this file and
// fail to link. Id 1 also names the menu and the icon, each in its own table.
const ACCELTABLE_RC TeclasVentanaPrincipal = {ID_VENTANA_PRINCIPAL, TeclasPrincipal,
                                              sizeof TeclasPrincipal / sizeof TeclasPrincipal[0]};

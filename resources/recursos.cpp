// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own module: every resource the window layer looks up by id.
#include "resources/tablas.h"

static const MENU_RC Menus[] = {MenuPrincipal};
static const ACCELTABLE_RC Aceleradores[] = {TeclasVentanaPrincipal};
static const ICONO_RC Iconos[] = {IconoPrograma};
static const DLGTEMPLATE_RC Dialogos[] = {DialogoAcerca, DialogoEdicion, DialogoFestin, DialogoProx};

const RECURSOS_RC RecursosPrograma = {
    Menus, sizeof Menus / sizeof Menus[0],
    Aceleradores, sizeof Aceleradores / sizeof Aceleradores[0],
    Iconos, sizeof Iconos / sizeof Iconos[0],
    Dialogos, sizeof Dialogos / sizeof Dialogos[0],
};

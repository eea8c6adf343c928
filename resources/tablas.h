// SPDX-License-Identifier: GPL-3.0-or-later
// The resource tables of the program's module, gathered by recursos.cpp
// into RecursosPrograma.
#pragma once

#include "platform/pm/pm.h"

extern const MENU_RC MenuPrincipal;
extern const ACCELTABLE_RC TeclasVentanaPrincipal;
extern const ICONO_RC IconoPrograma;
extern const DLGTEMPLATE_RC DialogoAcerca;
extern const DLGTEMPLATE_RC DialogoEdicion;
extern const DLGTEMPLATE_RC DialogoFestin;
extern const DLGTEMPLATE_RC DialogoProx;

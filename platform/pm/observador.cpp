// SPDX-License-Identifier: GPL-3.0-or-later
// The layer's observer: rows that do nothing, replaced by the tests'
// automation when it starts.
#include "platform/pm/interno.h"

static void NadaConVentana(HWND)
{
}
static void NadaConCiclo(bool)
{
}
static void Nada()
{
}

PmObservador PmObservadores = {NadaConVentana, NadaConVentana, NadaConCiclo, Nada};

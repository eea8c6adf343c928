// SPDX-License-Identifier: GPL-3.0-or-later
// The order "publicar": the CalDAV calendar made to hold one birthday event
// per record, printing what it did (or, with --prueba, would send).
#pragma once

#include "contactos/orden_argumentos.h"

// datosAbsoluto is --datos' absolute drive form. The exit status: 0, or 1
// when anything failed.
int Publicar(const tOrden& o, const char* datosAbsoluto);

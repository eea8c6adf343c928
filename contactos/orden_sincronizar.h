// SPDX-License-Identifier: GPL-3.0-or-later
// The order "sincronizar": the data file and a CardDAV address book kept
// equal in both directions, from a state of what both held at the last
// sync, printing each change on each side (or, with --prueba, what it would
// change).
#pragma once

#include "contactos/orden_argumentos.h"

// datosAbsoluto is --datos' absolute drive form. The exit status: 0, or 1
// when anything could not be done.
int Sincronizar(const tOrden& o, const char* datosAbsoluto);

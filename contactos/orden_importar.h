// SPDX-License-Identifier: GPL-3.0-or-later
// The order "importar": every contact with a date of birth, from a vCard
// file or a CardDAV address book, added to the data file.
#pragma once

#include "contactos/archivos.h"
#include "contactos/orden_argumentos.h"

// vcf is the file to read (unused for a URL), datosAbsoluto --datos' absolute
// drive form. The exit status.
int Importar(const tOrden& o, const tRutaArchivo& vcf, const char* datosAbsoluto);

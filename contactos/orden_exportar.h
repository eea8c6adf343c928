// SPDX-License-Identifier: GPL-3.0-or-later
// The order "exportar": every record written as iCalendar (.ics) or vCard
// (.vcf).
#pragma once

#include "contactos/archivos.h"
#include "contactos/orden_argumentos.h"

// salida is the file to write, datosAbsoluto --datos' absolute drive form.
// The exit status.
int Exportar(const tOrden& o, const tRutaArchivo& salida, const char* datosAbsoluto);

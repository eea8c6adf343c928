// The record type, the record table with its bookkeeping, and the data file:
// raw 72-byte records in table order, no header.
#pragma once

#include "comun/globales.h"

// Loads the data file named by Drive, Path, NombArch and Extension. At most
// MAXFICHAS records are taken; the user is told when the file holds more.
void AbrirArchivo();
// Writes the table to the data file, then deletes the temporary copy. False
// (and the old file and the copy left as they were) when it could not be written.
bool GuardarDefinitivo();
// The box that tells the user the data file could not be written and the
// changes are still unsaved.
void AvisarGuardadoFallido();

// SPDX-License-Identifier: GPL-3.0-or-later
// The record type, the record table with its bookkeeping, and the data file:
// raw 72-byte records in table order, no header.
#pragma once

#include "comun/globales.h"

// Loads the data file named by Drive, Path, NombArch and Extension. At most
// MAXFICHAS records are taken; the user is told when the file holds more.
void AbrirArchivo();
// Loads the data file as AbrirArchivo does, without showing anything: false,
// with an empty table (Regs and FichaActual -1), when it could not be opened.
// *demasiadas tells whether it held more than MAXFICHAS records.
bool LeerArchivoDatos(bool* demasiadas);
// What the data file's name leads to (os.h); false when it cannot be told.
bool IdentidadArchivoDatos(OsIdentidad* id);
// True when something of the data file's name is in its directory, readable or not.
bool ExisteArchivoDatos();
// Writes the table to the data file (a new file beside it, flushed, renamed
// over it). False, with the old file as it was, when it could not be written.
bool EscribirArchivoDatos();
// Writes the table to the data file, then deletes the temporary copy. False
// (and the old file and the copy left as they were) when it could not be written.
bool GuardarDefinitivo();
// The box that tells the user the data file could not be written and, while
// Modificado is set, that the changes are still unsaved.
void AvisarGuardadoFallido();

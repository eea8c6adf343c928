// SPDX-License-Identifier: GPL-3.0-or-later
// One editor per data file: the main window, or an import, holds the data
// file's lock while it may change the file, and a second main window on it is
// offered the file read-only or not at all. The lock is the host's, let go
// of when the process ends however it ends. A lock that cannot be had for
// any reason is treated as held: nothing is ever edited unlocked.
#pragma once

#include "comun/globales.h"

// Takes the lock of the data file the location fields name, letting go of the
// one held before; a table without a name, or a directory that cannot be
// entered, has none. False, with the lock held before still held, when it
// cannot be had: another editor holds it, its lock file cannot be used (a
// link, a FIFO, a directory, another user's, unreadable, or none can be made
// there), or the file has other names (hard links), which a save by rename
// would leave with the old records. AgregarMotivoBloqueo tells which.
bool BloquearArchivoDatos();
// Lets go of the data file's lock, if held.
void SoltarBloqueoDatos();
// True when the last BloquearArchivoDatos failed because another editor holds
// the lock; false when something else stood in the way.
bool BloqueoOcupado();
// One sentence on what stood in the way of the last BloquearArchivoDatos,
// naming the file, at the end of Mensaje.
void AgregarMotivoBloqueo(char* Mensaje, std::size_t tam);
// The same for a lock of OsTomarBloqueo that was not had: estado and the host
// name of its lock file, or, when that has no code page 850 form, porOmision.
void AgregarMotivoDeBloqueo(char* Mensaje, std::size_t tam, OsEstadoBloqueo estado, const char* estorbo,
                            const char* porOmision);

// Lets go of the data file's lock and the temporary copy's, at the run's end.
void SoltarBloqueos();

// The main window is to show the data file the location fields name: its lock
// is taken, or, when it cannot be, the user is told why and chooses to see it
// read-only (SoloLectura becomes 1) or not at all (false).
bool EditarArchivoDatos();

// The box that refuses a change in a window that shows its file read-only.
void AvisarSoloLectura();

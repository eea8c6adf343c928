// SPDX-License-Identifier: GPL-3.0-or-later
// One editor per data file: the main window, or an import, holds the data
// file's lock while it may change the file, and a second main window on it is
// offered the file read-only or not at all. The lock is the host's, let go
// of when the process ends however it ends.
#pragma once

#include "comun/globales.h"

// Takes the lock of the data file the location fields name, letting go of the
// one held before; a table without a name has none. False, with the lock held
// before still held, when another editor holds it. Where no lock file can be
// made (a directory we may not write) nothing can be saved either, and the
// file is taken as free.
bool BloquearArchivoDatos();
// Lets go of the data file's lock, if held.
void SoltarBloqueoDatos();

// Lets go of the data file's lock and the temporary copy's, at the run's end.
void SoltarBloqueos();

// The main window is to show the data file the location fields name: its lock
// is taken, or, when another editor holds it, the user is told and chooses to
// see it read-only (SoloLectura becomes 1) or not at all (false).
bool EditarArchivoDatos();

// The box that refuses a change in a window that shows its file read-only.
void AvisarSoloLectura();

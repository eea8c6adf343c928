// SPDX-License-Identifier: GPL-3.0-or-later
// Host calls made to fail, in the manner of a test VFS: rows of the base
// services' call table are swapped for functions that fail as the host fails
// (no permission, a full disk, an I/O error at a flush), and put back after.
// A crash can be staged too: from a chosen call on, nothing reaches the disk.
#pragma once

#include <string>

// What fails. Each counts its own calls; the others work as the host's.
enum FallaOs {
    FALLA_ABRIR_ESCRITURA,          // opening a file for writing: EACCES
    FALLA_ESCRIBIR,                 // the disk fills: a short write, then ENOSPC
    FALLA_SINCRONIZAR,              // flushing a file: EIO
    FALLA_SINCRONIZAR_DIRECTORIO,   // flushing a directory after a rename: EIO
    FALLA_RENOMBRAR,                // a rename: EACCES
    FALLA_CAMBIAR_DIRECTORIO,       // entering a directory: ENOENT
};

// The next `veces` calls of that kind fail; a later call for the same kind
// replaces the count.
void FallarProximas(FallaOs falla, int veces);
// Every row back to the host's own function, counts and crash cleared.
void RestaurarLlamadas();

// The steps that change what is on the disk: opening a file for writing,
// each write, flush, change of permissions, rename, deletion and new
// directory. From the call of CaerEnPaso(n) on, the n-th such step (counting
// from 1) and every host call after it fail with EIO, as if the process had
// died there; with aMedias a write at that step first writes half of its
// bytes, as a write cut off by a power failure may.
void CaerEnPaso(int n, bool aMedias);
// The steps counted since the last CaerEnPaso or RestaurarLlamadas, one
// letter each: 'a' open for writing, 'e' write, 's' flush, 'm' change of
// permissions, 'r' rename, 'b' deletion, 'd' new directory.
const std::string& Pasos();
// True once the staged crash has happened.
bool Caido();

// SPDX-License-Identifier: GPL-3.0-or-later
// What the data file and the temporary copy share of the record table.
#pragma once

#include "comun/globales.h"

// Bytes of the records 0..Regs, as the data file and the temporary copy hold them.
unsigned long BytesFichas();
// The box that tells the user a file held more records than the table takes.
void AvisarDemasiadasFichas(HWND dueno);

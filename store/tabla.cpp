// SPDX-License-Identifier: GPL-3.0-or-later
// The bookkeeping of the record table that the data file and the temporary
// copy share: how many bytes its records take, and the box for a file that
// held more records than the table takes.
#include "store/tabla.h"

#include "comun/avisos.h"
#include "platform/cp850.h"

unsigned long BytesFichas()
{
    int cantidad = Regs < 0 ? 0 : Regs >= MAXFICHAS ? MAXFICHAS : Regs + 1;
    return static_cast<unsigned long>(cantidad) * sizeof(tFicha);
}

void AvisarDemasiadasFichas(HWND dueno)
{
    Avisar(dueno, "El archivo tiene más de 452 fichas y solo se tomaron las primeras 452.\n"
                  "Si lo guarda, las demás no se guardarán."_850);
}

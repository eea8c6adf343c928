// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a person sits at the standard input.
#include "platform/os/os.h"

#include <unistd.h>

bool OsEntradaEsTerminal()
{
    return ::isatty(STDIN_FILENO) == 1;
}

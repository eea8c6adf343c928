// SPDX-License-Identifier: GPL-3.0-or-later
// The summary of an import as the command prints it, in Spanish.
#pragma once

#include "contactos/importar.h"

#include <string>

// Cards read, records added, every contact left out with its line, grouped by
// the reason, and every name that was changed or cut to fit its field. An
// import with no card says what held none: a file or an address book.
std::string TextoResumen(const tImportacion& r, bool deLibreta = false);

// SPDX-License-Identifier: GPL-3.0-or-later
// The summary of an import as the command prints it, in Spanish.
#pragma once

#include "contactos/importar.h"

#include <functional>
#include <string>

// Cards read, records added, every contact left out with its line, grouped by
// the reason, and every name that was changed or cut to fit its field. An
// import with no card says what held none: a file or an address book. The
// text is handed to escribir in pieces, in order.
void EscribirResumen(const tImportacion& r, bool deLibreta, const std::function<void(const std::string&)>& escribir);
// The same summary as one text.
std::string TextoResumen(const tImportacion& r, bool deLibreta = false);

// SPDX-License-Identifier: GPL-3.0-or-later
// The temporary copy "Festin.TMP" in the program's own directory: the 33-byte
// name field, the 5-byte extension field, then the records.
#pragma once

#include "platform/os/os.h"

// Writes the copy from the table and the name. False, after telling the user,
// when it could not be written; the table is not touched.
bool GuardarTemp();
// At a start that opens the main window: offers back the records of a copy
// left by a run that did not end properly (one no running editor owns). Yes
// takes them up, and the copy stays this run's until they are saved or given
// up; No deletes it. A copy whose length no table gives is not offered: it is
// set aside, and the user told. A new file of a copy whose writer died goes.
void RevisarTmp();
// Enters the temporary directory and deletes the copy, if this run owns it
// or nobody does.
void BorrarTemp();
// True when a copy is in the temporary directory: changes of a run are still
// unsaved, or that run did not end properly.
bool HayTemp();
// What the copy's name leads to (os.h); false when it cannot be told.
bool IdentidadCopia(OsIdentidad* id);

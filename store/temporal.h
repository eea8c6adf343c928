// The temporary copy "Festin.TMP" in the program's own directory: the 33-byte
// name field, the 5-byte extension field, then the records.
#pragma once

// Writes the copy from the table and the name. False, after telling the user,
// when it could not be written; the table is not touched.
bool GuardarTemp();
// At a start that opens the main window: offers back the records of a copy
// left by a run that did not end properly, then deletes the copy. A copy whose
// length no table gives is not offered: it is set aside, and the user told.
void RevisarTmp();
// Enters the temporary directory and deletes the copy, if any.
void BorrarTemp();
// True when a copy is in the temporary directory: changes of a run are still
// unsaved, or that run did not end properly.
bool HayTemp();

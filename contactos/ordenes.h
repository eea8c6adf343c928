// SPDX-License-Identifier: GPL-3.0-or-later
// The command festin-contactos: "importar" fills the data file from a vCard
// file or a CardDAV address book, "exportar" writes it as iCalendar or
// vCard, "publicar" puts it in a CalDAV calendar.
#pragma once

// The whole run. Returns the exit status: 0 when it worked (also when some
// contacts were left out), 1 when a file could not be read or written, 2 on
// wrong usage.
int ContactosMain(int argc, char* argv[]);

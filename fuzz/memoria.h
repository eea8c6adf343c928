// SPDX-License-Identifier: GPL-3.0-or-later
// The host calls of the base services on a file system kept in memory, in the
// manner of a test VFS: the fuzz targets swap the rows of OsLlamadas for these,
// so an input costs no disk, no flush and no rename on the real one. Files,
// directories, open files with their offsets, renames and advisory locks
// behave as the host's; there are no links.
#pragma once

#include <cstddef>
#include <string>

// The rows of the table become the memory's, with `directorio` (and every
// directory above it) there and current. Files from before are kept.
void UsarDiscoEnMemoria(const std::string& directorio);
// Every file and open file of the memory gone; its directories stay.
void VaciarDiscoEnMemoria();

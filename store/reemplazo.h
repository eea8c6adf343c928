// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a whole file so that a crash never leaves it half written: the new
// contents go to a file beside it (beside its target, when it is a symbolic
// link, which stays a link), are flushed to disk and then renamed over it.
#pragma once

#include <cstddef>

// Writes n bytes of datos as the file Archivo of the current directory.
// False, with the old file as it was and nothing left beside it, on failure.
bool GuardarReemplazando(const char* Archivo, const void* datos, std::size_t n);

// SPDX-License-Identifier: GPL-3.0-or-later
// Names in any script into code page 850, readable: what both an entry field
// and an imported contact store. A library of its own (ICU), linked only by
// those that call it, so that the program's start loads no ICU.
#pragma once

#include <cstddef>

#define OS_TRANSLITERADO 1   // a character was replaced or left out
#define OS_CORTADO 2         // the text was cut to fit
#define OS_SIN_FORMA 4       // a character had no readable form: "?" stands for it

// Writes a UTF-8 text of largo bytes into buf as code page 850, at most
// tam - 1 bytes and the NUL (tam > 0). Every character code page 850 has
// stays as it is; a letter of another script becomes its Latin
// transliteration and a Latin letter without a code page 850 form the
// letter without its marks (ICU's Any-Latin, then Latin-ASCII, on those
// characters alone); a dash is "-", anything else without a form "?", a
// malformed byte "?"; control characters and marks left over are left out.
// Returns OS_TRANSLITERADO, OS_CORTADO and OS_SIN_FORMA as they happened.
unsigned OsTransliterarA850(const char* utf8, std::size_t largo, char* buf, std::size_t tam);

// SPDX-License-Identifier: GPL-3.0-or-later
// Names between the UTF-8 of contacts and the code page 850 of the record
// fields, which hold at most 32 bytes and their NUL.
#pragma once

#include <cstddef>
#include <string>

// Writes a UTF-8 name into a record field as the edit dialog stores one: code
// page 850, at most 32 bytes, NUL-terminated, the rest of the field zero.
// Every code page 850 letter stays; another script is transliterated to Latin
// and a Latin letter without a form loses its marks (OsTransliterarA850:
// Ł is L, Œ is OE, Γιώργος is Giorgos); control characters are left out.
// *cambiado tells whether anything was replaced or left out, *cortado
// whether the name was cut to 32 bytes.
void NombreA850(const std::string& utf8, char (&campo)[33], bool* cambiado, bool* cortado);

// Given names and surnames as one text, with one blank between them when
// both are there, as the reports write a person's name.
std::string UnirConBlanco(const std::string& nombres, const std::string& apellidos);

// A code page 850 field, up to its NUL or max bytes, as UTF-8.
std::string Utf8DeCampo(const char* campo, std::size_t max);

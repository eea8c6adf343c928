// SPDX-License-Identifier: GPL-3.0-or-later
// The text of a vCard value as UTF-8: quoted-printable bytes decoded, and the
// character sets that exporters name with CHARSET= read into Unicode.
#pragma once

#include <string>

// Equal ignoring the case of ASCII letters.
bool IgualSinCaso(const std::string& a, const char* b);

// Decodes quoted-printable: "=XX" is the byte XX; a "=" that ends the text is
// a soft line break and goes; any other "=" not followed by two hexadecimal
// digits stays as it is.
std::string DecodificarQP(const std::string& s);

// The bytes s, written in the character set `juego` (as CHARSET= names it, in
// any case, any name the C library's iconv knows), as UTF-8 in *utf8. With no
// name: UTF-8 when s is valid UTF-8, else Windows-1252, which is what
// exporters that name no set write. A sequence the set does not allow, or one
// cut off by the end, becomes U+FFFD. False when iconv does not know the set:
// *utf8 is then s with every byte that is not printable ASCII as "?".
bool AUtf8(const std::string& s, const std::string& juego, std::string* utf8);

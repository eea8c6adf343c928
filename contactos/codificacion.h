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

// The bytes s, written in the character set `juego` (as CHARSET= names it,
// in any case), as UTF-8. With no name or a name not known here: UTF-8 when s
// is valid UTF-8, else Windows-1252, which is what exporters that name no set
// write. A malformed UTF-8 sequence becomes U+FFFD.
std::string AUtf8(const std::string& s, const std::string& juego);

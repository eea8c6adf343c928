// SPDX-License-Identifier: GPL-3.0-or-later
// Code page 850, the byte encoding of every text inside the program.
// The table serves both directions at run time (the window layer and the os
// layer convert at their edges) and at compile time: "texto"_850 turns a UTF-8
// literal of the source into its code page 850 bytes, and fails to compile
// when a character has no code page 850 form.
#pragma once

#include <cstddef>
#include <string>

// Unicode code points of the bytes 0x80..0xFF; 0x00..0x7F are ASCII.
inline constexpr char32_t Cp850Alto[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0,
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE,
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,
};

// The code point of one code page 850 byte.
constexpr char32_t Cp850AUnicode(unsigned char c)
{
    return c < 0x80 ? char32_t(c) : Cp850Alto[c - 0x80];
}

// The code page 850 byte of a code point; false when it has none.
constexpr bool UnicodeACp850(char32_t u, unsigned char* c)
{
    if (u < 0x80) {
        *c = static_cast<unsigned char>(u);
        return true;
    }
    for (int i = 0; i < 128; i++)
        if (Cp850Alto[i] == u) {
            *c = static_cast<unsigned char>(0x80 + i);
            return true;
        }
    return false;
}

// Decodes one UTF-8 sequence at s[*i] (advancing *i); false on a malformed one.
constexpr bool Utf8Siguiente(const char* s, std::size_t n, std::size_t* i, char32_t* u)
{
    unsigned char b = static_cast<unsigned char>(s[*i]);
    int resto = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
    if (resto < 0 || *i + resto >= n)
        return false;
    char32_t v = resto == 0 ? b : resto == 1 ? (b & 0x1F) : resto == 2 ? (b & 0x0F) : (b & 0x07);
    for (int k = 1; k <= resto; k++) {
        unsigned char c = static_cast<unsigned char>(s[*i + k]);
        if ((c & 0xC0) != 0x80)
            return false;
        v = (v << 6) | (c & 0x3F);
    }
    *i += resto + 1;
    *u = v;
    return true;
}

// Appends the UTF-8 form of the code point u to s.
inline void AgregarUtf8(std::string* s, char32_t u)
{
    if (u < 0x80) {
        *s += static_cast<char>(u);
    } else if (u < 0x800) {
        *s += static_cast<char>(0xC0 | (u >> 6));
        *s += static_cast<char>(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
        *s += static_cast<char>(0xE0 | (u >> 12));
        *s += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        *s += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        *s += static_cast<char>(0xF0 | (u >> 18));
        *s += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
        *s += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        *s += static_cast<char>(0x80 | (u & 0x3F));
    }
}

namespace cp850_detalle {

template <std::size_t N>
struct Literal {
    char c[N] {};
    consteval Literal(const char (&s)[N])
    {
        for (std::size_t i = 0; i < N; i++)
            c[i] = s[i];
    }
};

template <Literal L>
struct Convertido {
    static constexpr auto Hacer()
    {
        struct Bytes {
            char c[sizeof(L.c)] {};
        } r {};
        std::size_t i = 0, o = 0, n = sizeof(L.c) - 1;
        while (i < n) {
            char32_t u = 0;
            unsigned char b = 0;
            if (!Utf8Siguiente(L.c, n, &i, &u) || !UnicodeACp850(u, &b))
                throw "texto sin forma en la pagina de codigos 850";
            r.c[o++] = static_cast<char>(b);
        }
        return r;
    }
    static constexpr auto valor = Hacer();
};

} // namespace cp850_detalle

// "Día"_850 is the NUL-terminated code page 850 text D, 0xA1, a.
template <cp850_detalle::Literal L>
consteval const char* operator""_850()
{
    return cp850_detalle::Convertido<L>::valor.c;
}

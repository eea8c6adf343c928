// SPDX-License-Identifier: GPL-3.0-or-later
// Quoted-printable decoding, and the character sets that vCard exporters use
// into UTF-8 through the C library's iconv, which knows every set they name:
// the ISO-8859 and Windows code pages, KOI8-R, Shift-JIS, ISO-2022-JP, Big5,
// GB18030 and the rest.
#include "contactos/codificacion.h"

#include "platform/cp850.h"

#include <cerrno>
#include <cstddef>
#include <iconv.h>

static int ValorHex(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

std::string DecodificarQP(const std::string& s)
{
    std::string r;
    r.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); i++) {
        int alto = i + 2 < s.size() && s[i] == '=' ? ValorHex(s[i + 1]) : -1;
        int bajo = alto >= 0 ? ValorHex(s[i + 2]) : -1;
        if (bajo >= 0) {
            r += static_cast<char>(alto * 16 + bajo);
            i += 2;
        } else if (s[i] == '=' && i + 1 == s.size()) {
            // a soft line break with no line after it
        } else {
            r += s[i];
        }
    }
    return r;
}

bool IgualSinCaso(const std::string& a, const char* b)
{
    std::size_t i = 0;
    for (; i < a.size() && b[i] != '\0'; i++) {
        char x = a[i] >= 'a' && a[i] <= 'z' ? static_cast<char>(a[i] - 'a' + 'A') : a[i];
        char y = b[i] >= 'a' && b[i] <= 'z' ? static_cast<char>(b[i] - 'a' + 'A') : b[i];
        if (x != y)
            return false;
    }
    return i == a.size() && b[i] == '\0';
}

// A name as iconv may take it: letters, digits and the marks of the names of
// character sets, and no "/" or ",", after which glibc reads requests for
// transliteration or error handling, not a set.
static bool NombreDeJuego(const std::string& juego)
{
    if (juego.empty() || juego.size() > 40)
        return false;
    for (char c : juego)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_'
              || c == '.' || c == ':' || c == '+' || c == '(' || c == ')'))
            return false;
    return true;
}

// s from `juego` to UTF-8 through iconv into *r; *fallas counts the sequences
// that became U+FFFD. False when iconv does not know the set.
static bool Convertir(const std::string& s, const char* juego, std::string* r, int* fallas)
{
    iconv_t cd = iconv_open("UTF-8", juego);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return false;
    r->clear();
    *fallas = 0;
    char* entrada = const_cast<char*>(s.data());
    std::size_t quedan = s.size();
    char bloque[1024];
    while (quedan > 0) {
        char* salida = bloque;
        std::size_t libre = sizeof bloque;
        std::size_t n = iconv(cd, &entrada, &quedan, &salida, &libre);
        int error = errno;
        r->append(bloque, static_cast<std::size_t>(salida - bloque));
        if (n != static_cast<std::size_t>(-1) || (error == E2BIG && salida != bloque))
            continue;
        // A sequence the set does not allow is passed over a byte at a time;
        // one cut off by the end ends the text.
        AgregarUtf8(r, 0xFFFD);
        (*fallas)++;
        if (error == EINVAL)
            break;
        entrada++;
        quedan--;
    }
    // What takes a stateful set (ISO-2022-JP) back to its initial state.
    char* salida = bloque;
    std::size_t libre = sizeof bloque;
    iconv(cd, nullptr, nullptr, &salida, &libre);
    r->append(bloque, static_cast<std::size_t>(salida - bloque));
    iconv_close(cd);
    return true;
}

bool AUtf8(const std::string& s, const std::string& juego, std::string* utf8)
{
    int fallas = 0;
    if (juego.empty()) {
        if (!Convertir(s, "UTF-8", utf8, &fallas) || fallas > 0)
            Convertir(s, "WINDOWS-1252", utf8, &fallas);
        return true;
    }
    if (NombreDeJuego(juego) && Convertir(s, juego.c_str(), utf8, &fallas))
        return true;
    utf8->clear();
    for (char c : s)
        *utf8 += c >= 0x20 && c < 0x7F ? c : '?';
    return false;
}

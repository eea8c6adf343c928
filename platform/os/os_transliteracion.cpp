// SPDX-License-Identifier: GPL-3.0-or-later
// Names in any script into code page 850 through ICU's transliterators. The
// transliterator is built on first need (tens of milliseconds), and only for
// a text with a character code page 850 lacks.
#include "platform/os/os_transliteracion.h"

#include "platform/cp850.h"

#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>

#include <memory>

// The characters code page 850 lacks, as an ICU set: the filter of each step,
// so that no step touches a character code page 850 has.
static icu::UnicodeString FiltroSin850()
{
    icu::UnicodeString patron(u"[^\\u0000-\\u007F");
    static const char16_t Hex[] = u"0123456789ABCDEF";
    for (char32_t u : Cp850Alto) {
        patron += u"\\u";
        for (int d = 12; d >= 0; d -= 4)
            patron += Hex[(u >> d) & 0xF];
    }
    return patron + u"]";
}

static icu::Transliterator* Transliterador()
{
    // nullptr after a failure, which is not tried again: "?" stands in.
    static std::unique_ptr<icu::Transliterator> t;
    static bool probado = false;
    if (!probado) {
        probado = true;
        icu::UnicodeString filtro = FiltroSin850();
        icu::UnicodeString reglas = u":: NFC ;\n:: " + filtro + u" Any-Latin ;\n:: NFC ;\n:: " + filtro
                                    + u" Latin-ASCII ;\n:: NFC ;\n";
        UParseError donde{};
        UErrorCode error = U_ZERO_ERROR;
        t.reset(icu::Transliterator::createFromRules(u"zevizovozi-850", reglas, UTRANS_FORWARD, donde, error));
        if (U_FAILURE(error))
            t.reset();
    }
    return t.get();
}

static bool SinForma850(char32_t u)
{
    unsigned char c = 0;
    return !UnicodeACp850(u, &c);
}

static bool EsControl(char32_t u)
{
    return u < 0x20 || u == 0x7F || (u >= 0x80 && u < 0xA0);
}

unsigned OsTransliterarA850(const char* utf8, std::size_t largo, char* buf, std::size_t tam)
{
    unsigned resultado = 0;
    // A malformed sequence reads as U+FFFD.
    icu::UnicodeString texto = icu::UnicodeString::fromUTF8(icu::StringPiece(utf8, static_cast<int32_t>(largo)));
    bool falta = false;
    for (int32_t i = 0; i < texto.length(); i = texto.moveIndex32(i, 1))
        falta = falta || SinForma850(static_cast<char32_t>(texto.char32At(i)));
    if (falta) {
        resultado |= OS_TRANSLITERADO;
        if (icu::Transliterator* t = Transliterador())
            t->transliterate(texto);
    }
    std::size_t n = 0;
    for (int32_t i = 0; i < texto.length(); i = texto.moveIndex32(i, 1)) {
        char32_t u = static_cast<char32_t>(texto.char32At(i));
        unsigned char c = 0;
        char sustituto = '?';
        if (EsControl(u)) {
            resultado |= OS_TRANSLITERADO;
            continue;
        }
        if (!UnicodeACp850(u, &c)) {
            int8_t tipo = u_charType(static_cast<UChar32>(u));
            if (tipo == U_NON_SPACING_MARK || tipo == U_ENCLOSING_MARK || tipo == U_MODIFIER_LETTER
                || tipo == U_MODIFIER_SYMBOL || tipo == U_FORMAT_CHAR)
                continue;
            if (tipo == U_DASH_PUNCTUATION)
                sustituto = '-';
            else if (tipo == U_SPACE_SEPARATOR)
                sustituto = ' ';
            else
                resultado |= OS_SIN_FORMA;
            c = static_cast<unsigned char>(sustituto);
        }
        // Past the end the rest is still looked at, for what it holds.
        if (n + 1 >= tam)
            resultado |= OS_CORTADO;
        else
            buf[n++] = static_cast<char>(c);
    }
    buf[n] = '\0';
    return resultado;
}

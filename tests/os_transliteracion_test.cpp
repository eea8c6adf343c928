// SPDX-License-Identifier: GPL-3.0-or-later
// Names in any script into code page 850: one name a script, each with the
// form it gets; every code page 850 character kept; cutting.
#include "platform/os/os_transliteracion.h"

#include "platform/cp850.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// The code page 850 result, read back as UTF-8 so that the table reads.
std::string Convertir(const std::string& utf8, unsigned* resultado, std::size_t tam = 33)
{
    char buf[64];
    std::memset(buf, 'X', sizeof buf);
    *resultado = OsTransliterarA850(utf8.data(), utf8.size(), buf, tam);
    EXPECT_LT(std::strlen(buf), tam);
    std::string s;
    for (const char* p = buf; *p != '\0'; p++)
        AgregarUtf8(&s, Cp850AUnicode(static_cast<unsigned char>(*p)));
    return s;
}

struct Caso {
    const char* escritura;
    const char* nombre;
    const char* forma;
};

const Caso Escrituras[] = {
    {"Greek", "Γιώργος Παπαδόπουλος", "Giorgos Papadópoulos"},
    {"Cyrillic", "Дмитрий Шостакович", "Dmitrij Sostakovic"},
    {"Hebrew", "דוד בן־גוריון", "dwd bn-gwrywn"},
    {"Arabic", "محمد عبد الله", "mhmd bd allh"},
    {"hiragana", "やまだ はなこ", "yamada hanako"},
    {"katakana", "ヤマダ タロウ", "yamada tarou"},
    {"kanji", "山田太郎", "shan tián tài láng"},
    {"Chinese", "王小明", "wáng xiao míng"},
    {"Korean", "김민준", "gimminjun"},
    {"Devanagari", "देवनागरी", "devanagari"},
    {"Polish", "Łukasz Wałęsa", "Lukasz Walesa"},
    {"Vietnamese", "Nguyễn Văn Ánh", "Nguyen Van Ánh"},
    {"code page 850 letters, kept", "José Ñandú Æsir Straße", "José Ñandú Æsir Straße"},
    {"a decomposed accent, composed", "Jose\xcc\x81", "José"},
    {"a ligature", "Œuvre", "OEuvre"},
    {"a dash and a symbol without a form", "Ana‐María €", "Ana-María ?"},
    {"control characters, left out", "Ana\tMa\x01ria", "AnaMaria"},
    {"malformed UTF-8", "Ana\xff", "Ana?"},
};

TEST(Transliteracion, UnNombrePorEscritura)
{
    for (const Caso& c : Escrituras) {
        SCOPED_TRACE(c.escritura);
        unsigned r = 0;
        EXPECT_EQ(Convertir(c.nombre, &r), c.forma);
        unsigned esperado = std::string(c.nombre) == c.forma ? 0u : unsigned(OS_TRANSLITERADO);
        EXPECT_EQ(r, esperado | (std::strchr(c.forma, '?') != nullptr ? OS_SIN_FORMA : 0u));
    }
}

// Every code page 850 character but the controls comes through as its byte.
TEST(Transliteracion, CadaCaracterDe850QuedaComoEs)
{
    for (int b = 0x20; b < 0x100; b++) {
        if (b == 0x7F)
            continue;
        std::string utf8;
        AgregarUtf8(&utf8, Cp850AUnicode(static_cast<unsigned char>(b)));
        utf8 += "z";
        char buf[4] = {};
        EXPECT_EQ(OsTransliterarA850(utf8.data(), utf8.size(), buf, sizeof buf), 0u) << b;
        EXPECT_EQ(static_cast<unsigned char>(buf[0]), b);
        EXPECT_STREQ(buf + 1, "z");
    }
}

// A name longer than its field is cut to the field, also after it grew; what
// lies past the cut is still told.
TEST(Transliteracion, SeCortaAlCampo)
{
    struct {
        const char* nombre;
        std::size_t tam;
        const char* forma;
        unsigned resultado;
    } casos[] = {
        {"Maria de los Angeles Fernandez Garcia", 33, "Maria de los Angeles Fernandez G", OS_CORTADO},
        {"山田太郎山田太郎", 33, "shan tián tài láng shan tián tài", OS_TRANSLITERADO | OS_CORTADO},
        {"Ana", 4, "Ana", 0},
        {"Ana", 3, "An", OS_CORTADO},
        {"Ana €", 3, "An", OS_TRANSLITERADO | OS_CORTADO | OS_SIN_FORMA},
        {"Ana", 1, "", OS_CORTADO},
        {"", 1, "", 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        unsigned r = 0;
        EXPECT_EQ(Convertir(c.nombre, &r, c.tam), c.forma);
        EXPECT_EQ(r, c.resultado);
    }
}

}   // namespace

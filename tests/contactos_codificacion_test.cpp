// SPDX-License-Identifier: GPL-3.0-or-later
// The character sets that vCard values come in, and quoted-printable bytes.
#include "contactos/codificacion.h"

#include <gtest/gtest.h>

#include <string>

TEST(Codificacion, JuegosDeCaracteresYQuotedPrintable)
{
    const struct {
        std::string bytes, juego, utf8;
    } casos[] = {
        {"Jos\xE9", "ISO-8859-1", "José"},
        {"Jos\xE9", "latin1", "José"},
        {"\x8C"
         "scar \x80",
         "windows-1252", "Œscar €"},
        {"\xA3ukasz", "ISO-8859-2", "Łukasz"},
        {"\xA3\xF3\x64\x9F", "windows-1250", "Łódź"},
        {"\xA4", "ISO-8859-15", "€"},
        {"\xC1\xE8\xDE\xED\xE1", "ISO-8859-7", "Αθήνα"},
        {"\xF0\xD5\xDB\xCB\xC9\xCE", "KOI8-R", "Пушкин"},
        // A second byte 0x5C, which is "\\" in ASCII, is part of its character.
        {"\x8E\x52\x93\x63\x20\x95\x5C\x83\x5C", "SHIFT_JIS", "山田 表ソ"},
        {"\x1B\x24\x42\x3B\x33\x45\x44\x1B\x28\x42", "ISO-2022-JP", "山田"},
        {"\xB3\x5C\xA4\xFD", "Big5", "許王"},
        {"\xD5\xC5\xCE\xB0", "GB18030", "张伟"},
        {"José", "UTF-8", "José"},
        {"Jos\xE9", "utf-8", "Jos\xEF\xBF\xBD"},             // malformed UTF-8 becomes U+FFFD
        {"\xC0\xAF", "UTF-8", "\xEF\xBF\xBD\xEF\xBF\xBD"},   // so does an overlong form
        {"a\x95", "SHIFT_JIS", "a\xEF\xBF\xBD"},             // and a character cut off
        {"José", "", "José"},                                // no set named: UTF-8 when it is
        {"Jos\xE9", "", "José"},                             // and Windows-1252 when it is not
    };
    for (const auto& c : casos) {
        std::string utf8;
        EXPECT_TRUE(AUtf8(c.bytes, c.juego, &utf8)) << c.juego;
        EXPECT_EQ(c.utf8, utf8) << c.juego << " " << c.bytes;
    }

    // A set that iconv does not know, or a name that is no set's, is never
    // guessed: what is not ASCII is shown as "?".
    for (const char* juego : {"X-KLINGON", "UTF-8//TRANSLIT", "ISO-8859-1,UTF-8", "../../tmp/x"}) {
        std::string utf8;
        EXPECT_FALSE(AUtf8("Jos\xE9\x01", juego, &utf8)) << juego;
        EXPECT_EQ("Jos??", utf8) << juego;
    }

    const struct {
        const char* qp;
        const char* bytes;
    } qp[] = {
        {"=C3=A9", "\xC3\xA9"}, {"a=3Db", "a=b"}, {"=c3=a9", "\xC3\xA9"}, {"100=", "100"},
        {"=G1", "=G1"},         {"=4", "=4"},     {"a==3D", "a=="},
    };
    for (const auto& c : qp)
        EXPECT_EQ(std::string(c.bytes), DecodificarQP(c.qp)) << c.qp;
}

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
        {"\xA3ukasz", "windows-1250", "Łukasz"},
        {"\xA4", "ISO-8859-15", "€"},
        {"José", "UTF-8", "José"},
        {"Jos\xE9", "utf-8", "Jos\xEF\xBF\xBD"},             // malformed UTF-8 becomes U+FFFD
        {"\xC0\xAF", "UTF-8", "\xEF\xBF\xBD\xEF\xBF\xBD"},   // so does an overlong form
        {"José", "", "José"},                                // no set named: UTF-8 when it is
        {"Jos\xE9", "", "José"},                             // and Windows-1252 when it is not
        {"Jos\xE9", "KOI8-R", "José"},                       // a set not known here: the same
    };
    for (const auto& c : casos)
        EXPECT_EQ(c.utf8, AUtf8(c.bytes, c.juego)) << c.juego << " " << c.bytes;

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

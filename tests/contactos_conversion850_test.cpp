// SPDX-License-Identifier: GPL-3.0-or-later
// Names into the record fields: code page 850 as the edit dialog stores it,
// other letters transliterated (one name of each script is in the
// transliteration's own test), the 32-byte cut, and the way back to UTF-8.
#include "contactos/conversion850.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

TEST(Nombres850, ComoLosGuardaElDialogoDeEdicion)
{
    const struct {
        const char* utf8;
        const char* campo;   // code page 850 bytes
        bool cambiado, cortado;
    } casos[] = {
        {"María José Ñúñez",
         "Mar\xA1"
         "a Jos\x82 \xA5\xA3\xA4"
         "ez",
         false, false},
        {"Łukasz Żółć", "Lukasz Z\xA2lc", true, false},
        {"Œuvre Đorđević", "OEuvre Dordevic", true, false},
        {"Nguyễn Thị Ánh", "Nguyen Thi \xB5nh", true, false},
        {"O’Brien – Jr", "O'Brien - Jr", true, false},
        {"Ana 李 😀", "Ana li ?", true, false},
        {"Γιώργος Παπαδόπουλος", "Giorgos Papad\xA2poulos", true, false},
        {"Ana\tLuisa\n", "AnaLuisa", true, false},
        {"", "", false, false},
        {"12345678901234567890123456789012", "12345678901234567890123456789012", false, false},
        {"123456789012345678901234567890123", "12345678901234567890123456789012", false, true},
        {"ÀÉÎÕÜàéîõü ÀÉÎÕÜàéîõü ÀÉÎÕÜàéîõü Ł",
         "\xB7\x90\xD7\xE5\x9A\x85\x82\x8C\xE4\x81 \xB7\x90\xD7\xE5\x9A\x85\x82\x8C\xE4\x81 "
         "\xB7\x90\xD7\xE5\x9A\x85\x82\x8C\xE4\x81 L",
         true, true},
    };
    for (const auto& c : casos) {
        char campo[33];
        std::memset(campo, 'x', sizeof campo);
        bool cambiado = !c.cambiado, cortado = !c.cortado;
        NombreA850(c.utf8, campo, &cambiado, &cortado);
        std::string esperado(c.campo);
        EXPECT_EQ(esperado.substr(0, 32), std::string(campo)) << c.utf8;
        EXPECT_EQ(c.cambiado, cambiado) << c.utf8;
        EXPECT_EQ(c.cortado, cortado) << c.utf8;
        // The rest of the field is zero, as in a slot never used.
        for (std::size_t i = std::strlen(campo); i < sizeof campo; i++)
            EXPECT_EQ(0, campo[i]) << c.utf8 << " byte " << i;
    }
}

TEST(Nombres850, IdaYVueltaSinPerdida)
{
    // Every byte a field can hold comes back from UTF-8 as it was.
    for (int b = 0x20; b < 0x100; b++) {
        if (b == 0x7F)
            continue;
        char original[33] = {static_cast<char>(b), 'a', '\0'};
        char vuelta[33];
        bool cambiado = true, cortado = true;
        NombreA850(Utf8DeCampo(original, 32), vuelta, &cambiado, &cortado);
        EXPECT_STREQ(original, vuelta) << b;
        EXPECT_FALSE(cambiado) << b;
    }
    // A field without its NUL is read as its 32 bytes.
    char lleno[33];
    std::memset(lleno, 'a', sizeof lleno);
    EXPECT_EQ(std::string(32, 'a'), Utf8DeCampo(lleno, 32));
}

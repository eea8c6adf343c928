// SPDX-License-Identifier: GPL-3.0-or-later
// Entity-tags as RFC 9110 has them, against what may not go into a header.
#include "contactos/dav/etiquetas.h"

#include <gtest/gtest.h>

// Runs a table of entity-tags through EsEtiquetaEntidad, which takes a quoted string with an
// optional upper-case W/ and refuses spaces, control bytes and text after the closing quote.
TEST(Etiquetas, SoloEntidadesDeRfc9110)
{
    // A std::string keeps the NUL of the four-byte case, where a char pointer would end early.
    const struct {
        std::string etag;
        bool bien;
    } Casos[] = {
        {"\"e1\"", true},
        {"W/\"e1\"", true},
        {"\"\"", true},
        {"\"a!#~\x80\xff\"", true},
        {"e1", false},
        {"\"e1", false},
        {"\"", false},
        {"W/", false},
        {"w/\"e1\"", false},
        {"\"e\"1\"", false},
        {"\"e1\"\r\nX-Inj: hola", false},
        {"\"e1\r\nX-Inj: hola\"", false},
        {"\"e 1\"", false},
        {std::string("\"e\0\"", 4), false},
        {"\"e1\" ", false},
        {"", false},
    };
    for (const auto& c : Casos)
        EXPECT_EQ(c.bien, EsEtiquetaEntidad(c.etag)) << c.etag;
}

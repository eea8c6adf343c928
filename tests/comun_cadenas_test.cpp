// SPDX-License-Identifier: GPL-3.0-or-later
// The bounded writers: what fits is written, the rest is cut, the buffer
// stays terminated and nothing past its size is touched; the kept length is
// the text's.
#include "comun/cadenas.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

namespace {

// A buffer of tam bytes between guard bytes that no writer may touch.
struct Guardado {
    char bytes[64];
    std::size_t tam;
    explicit Guardado(std::size_t t)
        : tam(t)
    {
        std::memset(bytes, '#', sizeof bytes);
    }
    char* c() { return bytes + 8; }
    bool GuardasIntactas() const
    {
        for (std::size_t i = 0; i < sizeof bytes; i++)
            if ((i < 8 || i >= 8 + tam) && bytes[i] != '#')
                return false;
        return true;
    }
};

}   // namespace

TEST(Escritura, CortaAlTamanoYGuardaElLargo)
{
    struct Caso {
        std::size_t tam;
        const char* esperado;
        bool cortada;
    } casos[] = {
        {1, "", true},
        {5, "abcd", true},
        {12, "abcdef-0004", true},
        {13, "abcdef-00042", false},
        {40, "abcdef-00042", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tam);
        Guardado g(c.tam);
        tEscritura e = EmpezarEscritura(g.c(), g.tam);
        EscribirTexto(&e, "abc");
        EscribirParte(&e, "defghi", 3);
        EscribirParte(&e, "-\0xyz", 4);   // stops at the NUL
        EscribirEntero(&e, 42, 5);
        EXPECT_STREQ(g.c(), c.esperado);
        EXPECT_EQ(e.largo, std::strlen(c.esperado));
        EXPECT_EQ(e.cortada, c.cortada);
        EXPECT_TRUE(g.GuardasIntactas());
    }
}

TEST(Escritura, SinLugarNoEscribeNada)
{
    Guardado g(0);
    tEscritura e = EmpezarEscritura(g.c(), 0);
    EscribirTexto(&e, "x");
    EscribirEntero(&e, 7);
    EXPECT_TRUE(e.cortada);
    EXPECT_FALSE(CopiarTexto(g.c(), 0, ""));
    EXPECT_FALSE(AgregarTexto(g.c(), 0, ""));
    EXPECT_TRUE(g.GuardasIntactas());
}

// The append functions go on after the text there, also after a field that
// fills its buffer without a terminator.
TEST(Escritura, SigueTrasElTextoQueHay)
{
    Guardado g(8);
    std::strcpy(g.c(), "ab");
    EXPECT_TRUE(AgregarTexto(g.c(), g.tam, "cd"));
    EXPECT_TRUE(AgregarEntero(g.c(), g.tam, -5));
    EXPECT_STREQ(g.c(), "abcd-5");
    EXPECT_FALSE(AgregarParte(g.c(), g.tam, "xyz", 3));
    EXPECT_STREQ(g.c(), "abcd-5x");
    std::memset(g.c(), 'z', g.tam);
    EXPECT_FALSE(AgregarTexto(g.c(), g.tam, "q"));
    EXPECT_STREQ(g.c(), "zzzzzzz");
    EXPECT_TRUE(g.GuardasIntactas());
}

TEST(Escritura, EnterosEnDecimal)
{
    struct Caso {
        long long valor;
        int digitos;
        const char* texto;
    } casos[] = {
        {0, 1, "0"},
        {7, 2, "07"},
        {-7, 3, "-007"},
        {1996, 2, "1996"},
        {LLONG_MIN, 1, "-9223372036854775808"},
        {1, 99, "00000000000000000001"},
    };
    for (const Caso& c : casos) {
        char t[32];
        tEscritura e = EmpezarEscritura(t, sizeof t);
        EscribirEntero(&e, c.valor, c.digitos);
        EXPECT_STREQ(t, c.texto);
        EXPECT_EQ(e.largo, std::strlen(c.texto));
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The sync's state file: what is written reads back the same whatever bytes
// its URLs, ETags and names hold; a file of another pair, another version or
// none at all is no state; a damaged line costs that line alone; and no
// garbage crashes the reader.
#include "contactos/sincronizar_estado.h"
#include "tests/apoyo_datos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>

namespace {

// A state belongs to a pair, the address book's URL and the data file's path. Both go into the
// text and are asked for again on reading, so the tests change one or the other to get a mismatch.
const char Url[] = "https://dav.example/ana/libreta/";
const char Datos[] = "/home/ana/Festin.AGD";

// The names are given as raw code page 850 bytes. strncpy writes no closing NUL when a name fills
// all 32 bytes, as one in Ejemplo does, so the 33rd byte has to be zero already in a new entry.
tEntradaSinc Entrada(tClaseEntrada clase, const char* href, const char* etag, const char* nom, const char* ape, int dia,
                     int mes, int anio, bool propia)
{
    tEntradaSinc e;
    e.clase = clase;
    e.href = href;
    e.etag = etag;
    std::strncpy(e.ficha.Nom, nom, 32);
    std::strncpy(e.ficha.Ape, ape, 32);
    e.ficha.FDia = static_cast<signed char>(dia);
    e.ficha.FMes = static_cast<signed char>(mes);
    e.ficha.FAnio = anio;
    e.propia = propia;
    return e;
}

tEstadoSinc Ejemplo()
{
    tEstadoSinc e;
    e.libreta = "https://dav.example/ana/libreta/";
    // Values that could upset a format of lines with fields parted by blanks: blanks and % inside
    // a field, empty fields, and a surname that is just «-», the mark that stands for an empty
    // field in the file. Day -128 and month 127 are the ends of a signed byte; the state has to
    // return them as they are, without judging the date. «Pe\xa4» is closed before the «a» because
    // that letter would be read as one more hex digit.
    e.entradas = {
        Entrada(ENTRADA_PAR, "https://dav.example/ana/libreta/a%20b.vcf", "\"e 1\"", "Jos\x82",
                "Pe\xa4"
                "a",
                5, 3, 1960, false),
        Entrada(ENTRADA_PAR, "https://dav.example/ana/libreta/-.vcf", "W/\"100%\"", "", "-", -128, 127, -5, true),
        Entrada(ENTRADA_RETENIDA, "https://dav.example/ana/libreta/r.vcf", "", "12345678901234567890123456789012",
                "Sur", 29, 2, 2000, false),
        Entrada(ENTRADA_AJENA, "https://dav.example/ana/libreta/sin.vcf", "\"x\"", "", "", 0, 0, 0, false),
    };
    return e;
}

void Igual(const tEstadoSinc& a, const tEstadoSinc& b)
{
    EXPECT_EQ(a.libreta, b.libreta);
    // ASSERT leaves this function when the sizes differ, so the loop cannot index past the end of
    // b.
    ASSERT_EQ(a.entradas.size(), b.entradas.size());
    for (std::size_t i = 0; i < a.entradas.size(); i++) {
        const tEntradaSinc &x = a.entradas[i], &y = b.entradas[i];
        EXPECT_EQ(x.clase, y.clase) << i;
        EXPECT_EQ(x.href, y.href) << i;
        EXPECT_EQ(x.etag, y.etag) << i;
        // A line of this class stores only the URL and the ETag, so there is no record or propia
        // to compare.
        if (x.clase == ENTRADA_AJENA)
            continue;
        EXPECT_EQ(x.propia, y.propia) << i;
        // 33 bytes take in the closing NUL and whatever follows a shorter name, which a string
        // comparison would not see.
        EXPECT_EQ(std::memcmp(x.ficha.Nom, y.ficha.Nom, 33), 0) << i;
        EXPECT_EQ(std::memcmp(x.ficha.Ape, y.ficha.Ape, 33), 0) << i;
        EXPECT_EQ(x.ficha.FDia, y.ficha.FDia) << i;
        EXPECT_EQ(x.ficha.FMes, y.ficha.FMes) << i;
        EXPECT_EQ(x.ficha.FAnio, y.ficha.FAnio) << i;
    }
}

}   // namespace

TEST(EstadoSinc, WhatIsWrittenReadsBackTheSame)
{
    tEstadoSinc e = Ejemplo(), leido;
    std::string texto = TextoEstadoSinc(e, Url, Datos);
    ASSERT_TRUE(LeerEstadoSinc(texto, Url, Datos, &leido)) << texto;
    Igual(e, leido);
    // One line per entry, whatever the fields held.
    EXPECT_EQ(std::count(texto.begin(), texto.end(), '\n'), 4 + 4) << texto;
}

// The name is a fixed prefix and 16 characters that depend on both halves of the pair, so each
// pair keeps its own file and finds it again on the next run.
TEST(EstadoSinc, ThePairNamesItsFile)
{
    std::string n = NombreEstadoSinc(Url, Datos);
    EXPECT_EQ(n.rfind("sincronizar-", 0), 0u);
    EXPECT_EQ(n.size(), std::strlen("sincronizar-") + 16);
    EXPECT_NE(n, NombreEstadoSinc(Url, "/home/ana/otro.AGD"));
    EXPECT_NE(n, NombreEstadoSinc("https://dav.example/ana/otra/", Datos));
    EXPECT_EQ(n, NombreEstadoSinc(Url, Datos));
}

TEST(EstadoSinc, AnotherPairsOrNoStateIsNone)
{
    std::string texto = TextoEstadoSinc(Ejemplo(), Url, Datos);
    tEstadoSinc leido;
    // Most cases start from a good text and spoil one thing: the pair asked for, the version in
    // the first line, or the heading, cut short or with «-» as its address book.
    const struct {
        const char* que;
        std::string texto, url, datos;
    } casos[] = {
        {"another data file", texto, Url, "/home/ana/otro.AGD"},
        {"another address book", texto, "https://dav.example/", Datos},
        {"another version", "zevizovozi-sincronizar 2" + texto.substr(texto.find('\n')), Url, Datos},
        {"empty", "", Url, Datos},
        {"cut in its heading", texto.substr(0, texto.find("libreta") + 3), Url, Datos},
        {"no address book", texto.substr(0, texto.find("libreta")) + "libreta -\n", Url, Datos},
    };
    for (const auto& c : casos) {
        EXPECT_FALSE(LeerEstadoSinc(c.texto, c.url, c.datos, &leido)) << c.que;
        // A refused text must leave nothing half read in the result, so that a caller sees an
        // empty state.
        EXPECT_TRUE(leido.entradas.empty() && leido.libreta.empty()) << c.que;
    }
}

TEST(EstadoSinc, ADamagedLineCostsThatLineAlone)
{
    tEstadoSinc e = Ejemplo();
    std::string texto = TextoEstadoSinc(e, Url, Datos);
    // The first entry's line complete with its line end, used below as a repeat. The first one
    // read has to win, and the second must not add an entry.
    std::string buena = texto.substr(texto.find("par "));
    buena = buena.substr(0, buena.find('\n') + 1);
    const std::string malas[] = {
        "par\n",
        "par - \"e\" 0 1 1 2000 Ana Sur\n",          // no URL
        "par u \"e\" 2 1 1 2000 Ana Sur\n",          // propia neither 0 nor 1
        "par u \"e\" 0 128 1 2000 Ana Sur\n",        // a day beyond a signed byte
        "par u \"e\" 0 1 1 99999999999 Ana Sur\n",   // a year beyond 32 bits
        "par u \"e\" 0 1 1 2000x Ana Sur\n",
        "par u \"e\" 0 1 1 2000 123456789012345678901234567890123 Sur\n",   // 33 bytes
        "par u \"e\" 0 1 1 2000 A%00a Sur\n",                               // a NUL inside
        "par u \"e\" 0 1 1 2000 A%4 Sur\n",                                 // a cut escape
        "par u \"e\" 0 1 1 2000 A%zz Sur\n",
        "par u \"e\" 0 1 1 2000 Ana Sur de\n",   // a field too many
        "ajena u\n",
        "otra u \"e\"\n",
        buena,   // the same URL twice
        "\n",
    };
    std::string danado = texto;
    for (const std::string& m : malas)
        danado += m;
    // Without its line end a line may have been cut anywhere, so it is dropped even though its
    // fields look complete.
    danado += "ajena https://dav.example/ana/libreta/ultima.vcf \"y\"";   // cut: no line end
    tEstadoSinc leido;
    ASSERT_TRUE(LeerEstadoSinc(danado, Url, Datos, &leido));
    // The four good entries come back unchanged and in order, with none of the added lines among
    // them.
    Igual(e, leido);
}

TEST(EstadoSinc, GarbageNeverCrashesTheReader)
{
    std::string texto = TextoEstadoSinc(Ejemplo(), Url, Datos);
    // A fixed seed gives the same 2000 damaged texts in every run, so a failure can be repeated.
    std::mt19937 azar(30);
    for (int vez = 0; vez < 2000; vez++) {
        std::string t = texto;
        int cambios = 1 + static_cast<int>(azar() % 8);
        for (int k = 0; k < cambios; k++) {
            std::size_t i = azar() % t.size();
            switch (azar() % 3) {
            case 0: t[i] = static_cast<char>(azar()); break;
            case 1: t.erase(i, 1 + azar() % 10); break;
            // Inserts one of the characters that have a meaning in the format: the field
            // separator, the escape sign, the empty mark or the line end.
            default: t.insert(i, 1, " %-\n"[azar() % 4]); break;
            }
            // erase can take the last characters, and the next round would then divide by a size
            // of zero.
            if (t.empty())
                t = "x";
        }
        tEstadoSinc leido;
        // Damaged text may still be accepted, as other lines survive. What is required then is
        // that each entry has a URL and names that fit their fields and end in a NUL.
        if (LeerEstadoSinc(t, Url, Datos, &leido))
            for (const tEntradaSinc& e : leido.entradas) {
                EXPECT_FALSE(e.href.empty());
                EXPECT_LE(std::strlen(e.ficha.Nom), 32u);
                EXPECT_LE(std::strlen(e.ficha.Ape), 32u);
            }
    }
}

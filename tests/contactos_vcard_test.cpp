// SPDX-License-Identifier: GPL-3.0-or-later
// Reading vCard files as exporters write them: line ends, folding, soft line
// breaks of quoted-printable, groups, parameters in any case, character sets,
// escapes and lists, cards inside cards, and garbage.
#include "contactos/contacto.h"
#include "contactos/vcard.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Runs vCard text through LeerTarjetas, which splits it into cards, and LeerContacto, which turns
// each card into a contact, then compares names, birthday and line numbers with expected values.
// Leer joins the two steps and flattens each contact into a Leido, so the tests can state a result
// as one brace list. One table checks the first card of each well-formed or slightly broken input;
// the other tests check how many cards come out, where they start and how damaged or very long
// input is read.
struct Leido {
    // The date stays as the card writes it: 1985-05-05 and 19900101 are both expected unchanged.
    // Given and additional names are joined with a blank, so "Ana,Luisa;Mar\;ía" in a 3.0 card
    // gives "Ana Luisa Mar;ía".
    std::string nombres, apellidos, fecha;
    // Physical lines of the file, counted from 1: the card's BEGIN, the property the name came
    // from (N, or FN when it stands in) and BDAY. A folded property counts at its first line, and
    // 0 in lineaFecha means no birthday.
    int linea, lineaNombre, lineaFecha;
};

// Gives one entry per card in the order LeerTarjetas returns them, so the size of the result is
// the card count the tests check.
std::vector<Leido> Leer(const std::string& archivo)
{
    std::vector<Leido> r;
    for (const tTarjeta& t : LeerTarjetas(archivo)) {
        tContacto c = LeerContacto(t);
        // The values follow the field order of Leido. The last three are all int, so swapping two
        // of them would still compile and only show up as wrong line numbers.
        r.push_back({c.nombres, c.apellidos, c.fecha, c.linea, c.lineaNombre, c.bday ? c.bday->linea : 0});
    }
    return r;
}

}   // namespace

TEST(LecturaVcard, CadaFormaDeEscribirUnaTarjeta)
{
    const struct {
        const char* caso;
        // Some literals are split after a hex escape because the escape takes every hex digit that
        // follows: "\xF1" and "ez" written together would read the e as part of the number.
        std::string archivo;
        Leido esperado;
    } casos[] = {
        {"3.0 with CRLF, as a webmail exports",
         "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ana María García López\r\nN:García López;Ana María;;;\r\n"
         "BDAY:1985-05-05\r\nEND:VCARD\r\n",
         {"Ana María", "García López", "1985-05-05", 1, 4, 5}},
        {"LF only, names and parameters in lower case, a group",
         "begin:vcard\nversion:3.0\nn:Pérez;Luis;;;\nitem1.bday;value=date:1970-12-24\nitem1.X-ABLabel:_$!<Anniversary>"
         "!$_\nend:vcard\n",
         {"Luis", "Pérez", "1970-12-24", 1, 3, 4}},
        {"CR CR LF and a folded line, as an iPhone export converted once more",
         "BEGIN:VCARD\r\r\nVERSION:3.0\r\r\nN:Sur;Ana;;;\r\r\nBDAY:2012-0\r\r\n 6-06\r\r\nEND:VCARD\r\r\n",
         {"Ana", "Sur", "2012-06-06", 1, 3, 4}},
        {"CR alone, as old Mac programs end lines; an empty line between",
         "BEGIN:VCARD\rVERSION:3.0\r\rN:Sur;Ana;;;\rBDAY:2012-0\r 6-06\rEND:VCARD\r",
         {"Ana", "Sur", "2012-06-06", 1, 4, 5}},
        {"a UTF-8 byte-order mark before the first card",
         "\xEF\xBB\xBF"
         "BEGIN:VCARD\r\nVERSION:4.0\r\nN:Sur;Eva;;;\r\nBDAY:19900101\r\nEND:VCARD\r\n",
         {"Eva", "Sur", "19900101", 1, 3, 4}},
        {"3.0 folding: the blank that opens a continuation goes",
         "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Fernández de Córdoba;María de los Áng\r\n "
         "eles;;;\r\nBDAY:1960-0\r\n\t3-05\r\nEND:VCARD\r\n",
         {"María de los Ángeles", "Fernández de Córdoba", "1960-03-05", 1, 3, 5}},
        {"2.1 folding keeps the blank, as the RFC 822 folding it follows",
         "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Norte;Juan\r\n Carlos\r\nBDAY:1960-03-05\r\nEND:VCARD\r\n",
         {"Juan Carlos", "Norte", "1960-03-05", 1, 3, 5}},
        {"2.1 quoted-printable UTF-8 with a soft line break",
         "BEGIN:VCARD\r\nVERSION:2.1\r\nN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:=C5=BB=C3=B3=C5=82=C4=87;=C5=81u=\r\n"
         "kasz;;;\r\nBDAY:19900317\r\nEND:VCARD\r\n",
         {"Łukasz", "Żółć", "19900317", 1, 3, 5}},
        {"2.1 bare QUOTED-PRINTABLE and a lower-case charset",
         "BEGIN:VCARD\r\nVERSION:2.1\r\nN;QUOTED-PRINTABLE;charset=iso-8859-1:Mu=F1oz;Jos=E9\r\nBDAY:1975-11-20\r\nEND:"
         "VCARD\r\n",
         {"José", "Muñoz", "1975-11-20", 1, 3, 4}},
        {"8-bit Windows-1252 that names no set",
         "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Ib\xE1\xF1"
         "ez;\x8Cscar\r\nBDAY:1975-11-20\r\nEND:VCARD\r\n",
         {"Œscar", "Ibáñez", "1975-11-20", 1, 3, 4}},
        {"3.0 lists and escapes inside N; FN only as a fallback",
         "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:no se usa\r\nN:O\\'Brien\\, "
         "Jr.;Ana,Luisa;Mar\\;ía;;\r\nBDAY:1980-01-02\r\nEND:VCARD\r\n",
         {"Ana Luisa Mar;ía", "O'Brien, Jr.", "1980-01-02", 1, 4, 5}},
        {"2.1 has no lists: a comma is a comma",
         "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Oeste;Ana,Luisa\r\nBDAY:1980-01-02\r\nEND:VCARD\r\n",
         {"Ana,Luisa", "Oeste", "1980-01-02", 1, 3, 4}},
        {"FN when N is missing",
         "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Centro Cultural\\, Norte\r\nBDAY:2001-06-01\r\nEND:VCARD\r\n",
         {"Centro Cultural, Norte", "", "2001-06-01", 1, 3, 4}},
        {"FN when N is empty",
         "BEGIN:VCARD\r\nVERSION:3.0\r\nN:;;;;\r\nFN:Paz\r\nEND:VCARD\r\n",
         {"Paz", "", "", 1, 4, 0}},
        {"a quoted parameter holding ':' and ';'",
         "BEGIN:VCARD\r\nVERSION:4.0\r\nN;SORT-AS=\"Sur;a:b\":Sur;Ana;;;\r\nBDAY:19900101\r\nEND:VCARD\r\n",
         {"Ana", "Sur", "19900101", 1, 3, 4}},
        {"a card inside an AGENT property is not the card's",
         "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Este;Sol\r\nAGENT:\r\nBEGIN:VCARD\r\nN:Agente;Otro\r\nBDAY:19500101\r\n"
         "END:VCARD\r\nBDAY:19610203\r\nEND:VCARD\r\n",
         {"Sol", "Este", "19610203", 1, 3, 9}},
        {"a card that lost its END:VCARD ends where the next begins",
         "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Sin "
         "Fin;Ana;;;\r\nBEGIN:VCARD\r\nVERSION:3.0\r\nN:Otra;Eva;;;\r\nEND:VCARD\r\n",
         {"Ana", "Sin Fin", "", 1, 3, 0}},
        {"a card cut off by the end of the file",
         "BEGIN:VCARD\nVERSION:3.0\nN:Corte;Ana;;;\nBDAY:1990-04-04",
         {"Ana", "Corte", "1990-04-04", 1, 3, 4}},
        {"a dangling soft line break does not swallow END:VCARD",
         "BEGIN:VCARD\r\nVERSION:2.1\r\nN;ENCODING=QUOTED-PRINTABLE:Sur;Ana=\r\nEND:VCARD\r\nBEGIN:VCARD\r\n"
         "VERSION:2.1\r\nN:Dos;Luis\r\nEND:VCARD\r\n",
         {"Ana", "Sur", "", 1, 3, 0}},
    };
    for (const auto& c : casos) {
        std::vector<Leido> r = Leer(c.archivo);
        // Stops the whole test, not just this row, since r[0] below needs at least one card. Only
        // the first card is compared; rows that hold a second BEGIN do not check the count here.
        ASSERT_FALSE(r.empty()) << c.caso;
        EXPECT_EQ(c.esperado.nombres, r[0].nombres) << c.caso;
        EXPECT_EQ(c.esperado.apellidos, r[0].apellidos) << c.caso;
        EXPECT_EQ(c.esperado.fecha, r[0].fecha) << c.caso;
        EXPECT_EQ(c.esperado.linea, r[0].linea) << c.caso;
        EXPECT_EQ(c.esperado.lineaNombre, r[0].lineaNombre) << c.caso;
        EXPECT_EQ(c.esperado.lineaFecha, r[0].lineaFecha) << c.caso;
    }
}

TEST(LecturaVcard, VariasTarjetasConSusLineasYNadaFueraDeEllas)
{
    std::string archivo = "basura antes\r\n"
                          "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Uno;Ana;;;\r\nPHOTO;ENCODING=b;TYPE=JPEG:AAAA\r\n BBBB\r\n "
                          "CCCC\r\nEND:VCARD\r\n"
                          "\r\n"
                          "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Dos;Luis;;;\r\nBDAY:1990-02-02\r\nEND:VCARD\r\n"
                          "N:Fuera;De Tarjeta;;;\r\n";
    std::vector<Leido> r = Leer(archivo);
    // Two cards and no more: neither the junk before nor the N after them may become one. It also
    // guards r[1] below.
    ASSERT_EQ(2u, r.size());
    EXPECT_EQ("Uno", r[0].apellidos);
    EXPECT_EQ(2, r[0].linea);
    EXPECT_EQ(0, r[0].lineaFecha);
    EXPECT_EQ("Dos", r[1].apellidos);
    // Comes out as 10 only if the two continuation lines of PHOTO and the empty line are counted
    // too.
    EXPECT_EQ(10, r[1].linea);
    EXPECT_EQ(13, r[1].lineaFecha);
}

TEST(LecturaVcard, LaBasuraNoRompeNada)
{
    const struct {
        // Rows with NUL bytes pass their length, because building the string from the bare literal
        // would stop at the first NUL. The 64 is 31 bytes of card, 2 NULs and 31 bytes of card; a
        // changed literal needs its number changed as well.
        std::string archivo;
        std::size_t tarjetas;
        // Compared as a prefix, so an empty text accepts any surname and such a row checks the
        // card count alone.
        const char* apellidos;   // of the first card
    } casos[] = {
        {"", 0, ""},
        {"BEGIN:VCARD", 1, ""},
        {"BEGIN:VCARD\r\nN;X=\"sin cerrar:Sur;Ana\r\nEND:VCARD", 1, ""},
        {"BEGIN:VCARD\r\n" + std::string(100000, ' ') + "\r\nN:Sur\r\nEND:VCARD", 1, "Sur"},
        {"BEGIN:VCARD\r\nN;ENCODING=QUOTED-PRINTABLE:=\r\n=\r\n=", 1, ""},
        {"BEGIN:VCARD\r\nN:Uno\r\nBEGIN:VCARD\r\nN:Dos\r\nEND:VCARD\r\n", 2, "Uno"},
        {"BEGIN:VCARD\r\nN:Uno\r\nAGENT:\r\nBEGIN:VCARD\r\nN:Dentro\r\nEND:VCARD\r\nEND:VCARD\r\n", 1, "Uno"},
        {"END:VCARD\r\nEND:VCARD\r\nBEGIN:VCARD\r\nN:\\", 1, "\\"},
        // A BEGIN after NUL bytes, as a damaged copy leaves them, is a card;
        // so is one followed by them.
        {std::string("BEGIN:VCARD\r\nN:Uno\r\nEND:VCARD\r\n\0\0BEGIN:VCARD\r\nN:Dos\r\nEND:VCARD\r\n", 64), 2, "Uno"},
        {std::string("BEGIN:VCARD\r\nN:Uno\r\nEND:VCARD\0\r\nBEGIN:VCARD\0\0\r\nN:Dos\r\nEND:VCARD\r\n", 65), 2, "Uno"},
        {std::string("BEGIN:VCARD\r\nN:\xFF\xFE\x00;\xC3\r\nBDAY:\xE2\x82\r\nEND:VCARD", 40), 1, "ÿþ"},
    };
    for (const auto& c : casos) {
        std::vector<Leido> r = Leer(c.archivo);
        // The message shows only the first 40 bytes, as one row holds a line of 100000 blanks.
        ASSERT_EQ(c.tarjetas, r.size()) << c.archivo.substr(0, 40);
        // The empty file gives no cards, so there is no r[0] to look at.
        if (!r.empty()) {
            // For the last row this compares just the bytes of "ÿþ"; what becomes of the NUL after
            // them is left open.
            EXPECT_EQ(c.apellidos, r[0].apellidos.substr(0, std::strlen(c.apellidos))) << c.archivo.substr(0, 40);
        }
    }
    // Folded a hundred thousand times with no ":" in sight: one logical line.
    std::string plegada = "BEGIN:VCARD\r\nX";
    for (int i = 0; i < 100000; i++)
        plegada += "\r\n x";
    // N starts without a blank, which ends the long property. Reading "Ana" below shows that the
    // reader got past it and still found the name.
    plegada += "\r\nN:Sur;Ana\r\nEND:VCARD\r\n";
    std::vector<Leido> r = Leer(plegada);
    ASSERT_EQ(1u, r.size());
    EXPECT_EQ("Ana", r[0].nombres);
}

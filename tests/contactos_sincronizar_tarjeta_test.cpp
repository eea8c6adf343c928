// SPDX-License-Identifier: GPL-3.0-or-later
// A card as the sync reads it, and the register's names and birthday
// written into a card another program made: every line the register does
// not own comes back byte for byte, in the card's own version, groups and
// line ends, and the card then reads as the record.
#include "contactos/conversion850.h"
#include "contactos/sincronizar_tarjeta.h"
#include "tests/apoyo_datos.h"
#include "tests/contactos_prueba.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

class TarjetaSinc : public ConHoyFijo { };

std::string Lineas(const std::vector<std::string>& l, const char* fin = "\r\n")
{
    std::string r;
    for (const std::string& x : l)
        r += x + fin;
    return r;
}

// The lines of a text that are not the register's, as written (a folded
// line's continuations with it).
std::vector<std::string> Ajenas(const std::string& t)
{
    std::vector<std::string> r;
    std::size_t desde = 0;
    bool nuestra = false;
    while (desde < t.size()) {
        std::size_t fin = t.find('\n', desde);
        std::string l = t.substr(desde, fin == std::string::npos ? std::string::npos : fin + 1 - desde);
        desde = fin == std::string::npos ? t.size() : fin + 1;
        if (l[0] != ' ' && l[0] != '\t') {
            std::string nombre = l.substr(0, l.find_first_of(";:"));
            nombre = nombre.substr(nombre.rfind('.') == std::string::npos ? 0 : nombre.rfind('.') + 1);
            nuestra = nombre == "N" || nombre == "FN" || nombre == "BDAY";
        }
        if (!nuestra)
            r.push_back(l);
    }
    return r;
}

const std::vector<std::string> Telefono = {
    "BEGIN:VCARD",
    "VERSION:3.0",
    "PRODID:-//Teléfono//Agenda 9//ES",
    "UID:a7f3-11",
    "FN:Jose Pena",
    "N:Pena;Jose;;Dr.;Jr.",
    "TEL;TYPE=CELL:+34 600 111 222",
    "item1.BDAY;VALUE=date:1961-07-19",
    "item1.X-ABLabel:cumple",
    "ADR;TYPE=HOME:;;Calle Mayor 1;Madrid;;28013;España",
    "NOTE:Le gusta el café\\, mucho",
    "PHOTO;ENCODING=b;TYPE=JPEG:/9j/4AAQSkZJRgABAQEASABIAAD/2wBDAP//////////////////",
    " //////////////////////////////////////////////////////////////wgALCAABAAEB",
    " AREA/8QAFBABAAAAAAAAAAAAAAAAAAAAAP/aAAgBAQABPxA=",
    "END:VCARD",
};

}   // namespace

TEST_F(TarjetaSinc, ReadsThePersonAsTheImportDoesAndKnowsItsOwnCards)
{
    struct {
        std::vector<std::string> lineas;
        bool enAlcance, propia;
    } casos[] = {
        {{"BEGIN:VCARD", "VERSION:3.0", "FN:Ana", "N:Sur;Ana;;;", "BDAY:1960-03-05", "END:VCARD"}, true, false},
        {{"BEGIN:VCARD", "VERSION:4.0", "UID:0123456789abcdef@zevizovozi", "N:Sur;Ana;;;", "BDAY:19600305",
          "END:VCARD"},
         true,
         true},
        {{"BEGIN:VCARD", "VERSION:3.0", "FN:Sin fecha", "END:VCARD"}, false, false},
        {{"BEGIN:VCARD", "VERSION:4.0", "FN:Sin año", "BDAY:--0305", "END:VCARD"}, false, false},
        {{"BEGIN:VCARD", "VERSION:4.0", "FN:Futura", "BDAY:20300101", "END:VCARD"}, false, false},
        {{"no es una tarjeta"}, false, false},
    };
    for (const auto& c : casos) {
        tLecturaTarjeta l = LeerTarjetaSinc(Lineas(c.lineas));
        EXPECT_EQ(l.enAlcance, c.enAlcance) << c.lineas[2];
        EXPECT_EQ(l.propia, c.propia) << c.lineas[2];
    }
    tLecturaTarjeta ana = LeerTarjetaSinc(Lineas(casos[0].lineas));
    EXPECT_TRUE(MismaFicha(ana.ficha, Ficha850("Ana", "Sur", 5, 3, 1960)));
}

TEST_F(TarjetaSinc, AnEditKeepsEveryOtherLineAndReadsAsTheRecord)
{
    struct {
        const char* que;
        tFicha f;
        std::vector<std::string> esperadas;   // the register's lines after the edit
    } casos[] = {
        {"names",
         Ficha850("José", "Peña", 19, 7, 1961),
         {"FN:José Peña\r\n", "N:Peña;José;;Dr.;Jr.\r\n", "item1.BDAY;VALUE=date:1961-07-19\r\n"}},
        {"date",
         Ficha850("Jose", "Pena", 20, 7, 1961),
         {"FN:Jose Pena\r\n", "N:Pena;Jose;;Dr.;Jr.\r\n", "item1.BDAY:1961-07-20\r\n"}},
        {"both",
         Ficha850("Ana; María", "Sur", 1, 1, 1990),
         {"FN:Ana\\; María Sur\r\n", "N:Sur;Ana\\; María;;Dr.;Jr.\r\n", "item1.BDAY:1990-01-01\r\n"}},
    };
    std::string original = Lineas(Telefono);
    for (const auto& c : casos) {
        std::string editada = TarjetaEditada(original, c.f);
        EXPECT_EQ(Ajenas(editada), Ajenas(original)) << c.que;
        tLecturaTarjeta l = LeerTarjetaSinc(editada);
        EXPECT_TRUE(l.enAlcance && MismaFicha(l.ficha, c.f)) << c.que << "\n" << editada;
        for (const std::string& e : c.esperadas)
            EXPECT_NE(editada.find("\n" + e), std::string::npos) << c.que << ": " << e << "\n" << editada;
    }
    // Nothing to change: the very same bytes.
    EXPECT_EQ(TarjetaEditada(original, Ficha850("Jose", "Pena", 19, 7, 1961)), original);
}

TEST_F(TarjetaSinc, AnEditWritesInTheCardsOwnVersionAndLineEnds)
{
    // A 4.0 card ended by LF, without N: the date in 4.0's form, N added
    // beside FN, long names folded, LF kept.
    std::string cuatro = Lineas({"BEGIN:VCARD", "VERSION:4.0", "FN:Lía", "BDAY:20000229", "TEL:1", "END:VCARD"}, "\n");
    tFicha larga = Ficha850("Maximiliana Josefina Anastasia", "ÁÉÍÓÚáéíóúÑñÜüÁÉÍÓÚáéíóúÑñÜüÁÉÍÓ", 28, 2, 2000);
    std::string editada = TarjetaEditada(cuatro, larga);
    EXPECT_EQ(editada.find('\r'), std::string::npos) << editada;
    EXPECT_NE(editada.find("\nBDAY:20000228\n"), std::string::npos) << editada;
    EXPECT_NE(editada.find("\nN:ÁÉÍÓÚ"), std::string::npos) << editada;
    EXPECT_NE(editada.find("\n "), std::string::npos) << "a line of more than 75 bytes is folded\n" << editada;
    tLecturaTarjeta l = LeerTarjetaSinc(editada);
    EXPECT_TRUE(l.enAlcance && MismaFicha(l.ficha, larga)) << editada;

    // A 2.1 card whose names are quoted-printable Latin-1: plain UTF-8 said
    // so, not folded (2.1 keeps a fold's blank), the date in ISO form.
    std::string dos = Lineas({"BEGIN:VCARD", "VERSION:2.1",
                              "N;CHARSET=ISO-8859-1;ENCODING=QUOTED-PRINTABLE:Pe=F1a;Jos=E9", "BDAY:19610719",
                              "TEL;CELL:600", "END:VCARD"});
    tFicha ana = Ficha850("Ana María", "Núñez", 19, 7, 1961);
    editada = TarjetaEditada(dos, ana);
    EXPECT_NE(editada.find("\r\nN;CHARSET=UTF-8:Núñez;Ana María;;;\r\n"), std::string::npos) << editada;
    EXPECT_NE(editada.find("\r\nFN;CHARSET=UTF-8:Ana María Núñez\r\n"), std::string::npos) << editada;
    EXPECT_NE(editada.find("\r\nBDAY:19610719\r\n"), std::string::npos) << "an unchanged date stays\n" << editada;
    l = LeerTarjetaSinc(editada);
    EXPECT_TRUE(l.enAlcance && MismaFicha(l.ficha, ana)) << editada;
}

TEST_F(TarjetaSinc, ARecordReadsBackAsItsNormalForm)
{
    tFicha f{};
    std::strcpy(f.Nom, "Ana\x01");   // a control character no card can carry
    std::strcpy(f.Ape, "Sur");
    f.FDia = 5;
    f.FMes = 3;
    f.FAnio = 1960;
    tFicha n = FichaNormalizada(f);
    EXPECT_STREQ(n.Nom, "Ana");
    EXPECT_FALSE(MismaFicha(n, f));
    EXPECT_TRUE(MismaFicha(FichaNormalizada(n), n));
    EXPECT_TRUE(FichaSincronizable(f));
    f.FAnio = 1850;
    EXPECT_FALSE(FichaSincronizable(f));
    f.FAnio = 2030;
    EXPECT_FALSE(FichaSincronizable(f));
}

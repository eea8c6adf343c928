// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of a date, of a record's sort key, of the shown record's position
// and of the shown person's age.
#include "calendar/textos.h"
#include "platform/cp850.h"
#include "shell/arranque.h"
#include "store/ficha.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

// Checks the texts made from dates and records, some of which depend on global state and not on
// arguments. The position text reads FichaActual and Regs, and the age text compares Fecha with
// the shown record, so each test must fill those globals before it asks for the text. Two small
// helpers write today's date and a record's date for this.
static void Hoy(int dia, int mes, int anio)
{
    Fecha.day = static_cast<unsigned char>(dia);
    Fecha.month = static_cast<unsigned char>(mes);
    Fecha.year = static_cast<unsigned>(anio);
}

// Sets only the date of the slot; the other fields keep what they held.
static void UnaFicha(int i, int dia, int mes, int anio)
{
    Ficha[i].FDia = static_cast<signed char>(dia);
    Ficha[i].FMes = static_cast<signed char>(mes);
    Ficha[i].FAnio = anio;
}

// Day and month are padded to two digits but may take more, while the year is never padded: 9, 9,
// 0 gives "09/09/0".
TEST(Fecha2Txt, DiaMesAnio)
{
    struct Caso {
        int dia, mes, anio;
        const char* texto;
    } casos[] = {
        {5, 3, 1996, "05/03/1996"}, {25, 12, 1996, "25/12/1996"},  {1, 10, 2000, "01/10/2000"},
        {9, 9, 0, "09/09/0"},       {31, 1, -1, "31/01/-1"},        {10, 10, 10, "10/10/10"},
        {127, 127, INT_MIN, "127/127/-2147483648"},
    };
    for (const Caso& c : casos)
        EXPECT_STREQ(Fecha2Txt(static_cast<char>(c.dia), static_cast<char>(c.mes), c.anio).c, c.texto);
}

// Month comes first, then day, then year, so strcmp orders by birthday and the year only breaks
// ties: 25/12/1901 sorts after 5/3/1970.
TEST(Fecha2Ord, ClaveMesDiaAnioQueOrdena)
{
    UnaFicha(0, 5, 3, 1960);
    UnaFicha(1, 25, 12, 1901);
    UnaFicha(2, 5, 3, 1970);
    EXPECT_STREQ(Fecha2Ord(0).c, "03051960");
    EXPECT_STREQ(Fecha2Ord(1).c, "12251901");
    EXPECT_STREQ(Fecha2Ord(2).c, "03051970");
    // Both texts are in use at once; if they shared one buffer, strcmp would return 0.
    EXPECT_LT(std::strcmp(Fecha2Ord(0).c, Fecha2Ord(2).c), 0);
    EXPECT_LT(std::strcmp(Fecha2Ord(2).c, Fecha2Ord(1).c), 0);
    // Any bytes of a damaged record still give a terminated text.
    UnaFicha(3, -128, -128, INT_MIN);
    EXPECT_LT(std::strlen(Fecha2Ord(3).c), sizeof(tTexto));
}

TEST(ResFicha, ActualSobreTotal)
{
    struct Caso {
        int actual, regs;
        // Both numbers are shown one higher than stored, so 8 and 9 give "009/010".
        const char* texto;
    } casos[] = {{0, 0, "001/001"}, {8, 9, "009/010"}, {98, 99, "099/100"}, {451, 451, "452/452"}};
    for (const Caso& c : casos) {
        FichaActual = c.actual;
        Regs = c.regs;
        EXPECT_STREQ(ResFicha().c, c.texto);
    }
}

// The age is the difference in years, less one while this year's birthday is still to come.
// Someone born on 29 February turns a year older on 1 March in 1997. The singular "año" serves
// every age below 2, also 0 and negative ones. For INT_MIN, 1996 + 2147483648 = 2147485644 no
// longer fits in an int.
TEST(ResEdad, EdadDeHoy)
{
    struct Caso {
        int hoyDia, hoyMes, hoyAnio, dia, mes, anio;
        const char* texto;
    } casos[] = {
        {5, 3, 1996, 5, 3, 1960, "36 años"_850},  {5, 3, 1996, 6, 3, 1960, "35 años"_850},
        {5, 3, 1996, 5, 3, 1995, "1 año"_850},    {5, 3, 1996, 6, 3, 1995, "0 año"_850},
        {5, 3, 1996, 10, 3, 1996, "-1 año"_850},  {28, 2, 1997, 29, 2, 1960, "36 años"_850},
        {1, 3, 1997, 29, 2, 1960, "37 años"_850}, {5, 3, 1996, 1, 1, 0, "1996 años"_850},
        {5, 3, 1996, 31, 12, 0, "1995 años"_850}, {5, 3, 1996, 4, 2, 1960, "36 años"_850},
        {5, 3, 1996, 5, 4, 1960, "35 años"_850},
        // Years of any damaged record: the age does not wrap around.
        {5, 3, 1996, 1, 1, INT_MIN, "2147485644 años"_850}, {5, 3, 1996, 1, 1, INT_MAX, "-2147481651 año"_850},
    };
    // Slot 0 stays the shown record, and the loop rewrites its date for each case.
    Regs = 0;
    FichaActual = 0;
    for (const Caso& c : casos) {
        Hoy(c.hoyDia, c.hoyMes, c.hoyAnio);
        UnaFicha(0, c.dia, c.mes, c.anio);
        EXPECT_STREQ(ResEdad().c, c.texto)
            << c.dia << "/" << c.mes << "/" << c.anio;
    }
}

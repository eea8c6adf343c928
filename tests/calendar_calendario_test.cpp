// SPDX-License-Identifier: GPL-3.0-or-later
// Month lengths, weekday names, the weekday within a week, month names and
// stepping months.
#include "calendar/calendario.h"
#include "platform/cp850.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

// Runs the calendar functions over tables of literal cases, many of them outside the normal range,
// where each function has a defined answer instead of failing. Month lengths give 0 for a month
// outside 1 to 12, weekday names give "ERROR", and a month name shrinks to the bare year. The
// month steppers differ from the rest: they change month and year through pointers, so their
// checks depend on the order of the calls before them.
TEST(DiasMes, LargosDeLosMeses)
{
    struct Caso {
        int mes, anio, dias;
    } casos[] = {
        {2, 1996, 29}, {2, 2000, 29}, {2, 1900, 28}, {2, 2100, 28}, {2, 1997, 28}, {2, 1600, 29},
        {2, 3000, 28}, {1, 1997, 31}, {3, 1997, 31}, {4, 1996, 30}, {4, 1997, 30}, {6, 0, 30},
        {7, 1, 31},    {8, -4, 31},   {9, 2000, 30}, {10, 1, 31},   {11, 1, 30},   {12, 1, 31},
        {2, -4, 29},   {2, INT_MIN, 29}, {2, INT_MAX, 28},
        {0, 1996, 0},  {13, 1996, 0}, {-1, 1996, 0}, {-128, 1996, 0}, {127, 1996, 0},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(DiasMes(static_cast<char>(c.mes), c.anio), c.dias) << c.mes << "/" << c.anio;
}

TEST(NombreDiaSemana, NombresYFueraDeRango)
{
    // The index counts from Sunday, so 0 is "Domingo" and 6 is the accented Saturday.
    const char* esperados[] = {"Domingo", "Lunes", "Martes", "Miercoles", "Jueves", "Viernes", "Sábado"_850};
    for (int i = 0; i < 7; i++)
        EXPECT_STREQ(NombreDiaSemana(i), esperados[i]);
    for (int i : {7, -1, INT_MIN, INT_MAX, 100})
        EXPECT_STREQ(NombreDiaSemana(i), "ERROR") << i;
    // The accent is the code page 850 byte.
    EXPECT_EQ(static_cast<unsigned char>(NombreDiaSemana(6)[1]), 0xA0);
}

// The day is counted from the Sunday that starts its week. A smaller day number belongs to the
// next month, so the length of the Sunday's month is added: day 2 after Sunday 29 December gives 2
// + 31 - 29 = 4, "Jueves". Only results 0 to 6 have a name.
TEST(DiaSemana, DiasDeLaSemanaDesdeSuDomingo)
{
    struct Caso {
        int dia, domDia, domMes, domAnio;
        const char* nombre;
    } casos[] = {
        {29, 29, 12, 1996, "Domingo"},
        {2, 29, 12, 1996, "Jueves"},        // 2 January 1997
        {1, 23, 2, 1997, "Sábado"_850},     // 1 March
        {29, 23, 2, 1997, "Sábado"_850},    // a 29 February the year has not
        {30, 23, 2, 1997, "ERROR"},         // seven days on
        {22, 23, 2, 1997, "ERROR"},         // before its Sunday: 22 + 28 - 23
        {5, 3, 3, 1996, "Martes"},
        {9, 3, 3, 1996, "Sábado"_850},
        {6, 31, 3, 1996, "Sábado"_850},
    };
    for (const Caso& c : casos)
        EXPECT_STREQ(DiaSemana(static_cast<char>(c.dia), static_cast<char>(c.domDia), static_cast<char>(c.domMes),
                               c.domAnio),
                     c.nombre)
            << c.dia << " " << c.domDia << "/" << c.domMes << "/" << c.domAnio;
}

TEST(NombreMes, MesYAnio)
{
    struct Caso {
        int mes, anio;
        const char* texto;
    } casos[] = {
        {9, 1996, "Septiembre de 1996"}, {12, 2000, "Diciembre de 2000"}, {1, 1997, "Enero de 1997"},
        {3, 1996, "Marzo de 1996"},      {2, 1, "Febrero de 1"},         {5, -44, "Mayo de -44"},
        {0, 1996, "1996"},               {13, 1996, "1996"},             {-1, 1996, "1996"},
        {9, INT_MIN, "Septiembre de -2147483648"},
    };
    for (const Caso& c : casos)
        EXPECT_STREQ(NombreMes(static_cast<char>(c.mes), c.anio).c, c.texto) << c.mes << "/" << c.anio;
}

TEST(PasarMes, AtraviesaElAnio)
{
    signed char mes = 12;
    int anio = 1996;
    PasarMesSiguiente(&mes, &anio);
    EXPECT_EQ(mes, 1);
    EXPECT_EQ(anio, 1997);
    PasarMesAnterior(&mes, &anio);
    EXPECT_EQ(mes, 12);
    EXPECT_EQ(anio, 1996);
    // Away from the year's ends only the month moves: 6, 7, 6, 5, with the year still 1996.
    mes = 6;
    PasarMesSiguiente(&mes, &anio);
    EXPECT_EQ(mes, 7);
    PasarMesAnterior(&mes, &anio);
    PasarMesAnterior(&mes, &anio);
    EXPECT_EQ(mes, 5);
    EXPECT_EQ(anio, 1996);
}

TEST(PasarMes, DesdeUnMesFueraDelCalendarioLlegaAEl)
{
    // Goes through every value a signed char can hold; starts from 1 to 12 skip both loops.
    for (int inicio = -128; inicio <= 127; inicio++) {
        signed char mes = static_cast<signed char>(inicio);
        int anio = 1996;
        int pasos = 0;
        // The limit of 300 exceeds the 256 values of the type, so a stepper that never reached the
        // calendar would fail the checks below instead of hanging the test.
        while ((mes < 1 || mes > 12) && pasos < 300) {
            PasarMesSiguiente(&mes, &anio);
            pasos++;
        }
        EXPECT_GE(mes, 1) << inicio;
        EXPECT_LE(mes, 12) << inicio;
        // Back to the same start, so that the backward steps are tested on their own; the year is
        // not checked here.
        mes = static_cast<signed char>(inicio);
        pasos = 0;
        while ((mes < 1 || mes > 12) && pasos < 300) {
            PasarMesAnterior(&mes, &anio);
            pasos++;
        }
        EXPECT_GE(mes, 1) << inicio;
        EXPECT_LE(mes, 12) << inicio;
    }
}

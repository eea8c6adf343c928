// SPDX-License-Identifier: GPL-3.0-or-later
// The reference date of the report window: ~Anterior and ~Siguiente by day,
// week and month across month, February and year ends, and the Sunday that
// starts the current week.
#include "reports/consulta.h"
#include "resources/recursos.h"

#include <gtest/gtest.h>

// Steps the report's date with no window loaded: each row writes the kind and date into the shared
// globals, calls MoverFechaFestin once and reads the same globals back. The second test needs none
// of them, since DomingoDeLaSemana takes today's date and writes its answer through pointers.
TEST(MoverFechaFestin, PorDiaSemanaYMes)
{
    // Week rows move seven days: 29/12/1996 gives day 36, less December's 31, so 5/1/1997. Going
    // back from 3/3 gives -4, plus February's length: 25 in 1996, 23 from 2/3 in 1997. Next-days
    // rows expect the date unchanged.
    struct Caso {
        int tipo;
        bool siguiente;
        int dia, mes, anio;           // from
        int aDia, aMes, aAnio;        // to
    } casos[] = {
        {IDM_FESTIN_DIA, true, 31, 12, 1996, 1, 1, 1997},
        {IDM_FESTIN_DIA, false, 1, 3, 1996, 29, 2, 1996},
        {IDM_FESTIN_DIA, false, 1, 3, 1997, 28, 2, 1997},
        {IDM_FESTIN_DIA, false, 1, 1, 1997, 31, 12, 1996},
        {IDM_FESTIN_DIA, true, 28, 2, 1996, 29, 2, 1996},
        {IDM_FESTIN_DIA, true, 29, 2, 1996, 1, 3, 1996},
        {IDM_FESTIN_DIA, true, 28, 2, 1997, 1, 3, 1997},
        {IDM_FESTIN_DIA, true, 30, 4, 1996, 1, 5, 1996},
        {IDM_FESTIN_DIA, false, 15, 6, 1996, 14, 6, 1996},
        {IDM_FESTIN_SEMANA, true, 29, 12, 1996, 5, 1, 1997},
        {IDM_FESTIN_SEMANA, false, 5, 1, 1997, 29, 12, 1996},
        {IDM_FESTIN_SEMANA, false, 3, 3, 1996, 25, 2, 1996},
        {IDM_FESTIN_SEMANA, false, 2, 3, 1997, 23, 2, 1997},
        {IDM_FESTIN_SEMANA, true, 25, 2, 1996, 3, 3, 1996},
        {IDM_FESTIN_SEMANA, true, 23, 2, 1997, 2, 3, 1997},
        {IDM_FESTIN_SEMANA, true, 3, 3, 1996, 10, 3, 1996},
        {IDM_FESTIN_MES, false, 1, 1, 1997, 1, 12, 1996},
        {IDM_FESTIN_MES, true, 1, 12, 1996, 1, 1, 1997},
        {IDM_FESTIN_MES, true, 1, 2, 1996, 1, 3, 1996},
        {IDM_FESTIN_PROX, true, 5, 3, 1996, 5, 3, 1996},
        {IDM_FESTIN_PROX, false, 5, 3, 1996, 5, 3, 1996},
    };
    for (const Caso& c : casos) {
        // The call changes the date in place, so every row sets all four globals again and depends
        // on no earlier row.
        FestinParam = c.tipo;
        DiaFestinDlg = static_cast<signed char>(c.dia);
        MesFestinDlg = static_cast<signed char>(c.mes);
        AnioFestinDlg = c.anio;
        MoverFechaFestin(c.siguiente);
        EXPECT_EQ(DiaFestinDlg, c.aDia) << c.tipo << " from " << c.dia << "/" << c.mes << "/" << c.anio;
        EXPECT_EQ(MesFestinDlg, c.aMes) << c.tipo << " from " << c.dia << "/" << c.mes << "/" << c.anio;
        EXPECT_EQ(AnioFestinDlg, c.aAnio) << c.tipo << " from " << c.dia << "/" << c.mes << "/" << c.anio;
        // A step moves the date only; the report kind must survive it.
        EXPECT_EQ(FestinParam, c.tipo);
    }
}

TEST(DomingoDeLaSemana, ElDomingoEnOAntesDeHoy)
{
    struct Caso {
        // The fourth value is the weekday, 0 for Sunday to 6 for Saturday, and must agree with the
        // date. The expected Sunday is that many days back: 2/1/1997 with 4 gives -2, plus 31, so
        // 29/12/1996.
        dosdate_t hoy;
        int dia, mes, anio;
    } casos[] = {
        {{2, 1, 1997, 4}, 29, 12, 1996},   // Thursday
        {{2, 1, 1996, 2}, 31, 12, 1995},   // Tuesday
        {{3, 3, 1996, 0}, 3, 3, 1996},     // a Sunday gives itself
        {{5, 3, 1996, 2}, 3, 3, 1996},
        {{9, 3, 1996, 6}, 3, 3, 1996},     // Saturday
        {{1, 3, 1996, 5}, 25, 2, 1996},    // across a leap February
        {{1, 3, 1997, 6}, 23, 2, 1997},
    };
    for (const Caso& c : casos) {
        // Zero is no valid day or month, so an output left unwritten fails its row.
        signed char dia = 0, mes = 0;
        int anio = 0;
        DomingoDeLaSemana(&c.hoy, &dia, &mes, &anio);
        // The casts make day and month print as numbers, not characters.
        EXPECT_EQ(dia, c.dia) << int(c.hoy.day) << "/" << int(c.hoy.month) << "/" << c.hoy.year;
        EXPECT_EQ(mes, c.mes) << int(c.hoy.day) << "/" << int(c.hoy.month) << "/" << c.hoy.year;
        EXPECT_EQ(anio, c.anio) << int(c.hoy.day) << "/" << int(c.hoy.month) << "/" << c.hoy.year;
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The four report queries on a loaded report window: title, lines in order,
// the count, and the table, the cursor and the reference date left as found.
#include "calendar/calendario.h"
#include "platform/auto/pmauto.h"
#include "platform/cp850.h"
#include "reports/consulta.h"
#include "resources/recursos.h"
#include "shell/arranque.h"
#include "shell/ventana.h"
#include "store/ficha.h"
#include "tests/apoyo_ventanas.h"
#include "tests/reports_prueba.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Runs the report queries over arrays of cases and compares what the report window shows with
// lines written out by hand. Correr does the work for one case: it fixes today, fills the table,
// sets the reference date, runs ConsultarFestin and checks the results and the globals. The table,
// the cursor and the dates are globals shared by the tests, so they are set anew before each
// query. The last test leaves the window out and compares CalcularFinal and SiguienteEnRango with
// a plain day-by-day walk.
struct Dia {
    int dia, mes, anio;
};

// One query and its whole expected outcome. Today and the reference date are separate because the
// wording depends on both: with today 5/3/1996, a March report for 1996 says "cumplió" of the 4th,
// while one for 1997 says "festin" of the same day.
struct Caso {
    const char* nombre;
    int tipo;          // the report kind, as FestinParam
    Dia hoy;
    Dia referencia;
    int prox;          // days of a next-days report
    // In table order, which matters: the day and month reports stop at the first later month, and
    // some cases put a matching record behind it.
    std::vector<FichaPrueba> fichas;
    std::string titulo;
    std::vector<std::string> lineas;
};

class Consultas : public VentanaDeReporte {
protected:
    // The screen is fixed before the base set-up runs.
    void SetUp() override
    {
        PmAutoFijarPantalla(1024, 768);
        VentanaDeReporte::SetUp();
    }
    // Looked at after the base tear-down, so a window that turns up during it counts too.
    void TearDown() override
    {
        VentanaDeReporte::TearDown();
        EXPECT_TRUE(PmAutoInesperadas().empty());
    }

    // Runs a case and checks everything the query promises.
    void Correr(const Caso& c)
    {
        SCOPED_TRACE(c.nombre);
        OsFijarHoy(c.hoy.dia, c.hoy.mes, c.hoy.anio);
        // Copies the day just fixed into the global Fecha, so it has to follow OsFijarHoy.
        OsHoy(&Fecha);
        LlenarTabla(c.fichas);
        tFicha antes[MAXFICHAS];
        // The whole array is copied, slots past Regs included, so a stray write beyond the last
        // record shows as well.
        std::memcpy(antes, Ficha, sizeof Ficha);
        // Regs is the index of the last record, -1 for an empty table. The cursor starts in the
        // middle, so a query that left it at either end would be noticed: 7 records give Regs 6
        // and cursor 3. An empty table gives -1.
        FichaActual = Regs >= 0 ? Regs / 2 : -1;
        int actual = FichaActual;
        Referencia(c.tipo, c.referencia.dia, c.referencia.mes, c.referencia.anio);

        int n = ConsultarFestin(c.prox);

        EXPECT_EQ(PmAutoTitulo(hwndFestinDlg), c.titulo);
        EXPECT_EQ(Lineas(), c.lineas);
        EXPECT_EQ(n, static_cast<int>(c.lineas.size()));
        EXPECT_EQ(FichaActual, actual);
        // Not set by this method: after the query FichaAnt must hold the cursor that was current
        // before it.
        EXPECT_EQ(FichaAnt, actual);
        EXPECT_EQ(std::memcmp(antes, Ficha, sizeof Ficha), 0);
        EXPECT_EQ(FestinParam, c.tipo);
        // The queries work from this date to a final one, and must not move the starting date
        // along the way.
        EXPECT_EQ(DiaFestinDlg, c.referencia.dia);
        EXPECT_EQ(MesFestinDlg, c.referencia.mes);
        EXPECT_EQ(AnioFestinDlg, c.referencia.anio);
    }
};

// Same day, three birth years, oldest first. The day report lists them from the last record back,
// so Sol comes before Luis and Ana.
const std::vector<FichaPrueba> TresDel5DeMarzo = {
    {"Ana", "Sur", 5, 3, 1960}, {"Luis", "Norte", 5, 3, 1995}, {"Sol", "Este", 5, 3, 1996}};

// The age is the reference year less the birth year: for 1995 Ana has 35, Luis 0, and Sol, born in
// 1996, is left out. With empty names the space between them goes, but the one before the verb
// stays, hence the line that starts with a blank. A birthday of 29 February is not listed on
// 28/2/1997. In the last case Eva's April record ends the search before Luis, though his date
// matches.
const Caso CasosDia[] = {
    {"tabla vacía", IDM_FESTIN_DIA, {5, 3, 1996}, {5, 3, 1996}, 0, {}, "Zevizovozi del Día 05/03/1996", {}},
    {"hoy", IDM_FESTIN_DIA, {5, 3, 1996}, {5, 3, 1996}, 0, TresDel5DeMarzo, "Zevizovozi del Día 05/03/1996",
     {"Sol Este nació hoy", "Luis Norte festin 1 año", "Ana Sur festin 36 años"}},
    {"un año después", IDM_FESTIN_DIA, {5, 3, 1996}, {5, 3, 1997}, 0, TresDel5DeMarzo,
     "Zevizovozi del Día 05/03/1997", {"Sol Este festin 1 año", "Luis Norte festin 2 años", "Ana Sur festin 37 años"}},
    {"un año antes", IDM_FESTIN_DIA, {5, 3, 1996}, {5, 3, 1995}, 0, TresDel5DeMarzo,
     "Zevizovozi del Día 05/03/1995", {"Luis Norte festin 0 año", "Ana Sur festin 35 años"}},
    {"nació el día de referencia de este año", IDM_FESTIN_DIA, {5, 3, 1996}, {10, 3, 1996}, 0,
     {{"Ana", "Sur", 5, 3, 1960}, {"Paz", "Centro", 10, 3, 1995}, {"Sol", "Este", 10, 3, 1996}},
     "Zevizovozi del Día 10/03/1996", {"Sol Este nació hoy", "Paz Centro festin 1 año"}},
    {"nombres vacíos", IDM_FESTIN_DIA, {5, 3, 1996}, {5, 3, 1996}, 0,
     {{"", "Sur", 5, 3, 1960}, {"Ana", "", 5, 3, 1961}, {"", "", 5, 3, 1962}}, "Zevizovozi del Día 05/03/1996",
     {" festin 34 años", "Ana festin 35 años", "Sur festin 36 años"}},
    {"29 de febrero en año bisiesto", IDM_FESTIN_DIA, {5, 3, 1996}, {29, 2, 1996}, 0,
     {{"Bea", "Paz", 28, 2, 1960}, {"Ana", "Sur", 29, 2, 1960}, {"Eva", "Oeste", 1, 3, 1960}},
     "Zevizovozi del Día 29/02/1996", {"Ana Sur festin 36 años"}},
    {"29 de febrero en año sin él", IDM_FESTIN_DIA, {5, 3, 1996}, {28, 2, 1997}, 0,
     {{"Bea", "Paz", 28, 2, 1960}, {"Ana", "Sur", 29, 2, 1960}, {"Eva", "Oeste", 1, 3, 1960}},
     "Zevizovozi del Día 28/02/1997", {"Bea Paz festin 37 años"}},
    {"termina en el primer mes posterior", IDM_FESTIN_DIA, {5, 3, 1996}, {5, 3, 1996}, 0,
     {{"Bea", "Paz", 4, 3, 1960}, {"Ana", "Sur", 5, 3, 1960}, {"Eva", "Oeste", 4, 4, 1970},
      {"Luis", "Norte", 5, 3, 1980}},
     "Zevizovozi del Día 05/03/1996", {"Ana Sur festin 36 años"}},
};

// Seen from 5/3/1996, these give one birthday gone by, one today, one birth in the current year
// and one birthday still to come.
const std::vector<FichaPrueba> CuatroDeMarzo = {{"Ana", "Sur", 4, 3, 1960},
                                                 {"Luis", "Norte", 5, 3, 1995},
                                                 {"Sol", "Este", 20, 3, 1996},
                                                 {"Eva", "Oeste", 31, 3, 1970}};

// Lines come in table order here. For 1995 Sol is not yet born and is left out, while Luis, born
// that year, reads "nació". Unlike the day report, the month's lists 29 February in 1997, with its
// day as stored. September has no records and is there for the length of its title.
const Caso CasosMes[] = {
    {"tabla vacía", IDM_FESTIN_MES, {5, 3, 1996}, {1, 3, 1996}, 0, {}, "Zevizovozi del Mes de Marzo de 1996", {}},
    {"este mes", IDM_FESTIN_MES, {5, 3, 1996}, {1, 3, 1996}, 0, CuatroDeMarzo, "Zevizovozi del Mes de Marzo de 1996",
     {"Ana Sur cumplió 36 años el día 4", "Luis Norte festin 1 año hoy", "Sol Este nació el día 20",
      "Eva Oeste festin 26 años el día 31"}},
    {"un año después", IDM_FESTIN_MES, {5, 3, 1996}, {1, 3, 1997}, 0, CuatroDeMarzo,
     "Zevizovozi del Mes de Marzo de 1997",
     {"Ana Sur festin 37 años el día 4", "Luis Norte festin 2 años el día 5", "Sol Este festin 1 año el día 20",
      "Eva Oeste festin 27 años el día 31"}},
    {"un año antes", IDM_FESTIN_MES, {5, 3, 1996}, {1, 3, 1995}, 0, CuatroDeMarzo,
     "Zevizovozi del Mes de Marzo de 1995",
     {"Ana Sur cumplió 35 años el día 4", "Luis Norte nació el día 5", "Eva Oeste cumplió 25 años el día 31"}},
    {"febrero sin 29", IDM_FESTIN_MES, {5, 3, 1996}, {1, 2, 1997}, 0,
     {{"Bea", "Paz", 28, 1, 1960}, {"Ana", "Sur", 29, 2, 1960}, {"Eva", "Oeste", 1, 3, 1960}},
     "Zevizovozi del Mes de Febrero de 1997", {"Ana Sur festin 37 años el día 29"}},
    {"el nombre de mes más largo", IDM_FESTIN_MES, {5, 3, 1996}, {1, 9, 1996}, 0, CuatroDeMarzo,
     "Zevizovozi del Mes de Septiembre de 1996", {}},
    {"termina en el primer mes posterior", IDM_FESTIN_MES, {5, 3, 1996}, {1, 3, 1996}, 0,
     {{"Ana", "Sur", 4, 3, 1960}, {"Eva", "Oeste", 1, 4, 1970}, {"Luis", "Norte", 10, 3, 1980}},
     "Zevizovozi del Mes de Marzo de 1996", {"Ana Sur cumplió 36 años el día 4"}},
};

// The reference date is the Sunday that opens the week, and the final date is six days later. Ages
// follow the year in which the day falls: in the week of 29/12/1996, Eva's 2 January counts to
// 1997, giving 27, and Ana's 30 December to 1996, giving 36. January comes first because the lines
// keep table order. In a common year 29 February needs both 28 February and 1 March in the week:
// so it is in 1997, but in 1998 the two fall in different weeks and neither lists it.
const Caso CasosSemana[] = {
    {"tabla vacía", IDM_FESTIN_SEMANA, {5, 3, 1996}, {3, 3, 1996}, 0, {},
     "Zevizovozi de la Semana del 03/03/1996 al 09/03/1996", {}},
    {"dentro de un mes", IDM_FESTIN_SEMANA, {5, 3, 1996}, {3, 3, 1996}, 0,
     {{"Bea", "Paz", 2, 3, 1960}, {"Ana", "Sur", 4, 3, 1960}, {"Sol", "Este", 4, 3, 1996},
      {"Luis", "Norte", 5, 3, 1995}, {"Eva", "Oeste", 8, 3, 1970}, {"Paz", "Centro", 10, 3, 1970}},
     "Zevizovozi de la Semana del 03/03/1996 al 09/03/1996",
     {"Ana Sur cumplió 36 años el Lunes 04/03/1996", "Sol Este nació el Lunes 04/03/1996",
      "Luis Norte festin 1 año hoy", "Eva Oeste festin 26 años el Viernes 08/03/1996"}},
    {"entre marzo y abril", IDM_FESTIN_SEMANA, {2, 4, 1996}, {31, 3, 1996}, 0,
     {{"Ana", "Sur", 31, 3, 1960}, {"Luis", "Norte", 2, 4, 1990}, {"Eva", "Oeste", 5, 4, 1980},
      {"Sol", "Este", 7, 4, 1980}},
     "Zevizovozi de la Semana del 31/03/1996 al 06/04/1996",
     {"Ana Sur cumplió 36 años el Domingo 31/03/1996", "Luis Norte festin 6 años hoy",
      "Eva Oeste festin 16 años el Viernes 05/04/1996"}},
    {"entre dos años", IDM_FESTIN_SEMANA, {31, 12, 1996}, {29, 12, 1996}, 0,
     {{"Sol", "Este", 1, 1, 1997}, {"Eva", "Oeste", 2, 1, 1970}, {"Paz", "Centro", 2, 1, 1998},
      {"Luis", "Norte", 3, 1, 1996}, {"Bea", "Paz", 5, 1, 1990}, {"Ana", "Sur", 30, 12, 1960}},
     "Zevizovozi de la Semana del 29/12/1996 al 04/01/1997",
     {"Sol Este nació el Miercoles 01/01/1997", "Eva Oeste festin 27 años el Jueves 02/01/1997",
      "Luis Norte festin 1 año el Viernes 03/01/1997", "Ana Sur cumplió 36 años el Lunes 30/12/1996"}},
    {"29 de febrero en año sin él", IDM_FESTIN_SEMANA, {24, 2, 1997}, {23, 2, 1997}, 0,
     {{"Ana", "Sur", 29, 2, 1960}}, "Zevizovozi de la Semana del 23/02/1997 al 01/03/1997",
     {"Ana Sur festin 37 años el Sábado 29/02/1997"}},
    {"1998: semana de febrero", IDM_FESTIN_SEMANA, {24, 2, 1997}, {22, 2, 1998}, 0, {{"Ana", "Sur", 29, 2, 1960}},
     "Zevizovozi de la Semana del 22/02/1998 al 28/02/1998", {}},
    {"1998: semana de marzo", IDM_FESTIN_SEMANA, {24, 2, 1997}, {1, 3, 1998}, 0, {{"Ana", "Sur", 29, 2, 1960}},
     "Zevizovozi de la Semana del 01/03/1998 al 07/03/1998", {}},
};

// Both ends count: 20/11/1996 plus 60 days is 19/1/1997, so a birthday on 20 January is just
// outside. The 180-day cases end on 29/6/1996 and 28/2/1997, the first crossing a leap February
// and the second stopping short of 1 March, which leaves out Eva's 29 February. Keep the September
// case last, because DeLosProximosDias checks the final date it leaves behind.
const Caso CasosProx[] = {
    {"tabla vacía", IDM_FESTIN_PROX, {5, 3, 1996}, {5, 3, 1996}, 30, {},
     "Zevizovozi entre los días 05/03/1996 y 04/04/1996", {}},
    {"entre dos años", IDM_FESTIN_PROX, {20, 11, 1996}, {20, 11, 1996}, 60,
     {{"Eva", "Oeste", 10, 1, 1970}, {"Bea", "Paz", 10, 1, 1998}, {"Juan", "Gris", 20, 1, 1960},
      {"Luis", "Norte", 20, 11, 1990}, {"Paz", "Centro", 20, 11, 1996}, {"Ana", "Sur", 21, 11, 1960},
      {"Sol", "Este", 5, 12, 1960}},
     "Zevizovozi entre los días 20/11/1996 y 19/01/1997",
     {"Eva Oeste festin 27 años dentro de 51 días", "Luis Norte festin 6 años hoy", "Paz Centro nació hoy",
      "Ana Sur festin 36 años mañana", "Sol Este festin 36 años dentro de 15 días"}},
    {"hasta el 29 de febrero", IDM_FESTIN_PROX, {28, 2, 1996}, {28, 2, 1996}, 1,
     {{"Ana", "Sur", 29, 2, 1960}, {"Eva", "Oeste", 1, 3, 1960}}, "Zevizovozi entre los días 28/02/1996 y 29/02/1996",
     {"Ana Sur festin 36 años mañana"}},
    {"29 de febrero en año sin él", IDM_FESTIN_PROX, {28, 2, 1997}, {28, 2, 1997}, 1,
     {{"Ana", "Sur", 29, 2, 1960}, {"Eva", "Oeste", 1, 3, 1960}, {"Sol", "Este", 2, 3, 1960}},
     "Zevizovozi entre los días 28/02/1997 y 01/03/1997",
     {"Ana Sur festin 37 años mañana", "Eva Oeste festin 37 años mañana"}},
    {"180 días desde enero", IDM_FESTIN_PROX, {1, 1, 1996}, {1, 1, 1996}, 180,
     {{"Ana", "Sur", 29, 6, 1960}, {"Eva", "Oeste", 30, 6, 1960}},
     "Zevizovozi entre los días 01/01/1996 y 29/06/1996", {"Ana Sur festin 36 años dentro de 180 días"}},
    {"180 días desde septiembre", IDM_FESTIN_PROX, {1, 9, 1996}, {1, 9, 1996}, 180,
     {{"Ana", "Sur", 28, 2, 1960}, {"Eva", "Oeste", 29, 2, 1960}, {"Sol", "Este", 2, 9, 1996}},
     "Zevizovozi entre los días 01/09/1996 y 28/02/1997",
     {"Ana Sur festin 37 años dentro de 180 días", "Sol Este festin 0 año mañana"}},
};

} // namespace

TEST_F(Consultas, DelDia)
{
    for (const Caso& c : CasosDia)
        Correr(c);
}

TEST_F(Consultas, DelMes)
{
    for (const Caso& c : CasosMes)
        Correr(c);
}

TEST_F(Consultas, DeLaSemana)
{
    for (const Caso& c : CasosSemana)
        Correr(c);
}

TEST_F(Consultas, DeLaSemanaFijaElUltimoDia)
{
    // Cases are picked by position: 3 crosses the year's end and 2 the end of March. A case
    // inserted before them would shift both.
    Correr(CasosSemana[3]);
    EXPECT_EQ(DiaFinal, 4);
    EXPECT_EQ(MesFinal, 1);
    EXPECT_EQ(AnioFinal, 1997);
    // Run after a week that ended in 1997, so a final month or year left over from it would show.
    Correr(CasosSemana[2]);
    EXPECT_EQ(DiaFinal, 6);
    EXPECT_EQ(MesFinal, 4);
    EXPECT_EQ(AnioFinal, 1996);
}

TEST_F(Consultas, DeLosProximosDias)
{
    for (const Caso& c : CasosProx)
        Correr(c);
    // Left by the last entry of CasosProx: 1/9/1996 plus 180 days.
    EXPECT_EQ(DiaFinal, 28);
    EXPECT_EQ(MesFinal, 2);
    EXPECT_EQ(AnioFinal, 1997);
}

// A second run on the same window replaces the list instead of adding to it.
TEST_F(Consultas, OtraConsultaReemplazaLaLista)
{
    // Four lines first, then two from the day report. If the list were not emptied, the second run
    // would find six.
    Correr(CasosMes[1]);
    Correr(CasosDia[3]);
}

// The range walk of the week and next-days reports: from every day of a leap
// and a common year, over ranges that stay in a month, cross months and cross
// the year's end, it stops at exactly the records whose birthday is one of
// the days walked from the reference date to the final date (29 February, in
// a common year, when both 28 February and 1 March are), and at none whose
// month is outside the calendar. Days outside it are in the damaged records'
// tests.
TEST(RangoDeFechas, SoloLosCumpleanosDelRango)
{
    // Pairs of month and day. Each month is outside 1 to 12, at the ends of a signed byte as well
    // as next to the valid range.
    const std::pair<int, int> fuera[] = {{0, 5}, {13, 1}, {-1, 3}, {-128, -128}, {127, 127}, {0, 0}};
    // Empties the table; each ++Regs below then makes room for a record and leaves Regs on the
    // last one.
    Regs = -1;
    // 31 days for each month, 372 records in calendar order, including dates no year has, such as
    // 31 April.
    for (int mes = 1; mes <= 12; mes++)
        for (int dia = 1; dia <= 31; dia++)
            PonerFicha(++Regs, "A", "B", dia, mes, 1960);
    for (auto [mes, dia] : fuera)
        PonerFicha(++Regs, "A", "B", dia, mes, 1960);
    for (int anio : {1996, 1997})
        for (signed char mes = 1; mes <= 12; mes++)
            for (int dia = 1; dia <= DiasMes(mes, anio); dia++)
                for (int dias : {1, 6, 30, 180}) {
                    DiaFestinDlg = static_cast<signed char>(dia);
                    MesFestinDlg = mes;
                    AnioFestinDlg = anio;
                    // Works out the final date from the three globals set above, so it must come
                    // before SiguienteEnRango, which is given no range of its own.
                    CalcularFinal(dias);
                    // Indexed by month and day as they are, from 1, so row and column 0 go unused.
                    bool visto[13][32] = {};
                    int d = dia, m = mes, a = anio;
                    // Runs dias + 1 times, since both ends belong to the range: 29/12/1996 with 6
                    // marks three days of December and 1 to 4 January.
                    for (int paso = 0; paso <= dias; paso++) {
                        visto[m][d] = true;
                        // The month's length is asked with the walk's own year, so a range from
                        // late 1996 meets a February of 28 days in 1997.
                        if (++d > DiasMes(static_cast<signed char>(m), a)) {
                            d = 1;
                            if (++m > 12) {
                                m = 1;
                                a++;
                            }
                        }
                    }
                    // For a common year: 28/2/1997 plus 1 day marks both neighbours and so 29
                    // February too, while 22/2/1997 plus 6 ends on the 28th and does not. In a
                    // leap year a walk over both has already marked the 29th.
                    visto[2][29] = visto[2][29] || (visto[2][28] && visto[3][1]);
                    std::vector<int> esperados, hallados;
                    // CumplePosible has to come first in the condition: a month of 13 or -128
                    // would index outside visto.
                    for (int i = 0; i <= Regs; i++)
                        if (CumplePosible(&Ficha[i]) && visto[Ficha[i].FMes][Ficha[i].FDia])
                            esperados.push_back(i);
                    // SiguienteEnRango looks from the given index on, and a result past Regs ends
                    // the loop. Going on from i + 1 keeps it from finding the same record again.
                    for (int i = SiguienteEnRango(0); i <= Regs; i = SiguienteEnRango(i + 1)) {
                        // Checked before the filter below, which could otherwise hide a record
                        // returned with a month outside the calendar.
                        ASSERT_TRUE(Ficha[i].FMes >= 1 && Ficha[i].FMes <= 12) << i;
                        if (CumplePosible(&Ficha[i]))
                            hallados.push_back(i);
                    }
                    // Comparing the index lists catches a record missed, found twice or out of
                    // order. The month is a signed char and is cast so that it prints as a number.
                    ASSERT_EQ(hallados, esperados) << dia << "/" << int(mes) << "/" << anio << " + " << dias;
                }
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Records of a damaged or foreign data file: days and months of any byte
// value, years at the ends of int, names without their NUL. No query hangs or
// reads past a record; the month's and the next days' reports list a day
// outside the calendar as it is, in a month of the calendar, and the day's
// and the week's list no such date.
#include "platform/auto/pmauto.h"
#include "reports/consulta.h"
#include "resources/recursos.h"
#include "shell/arranque.h"
#include "shell/ventana.h"
#include "store/ficha.h"
#include "tests/apoyo_datos.h"
#include "tests/reports_prueba.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Valid records among damaged ones; the day and month reports stop at the
// first later month, so the months above 12 stand last.
void TablaDanada()
{
    int i = 0;
    PonerFicha(i++, "Mal", "Diez", -128, 1, 1960);
    PonerFicha(i++, "Mal", "Uno", 5, -1, 1960);
    PonerFicha(i++, "Mal", "Dos", -128, -128, 1960);
    PonerFicha(i++, "Mal", "Siete", 30, 2, 1960);
    PonerFicha(i++, "Ana", "Sur", 5, 3, 1960);
    PonerFicha(i++, "Mal", "Tres", 0, 3, 1960);
    PonerFicha(i++, "Mal", "Cuatro", 32, 3, 1960);
    PonerFicha(i++, "Mal", "Cinco", 127, 3, 1960);
    PonerFicha(i++, "Mal", "Seis", -1, 3, INT_MIN);
    PonerFicha(i++, "Eva", "Oeste", 30, 3, INT_MIN);
    PonerFicha(i++, "Paz", "Centro", 31, 3, INT_MAX);
    PonerFicha(i, "", "", 31, 3, 1960);
    std::memset(Ficha[i].Nom, 'A', sizeof Ficha[i].Nom);   // 33 bytes, no NUL
    std::memset(Ficha[i].Ape, 'B', sizeof Ficha[i].Ape);
    i++;
    PonerFicha(i++, "Mal", "Ocho", 5, 13, 1960);
    PonerFicha(i++, "Mal", "Nueve", 5, 127, 1960);
    Regs = i - 1;
}

const std::string AB = std::string(32, 'A') + " " + std::string(32, 'B');

struct Caso {
    const char* nombre;
    int tipo;
    int hoyDia, hoyMes, hoyAnio;
    int dia, mes, anio;
    int prox;
    std::vector<std::string> lineas;
};

// clang-format off
const Caso Casos[] = {
    {"día", IDM_FESTIN_DIA, 5, 3, 1996, 5, 3, 1996, 0, {"Ana Sur festin 36 años"}},
    {"día, año extremo", IDM_FESTIN_DIA, 5, 3, 1996, 30, 3, 1996, 0, {"Eva Oeste festin 2147485644 años"}},
    {"día, nombres sin fin", IDM_FESTIN_DIA, 5, 3, 1996, 31, 3, 1996, 0, {AB + " festin 36 años"}},
    {"día 0 de marzo", IDM_FESTIN_DIA, 5, 3, 1996, 1, 3, 1996, 0, {}},
    {"mes", IDM_FESTIN_MES, 5, 3, 1996, 1, 3, 1996, 0,
     {"Ana Sur festin 36 años hoy", "Mal Tres cumplió 36 años el día 0", "Mal Cuatro festin 36 años el día 32",
      "Mal Cinco festin 36 años el día 127", "Mal Seis cumplió 2147485644 años el día -1",
      "Eva Oeste festin 2147485644 años el día 30", AB + " festin 36 años el día 31"}},
    {"mes, 30 de febrero", IDM_FESTIN_MES, 5, 3, 1996, 1, 2, 1996, 0, {"Mal Siete cumplió 36 años el día 30"}},
    {"mes, día -128", IDM_FESTIN_MES, 5, 3, 1996, 1, 1, 1996, 0, {"Mal Diez cumplió 36 años el día -128"}},
    {"semana", IDM_FESTIN_SEMANA, 5, 3, 1996, 3, 3, 1996, 0, {"Ana Sur festin 36 años hoy"}},
    {"semana entre meses", IDM_FESTIN_SEMANA, 5, 3, 1996, 31, 3, 1996, 0,
     {AB + " festin 36 años el Domingo 31/03/1996"}},
    {"semana entre años", IDM_FESTIN_SEMANA, 5, 3, 1996, 29, 12, 1996, 0, {}},
    {"próximos días", IDM_FESTIN_PROX, 5, 3, 1996, 5, 3, 1996, 30,
     {"Ana Sur festin 36 años hoy", "Mal Cuatro festin 36 años dentro de 27 días",
      "Mal Cinco festin 36 años dentro de 122 días", "Eva Oeste festin 2147485644 años dentro de 25 días",
      AB + " festin 36 años dentro de 26 días"}},
    {"próximos días entre años", IDM_FESTIN_PROX, 20, 11, 1996, 20, 11, 1996, 60,
     {"Mal Diez festin 37 años dentro de -87 días"}},
};
// clang-format on

class Danadas : public VentanaDeReporte {};

} // namespace

TEST_F(Danadas, CadaConsultaListaSoloLasFechasDelCalendario)
{
    TablaDanada();
    for (const Caso& c : Casos) {
        SCOPED_TRACE(c.nombre);
        OsFijarHoy(c.hoyDia, c.hoyMes, c.hoyAnio);
        OsHoy(&Fecha);
        Referencia(c.tipo, c.dia, c.mes, c.anio);
        EXPECT_EQ(ConsultarFestin(c.prox), static_cast<int>(c.lineas.size()));
        EXPECT_EQ(Lineas(), c.lineas);
    }
}

// Every day and month byte pair, 452 records a table: the records whose month
// is outside the calendar are named "Mal" and are never listed; those whose
// day alone is outside it, "Dia", only by the month's and the next days'
// reports, which do list some.
TEST_F(Danadas, CadaParDeBytesSeListaDondeCorresponde)
{
    struct Consulta {
        int tipo, dia, mes, anio, prox;
    } consultas[] = {
        {IDM_FESTIN_DIA, 5, 3, 1996, 0},       {IDM_FESTIN_DIA, 31, 12, 1996, 0},
        {IDM_FESTIN_MES, 1, 2, 1997, 0},       {IDM_FESTIN_MES, 1, 12, 1996, 0},
        {IDM_FESTIN_SEMANA, 29, 12, 1996, 0},  {IDM_FESTIN_SEMANA, 23, 2, 1997, 0},
        {IDM_FESTIN_PROX, 20, 11, 1996, 180},  {IDM_FESTIN_PROX, 5, 3, 1996, 180},
    };
    static const int Dias[13] = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    OsFijarHoy(20, 11, 1996);
    OsHoy(&Fecha);
    int par = 0;
    int bien = 0, danadas = 0;
    while (par < 256 * 256) {
        int n = 0;
        for (; n < MAXFICHAS && par < 256 * 256; n++, par++) {
            int dia = static_cast<signed char>(par & 0xFF), mes = static_cast<signed char>(par >> 8);
            bool mesValido = mes >= 1 && mes <= 12;
            bool valida = mesValido && dia >= 1 && dia <= Dias[mes];
            PonerFicha(n, valida ? "Bien" : mesValido ? "Dia" : "Mal", "", dia, mes, 1960);
        }
        Regs = n - 1;
        for (const Consulta& c : consultas) {
            Referencia(c.tipo, c.dia, c.mes, c.anio);
            int lineas = ConsultarFestin(c.prox);
            std::vector<std::string> items = Lineas();
            ASSERT_EQ(lineas, static_cast<int>(items.size()));
            bool conDanadas = c.tipo == IDM_FESTIN_MES || c.tipo == IDM_FESTIN_PROX;
            for (const std::string& l : items) {
                if (l.rfind("Bien ", 0) == 0) {
                    bien++;
                } else {
                    ASSERT_TRUE(conDanadas && l.rfind("Dia ", 0) == 0) << c.tipo << ": " << l;
                    danadas++;
                }
            }
        }
    }
    EXPECT_GT(bien, 0);
    EXPECT_GT(danadas, 0);
}

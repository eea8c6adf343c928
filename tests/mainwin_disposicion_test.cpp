// SPDX-License-Identifier: GPL-3.0-or-later
// The places of the main window's controls, worked out from the client's
// size, the labels' size and the screen height.
#include "mainwin/principal.h"

#include <gtest/gtest.h>

namespace {

// One row per control, with the place expected on a tall and on a low screen. The same table
// serves both heights, so a change to the layout has to be entered in both columns.
struct Esperado {
    const char* control;
    // A pointer to the member of tDisposicion, so that one loop can read every control's place out
    // of a result with r.*e.lugar.
    tLugar tDisposicion::*lugar;
    tLugar alto;    // screen taller than 700
    tLugar bajo;    // screen of 700 or less
};

// A client of 505 x 210, labels 16 high, "Nacimiento:" 70 wide: L = 91, E = 8, S = 23.
const Esperado Ejemplo[] = {
    {"Editar", &tDisposicion::Editar, {8, 10, 91, 25, true}, {8, 10, 91, 25, true}},
    {"Nueva", &tDisposicion::Nueva, {107, 10, 91, 25, true}, {107, 10, 91, 25, true}},
    {"Borrar", &tDisposicion::Borrar, {206, 10, 91, 25, true}, {206, 10, 91, 25, true}},
    {"Anterior", &tDisposicion::Anterior, {305, 10, 91, 25, true}, {305, 10, 91, 25, true}},
    {"Siguiente", &tDisposicion::Siguiente, {404, 10, 91, 25, true}, {404, 10, 91, 25, true}},
    {"Resumen box", &tDisposicion::ContTotal, {8, 50, 190, 150, true}, {8, 50, 190, 150, true}},
    {"Ficha box", &tDisposicion::ContFicha, {206, 50, 289, 150, true}, {206, 50, 289, 150, true}},
    {"Nombres:", &tDisposicion::NombreS, {214, 151, 0, 0, false}, {214, 151, 0, 0, false}},
    {"Apellidos:", &tDisposicion::ApellidoS, {214, 112, 0, 0, false}, {214, 112, 0, 0, false}},
    {"Nacimiento:", &tDisposicion::FechaS, {214, 73, 0, 0, false}, {214, 73, 0, 0, false}},
    {"given names", &tDisposicion::Nombre, {292, 152, 193, 20, true}, {292, 147, 193, 20, true}},
    {"surnames", &tDisposicion::Apellido, {292, 113, 193, 20, true}, {292, 108, 193, 20, true}},
    {"date", &tDisposicion::Fecha, {292, 74, 0, 0, false}, {292, 69, 0, 0, false}},
    {"Actual/Total", &tDisposicion::ResumenS, {40, 151, 0, 0, false}, {40, 151, 0, 0, false}},
    {"position", &tDisposicion::Resumen, {52, 112, 0, 0, false}, {52, 108, 0, 0, false}},
    {"Edad:", &tDisposicion::EdadS, {16, 73, 0, 0, false}, {16, 73, 0, 0, false}},
    {"age", &tDisposicion::Edad, {65, 74, 0, 0, false}, {65, 69, 0, 0, false}},
};

// The size is compared only for a control that has one. For the others, the zeros in the table are
// fillers and a wrong cx or cy goes unnoticed.
void Comparar(const tLugar& visto, const tLugar& esperado, const char* control, long pantalla)
{
    SCOPED_TRACE(std::string(control) + " on a screen " + std::to_string(pantalla) + " high");
    EXPECT_EQ(visto.x, esperado.x);
    EXPECT_EQ(visto.y, esperado.y);
    EXPECT_EQ(visto.ConTamano, esperado.ConTamano);
    if (esperado.ConTamano) {
        EXPECT_EQ(visto.cx, esperado.cx);
        EXPECT_EQ(visto.cy, esperado.cy);
    }
}

TEST(Disposicion, EveryControlOfTheExampleClient)
{
    // 700 is not yet a tall screen: the row offset changes from 701 on.
    for (long pantalla : {480L, 700L, 701L, 1080L}) {
        // The label height spaces the rows: 50 + 23 = 73, then 73 + 16 + 23 = 112, then 151. The
        // label width places the values: 214 + 70 + 8 = 292.
        tDisposicion r = CalcularDisposicion(505, 210, 16, 70, pantalla);
        for (const Esperado& e : Ejemplo)
            Comparar(r.*e.lugar, pantalla > 700 ? e.alto : e.bajo, e.control, pantalla);
    }
}

TEST(Disposicion, ButtonWidthIsCutAfterTheDivisionByFiveAndAHalf)
{
    // 400 / 5.5 = 72.7 and 550 / 5.5 = 100 exactly; the gaps share what is left.
    struct {
        LONG W, L, E;
    } casos[] = {{400, 72, 6}, {550, 100, 8}, {505, 91, 8}, {398, 72, 6}, {1278, 232, 19}};
    // For 400: L is 72, and the 40 left by five buttons make six gaps of 6, the division being cut
    // again. For 1278: L is 232 and (1278 - 1160) / 6 gives 19.
    for (const auto& c : casos) {
        SCOPED_TRACE("client " + std::to_string(c.W) + " wide");
        tDisposicion r = CalcularDisposicion(c.W, 180, 16, 70, 768);
        EXPECT_EQ(r.Editar.cx, c.L);
        EXPECT_EQ(r.Editar.x, c.E);
        // Four buttons and five gaps lie to the left of the last button: 5 * 8 + 4 * 91 = 404 for
        // a client 505 wide.
        EXPECT_EQ(r.Siguiente.x, 5 * c.E + 4 * c.L);
        EXPECT_EQ(r.ContFicha.cx, 3 * c.L + 2 * c.E);
    }
}

} // namespace

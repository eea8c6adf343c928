// Texts of a date, a sort key, the shown record's position and the shown
// person's age. Each returns its text by value in a fixed buffer.
#pragma once

struct tTexto {
    char c[40];
};

tTexto Fecha2Txt(char FTDia, char FTMes, int FTAnio);
tTexto Fecha2Ord(int i);
tTexto ResFicha();
tTexto ResEdad();

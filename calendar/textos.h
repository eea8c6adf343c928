// Texts of a date, a sort key, the shown record's position and the shown
// person's age. Each returns its text by value in a fixed buffer.
#pragma once

#include <cstddef>

struct tTexto {
    char c[40];
};

tTexto Fecha2Txt(char FTDia, char FTMes, int FTAnio);
tTexto Fecha2Ord(int i);
tTexto ResFicha();
tTexto ResEdad();

// destino += an age as the program writes it: "1 año", "36 años" (the
// plural only above 1). Bounded like the writers of shell/cadenas.h.
bool AgregarEdad(char* destino, std::size_t tam, long long edad);

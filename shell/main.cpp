// SPDX-License-Identifier: GPL-3.0-or-later
// The program's entry; the whole run is FestinMain (arranque.cpp), kept apart
// so that tests can run it. Arguments in the terminal's "--" form are dealt
// with first, and without any window.
#include "shell/arranque.h"
#include "shell/opciones.h"

int main(int argc, char* argv[])
{
    int estado = 0;
    if (AtenderOpciones(argc, argv, &estado))
        return estado;
    return FestinMain(argc, argv);
}

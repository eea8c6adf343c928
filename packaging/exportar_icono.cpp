// Writes the program's icon resource as an XPM picture for the desktop entry.
#include "resources/tablas.h"

#include <cstdio>

int main()
{
    const ICONO_RC& ic = IconoPrograma;
    std::printf("/* XPM */\nstatic char* zevizovozi[] = {\n\"32 32 %d 1\",\n\"  c None\",\n", ic.colores + 1);
    for (int i = 0; i < ic.colores; i++)
        std::printf("\"%c c #%06X\",\n", ic.paleta[i].clave, static_cast<unsigned>(ic.paleta[i].rgb));
    for (int f = 0; f < 32; f++)
        std::printf("\"%s\"%s\n", ic.filas[f], f < 31 ? "," : "");
    std::printf("};\n");
    return 0;
}

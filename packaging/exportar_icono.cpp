// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the program's icon resource as a PNG picture of the given size for
// the desktop's icon theme:  exportar_icono 48 salida.png
// The 32-pixel drawing is enlarged pixel by pixel to the first multiple of 32
// that reaches the size, then averaged down to it, so that sizes that are
// multiples stay sharp and the others are not jagged.
#include "resources/tablas.h"

#include <QImage>

#include <cstdio>
#include <cstdlib>

static QImage Icono32()
{
    const ICONO_RC& ic = IconoPrograma;
    QRgb color[256] = {};   // by the key of the palette; 0 is transparent
    for (int i = 0; i < ic.colores; i++)
        color[static_cast<unsigned char>(ic.paleta[i].clave)] = 0xFF000000u | ic.paleta[i].rgb;
    QImage imagen(32, 32, QImage::Format_ARGB32);
    imagen.fill(Qt::transparent);
    for (int y = 0; y < 32; y++)
        for (int x = 0; x < 32 && ic.filas[y][x] != '\0'; x++)
            imagen.setPixel(x, y, color[static_cast<unsigned char>(ic.filas[y][x])]);
    return imagen;
}

int main(int argc, char* argv[])
{
    int tam = argc == 3 ? std::atoi(argv[1]) : 0;
    if (tam < 16 || tam > 1024) {
        std::fprintf(stderr, "uso: exportar_icono TAMAÑO salida.png (TAMAÑO de 16 a 1024)\n");
        return 2;
    }
    int multiplo = (tam + 31) / 32 * 32;
    QImage imagen = Icono32()
                        .scaled(multiplo, multiplo, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (multiplo != tam)
        imagen = imagen.scaled(tam, tam, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (!imagen.convertToFormat(QImage::Format_ARGB32).save(argv[2], "PNG")) {
        std::fprintf(stderr, "exportar_icono: no se pudo escribir %s\n", argv[2]);
        return 1;
    }
    return 0;
}

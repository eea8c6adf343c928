// SPDX-License-Identifier: GPL-3.0-or-later
// Icon 1: the program's own picture, a birthday cake with three lit candles.
// Each character of a row picks a colour of the palette; a blank is transparent.
#include "platform/cp850.h"
#include "resources/recursos.h"
#include "resources/tablas.h"

// clave, color 0x00RRGGBB
static const COLORICONO_RC PaletaIcono[] = {
    {'y', 0xFFE000},  // llama
    {'o', 0xFF8000},  // centro de la llama
    {'r', 0xD02020},  // guinda
    {'w', 0xFFFFFF},  // vela
    {'c', 0x40A0FF},  // vela celeste
    {'p', 0xFF80C0},  // glaseado
    {'m', 0xC03080},  // glaseado oscuro
    {'b', 0x8B4513},  // bizcocho
    {'l', 0xD2A060},  // relleno
    {'k', 0x402010},  // mecha
    {'g', 0xB0B0B0},  // plato
    {'d', 0x606060},  // borde del plato
};

static const char* const FilasIcono[32] = {
    "                                ",
    "                                ",
    "        yy     yy     yy        ",
    "       yyyy   yyyy   yyyy       ",
    "       yooy   yooy   yooy       ",
    "        oo     oo     oo        ",
    "        kk     kk     kk        ",
    "        cw     pw     cw        ",
    "        wc     wp     wc        ",
    "        cw     pw     cw        ",
    "        wc     wp     wc        ",
    "        cw     pw     cw        ",
    "        wc     wp     wc        ",
    "      pppppppppppppppppppp      ",
    "      pppppppppppppppppppp      ",
    "     pppppppppppppppppppppp     ",
    "     pmppmppmppmppmppmppmpp     ",
    "     bpbbbpbbbpbbbpbbbpbbbp     ",
    "     bbbbbbbbbbbbbbbbbbbbbb     ",
    "     bbbbbbbbbbbbbbbbbbbbbb     ",
    "     bbbbbbbbbbbbbbbbbbbbbb     ",
    "     llllllllllllllllllllll     ",
    "   pppppppppppppppppppppppppp   ",
    "   bpbbbpbbbpbbbpbbbpbbbpbbbp   ",
    "   bbbbbbbbbbbbbbbbbbbbbbbbbb   ",
    "   bbrbbbbbrbbbbbrbbbbbrbbbbb   ",
    "   bbbbbbbbbbbbbbbbbbbbbbbbbb   ",
    "   bbbbbbbbbbbbbbbbbbbbbbbbbb   ",
    "   llllllllllllllllllllllllll   ",
    " gggggggggggggggggggggggggggggg ",
    "  dddddddddddddddddddddddddddd  ",
    "                                ",
};

const ICONO_RC IconoPrograma = {ID_VENTANA_PRINCIPAL,
                                PaletaIcono,
                                sizeof PaletaIcono / sizeof PaletaIcono[0],
                                FilasIcono,
                                16,
                                16,
                                "Icono de Zevizovozi: una torta de cumpleaños"_850};

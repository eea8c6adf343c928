// SPDX-License-Identifier: GPL-3.0-or-later
// The entry of festin-contactos; the whole run is ContactosMain (ordenes.cpp).
#include "contactos/ordenes.h"

int main(int argc, char* argv[])
{
    return ContactosMain(argc, argv);
}

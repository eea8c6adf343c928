// SPDX-License-Identifier: GPL-3.0-or-later
// A dialog's width for its title bar (qt_titulo.cpp).
#pragma once

#include "platform/pm/interno.h"

// Widens the dialog d, on both sides and with its controls, to the width
// its title bar needs to show its title whole; called as it is realised.
void PmQtAnchoParaTitulo(Ventana* d);

// SPDX-License-Identifier: GPL-3.0-or-later
// The data file and the temporary copy must be two files, whatever names
// lead to them.
#pragma once

// True when the data file the location fields name is the temporary copy,
// under whatever name; and the box that refuses it.
bool DatosSonLaCopia();
void AvisarDatosEnLaCopia();

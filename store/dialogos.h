// SPDX-License-Identifier: GPL-3.0-or-later
// Open, Save As and the save-changes prompt.
#pragma once

void DialogoAbrir();
// True when the table was written under the chosen name; false when the
// dialog was cancelled or the file could not be written (the user was told).
bool DialogoGuardarComo(bool* cancelado = nullptr);
// 1 when the caller may go on, 0 when it must abandon what it was doing.
char DeseaGuardarCambios();

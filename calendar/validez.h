// SPDX-License-Identifier: GPL-3.0-or-later
// Which dates of birth the program takes.
#pragma once

// A date of birth: not after today (Fecha), from 1900 on, and a day of its
// month. Tested in that order, so the month's length is only asked of a month
// from 1 to 12.
bool FechaNacimientoValida(long dia, long mes, long anio);

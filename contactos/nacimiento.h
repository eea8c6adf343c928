// SPDX-License-Identifier: GPL-3.0-or-later
// The date of a BDAY property as exporters write it: 1985-05-05, 19850505,
// 1985-05-05T00:00:00Z, with VALUE=date or without, or with no year at all
// (--0505, --05-05, or a year that X-APPLE-OMIT-YEAR marks as none).
#pragma once

#include "contactos/vcard.h"

#include <string>

enum tLecturaFecha { FECHA_CON_ANIO, FECHA_SIN_ANIO, FECHA_ILEGIBLE };

// Reads valor, the decoded value of bday. With FECHA_CON_ANIO the day, month
// and year are set, as written: whether they make a valid date of birth is
// for the caller to check.
tLecturaFecha LeerFechaNacimiento(const tPropiedad& bday, const std::string& valor, int* dia, int* mes, int* anio);

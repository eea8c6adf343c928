// SPDX-License-Identifier: GPL-3.0-or-later
// The lines that follow a program's name and version in its --version, as
// GNU programs print them: copyright, licence, freedom and no warranty.
#pragma once

inline constexpr char LineasLicencia[]
    = "Copyright (C) 2026 Los desarrolladores de Zevizovozi.\n"
      "Licencia GPLv3+: GNU GPL versión 3 o posterior <https://gnu.org/licenses/gpl.html>.\n"
      "Esto es software libre: puede cambiarlo y redistribuirlo.\n"
      "No hay NINGUNA GARANTÍA, en la medida en que lo permita la ley.\n";

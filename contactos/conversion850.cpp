// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8 names into code page 850 record fields, readable in any script (as
// the entry fields store them), and back.
#include "contactos/conversion850.h"

#include "comun/cadenas.h"
#include "platform/cp850.h"
#include "platform/os/os_transliteracion.h"

#include <cstring>

void NombreA850(const std::string& utf8, char (&campo)[33], bool* cambiado, bool* cortado)
{
    std::memset(campo, 0, sizeof campo);
    unsigned r = OsTransliterarA850(utf8.data(), utf8.size(), campo, sizeof campo);
    *cambiado = (r & OS_TRANSLITERADO) != 0;
    *cortado = (r & OS_CORTADO) != 0;
}

std::string UnirConBlanco(const std::string& nombres, const std::string& apellidos)
{
    if (nombres.empty())
        return apellidos;
    return apellidos.empty() ? nombres : nombres + " " + apellidos;
}

std::string Utf8DeCampo(const char* campo, std::size_t max)
{
    std::string r;
    std::size_t n = LargoCampo(campo, max);
    for (std::size_t i = 0; i < n; i++)
        AgregarUtf8(&r, Cp850AUnicode(static_cast<unsigned char>(campo[i])));
    return r;
}

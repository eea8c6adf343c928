// SPDX-License-Identifier: GPL-3.0-or-later
// Takes the calendar date out of a BDAY value. A date-time counts by its date
// alone, as exporters that write birthdays as midnight mean it.
#include "contactos/nacimiento.h"

#include "contactos/codificacion.h"

#include <cstddef>

// The number of `cifras` digits at s[*i], advancing *i; -1 when they are not all digits.
static int Cifras(const std::string& s, std::size_t* i, int cifras)
{
    int v = 0;
    for (int k = 0; k < cifras; k++, (*i)++) {
        if (*i >= s.size() || s[*i] < '0' || s[*i] > '9')
            return -1;
        v = v * 10 + (s[*i] - '0');
    }
    return v;
}

tLecturaFecha LeerFechaNacimiento(const tPropiedad& bday, const std::string& valor, int* dia, int* mes, int* anio)
{
    const std::string* tipo = Parametro(bday, "VALUE");
    if (tipo != nullptr && IgualSinCaso(*tipo, "TEXT"))
        return FECHA_ILEGIBLE;
    std::size_t desde = valor.find_first_not_of(" \t");
    std::size_t hasta = valor.find_last_not_of(" \t");
    if (desde == std::string::npos)
        return FECHA_ILEGIBLE;
    std::string v = valor.substr(desde, hasta - desde + 1);
    if (v.compare(0, 2, "--") == 0)
        return FECHA_SIN_ANIO;

    std::size_t i = 0;
    int a = Cifras(v, &i, 4);
    bool extendida = i < v.size() && v[i] == '-';
    if (extendida)
        i++;
    int m = Cifras(v, &i, 2);
    if (extendida && i < v.size() && v[i] == '-')
        i++;
    else if (extendida)
        return FECHA_ILEGIBLE;
    int d = Cifras(v, &i, 2);
    if (a < 0 || m < 0 || d < 0 || (i < v.size() && v[i] != 'T' && v[i] != 't'))
        return FECHA_ILEGIBLE;

    const std::string* omitido = Parametro(bday, "X-APPLE-OMIT-YEAR");
    if (omitido != nullptr) {
        std::size_t j = 0;
        if (Cifras(*omitido, &j, 4) == a && j == omitido->size())
            return FECHA_SIN_ANIO;
    }
    *dia = d;
    *mes = m;
    *anio = a;
    return FECHA_CON_ANIO;
}

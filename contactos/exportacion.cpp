// What both exporters share: which records can be written and their names.
#include "contactos/exportacion.h"

#include "calendar/calendario.h"
#include "contactos/conversion850.h"

bool FechaDeCalendario(const tFicha& f)
{
    return f.FAnio >= 1 && f.FAnio <= 9999 && f.FMes >= 1 && f.FMes <= 12 && f.FDia >= 1
           && f.FDia <= DiasMes(f.FMes, f.FAnio);
}

std::string NombreCompleto(const tFicha& f)
{
    return UnirConBlanco(NombreExportable(f.Nom), NombreExportable(f.Ape));
}

std::string NombreExportable(const char* campo)
{
    std::string r;
    for (char c : Utf8DeCampo(campo, 32))
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F)
            r += c;
    return r;
}

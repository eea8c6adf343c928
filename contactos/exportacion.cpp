// SPDX-License-Identifier: GPL-3.0-or-later
// What both exporters share: which records can be written, their names and
// their UIDs. A UID comes from the record's names and date, so exporting again
// gives the same UIDs, and a calendar or address book that takes the file
// again updates its entries instead of doubling them.
#include "contactos/exportacion.h"

#include "calendar/calendario.h"
#include "comun/cadenas.h"
#include "contactos/conversion850.h"

#include <cstdint>
#include <cstdio>
#include <map>

const char IdProducto[] = "-//Zevizovozi//festin-contactos//ES";

namespace {

// What marks this program's events among those of a shared calendar.
const char DominioUid[] = "@zevizovozi";

// FNV-1a over the names up to their NUL and the date.
uint64_t Huella(const tFicha& f)
{
    uint64_t h = 14695981039346656037ull;
    auto agregar = [&h](const void* datos, std::size_t n) {
        for (std::size_t i = 0; i < n; i++) {
            h ^= static_cast<const unsigned char*>(datos)[i];
            h *= 1099511628211ull;
        }
    };
    agregar(f.Nom, LargoCampo(f.Nom, 32));
    agregar("", 1);
    agregar(f.Ape, LargoCampo(f.Ape, 32));
    agregar("", 1);
    unsigned char fecha[6] = {static_cast<unsigned char>(f.FDia),
                              static_cast<unsigned char>(f.FMes),
                              static_cast<unsigned char>(f.FAnio & 0xFF),
                              static_cast<unsigned char>((f.FAnio >> 8) & 0xFF),
                              static_cast<unsigned char>((f.FAnio >> 16) & 0xFF),
                              static_cast<unsigned char>((f.FAnio >> 24) & 0xFF)};
    agregar(fecha, sizeof fecha);
    return h;
}

}   // namespace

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

bool UidPropio(const std::string& uid)
{
    std::size_t n = sizeof DominioUid - 1;
    return uid.size() > n && uid.compare(uid.size() - n, n, DominioUid) == 0;
}

std::string UidDeFicha(const tFicha& f, int vez)
{
    char uid[64];
    unsigned long long u = Huella(f);
    if (vez <= 1)
        std::snprintf(uid, sizeof uid, "%016llx%s", u, DominioUid);
    else
        std::snprintf(uid, sizeof uid, "%016llx-%d%s", u, vez, DominioUid);
    return uid;
}

std::vector<std::string> UidsDeLaTabla()
{
    std::vector<std::string> r;
    std::map<uint64_t, int> vistas;   // records with the same names and date get -2, -3...
    for (int i = 0; i <= Regs && i < MAXFICHAS; i++) {
        r.emplace_back();
        if (FechaDeCalendario(Ficha[i]))
            r.back() = UidDeFicha(Ficha[i], ++vistas[Huella(Ficha[i])]);
    }
    return r;
}

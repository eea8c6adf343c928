// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the tests of the contacts command: today is Saturday 15/06/2024,
// which decides which birthdays lie in the future.
#pragma once

#include "comun/globales.h"
#include "contactos/conversion850.h"
#include "platform/os/os.h"

#include <gtest/gtest.h>

#include <string>

class ConHoyFijo : public ::testing::Test {
protected:
    void SetUp() override
    {
        OsFijarHoy(15, 6, 2024);
        OsHoy(&Fecha);
    }
    void TearDown() override { OsFijarHoy(0, 0, 0); }
};

// A record as the import makes it from a card's names and birthday.
inline tFicha Ficha850(const std::string& nom, const std::string& ape, int dia, int mes, int anio)
{
    tFicha f{};
    bool c = false, k = false;
    NombreA850(nom, f.Nom, &c, &k);
    NombreA850(ape, f.Ape, &c, &k);
    f.FDia = static_cast<signed char>(dia);
    f.FMes = static_cast<signed char>(mes);
    f.FAnio = anio;
    return f;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Shared set-up of the record store's tests: the scratch directory as the
// program's and the data directory, the window side up on 5 March 1996, and
// the data file, the temporary copy and the files found there.
#pragma once

#include "platform/os/os.h"
#include "tests/apoyo_ventanas.h"
#include "tests/fallas_os.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

typedef std::vector<unsigned char> Bytes;

// Each way that writing a file anew can fail, and whether its new contents
// are in place all the same (renamed, but the directory not flushed).
struct FallaDeEscritura {
    FallaOs falla;
    bool nuevoEnSuLugar;
};
inline const FallaDeEscritura FallasDeEscritura[] = {
    {FALLA_ABRIR_ESCRITURA, false}, {FALLA_ESCRIBIR, false},           {FALLA_SINCRONIZAR, false},
    {FALLA_RENOMBRAR, false},       {FALLA_CAMBIAR_DIRECTORIO, false}, {FALLA_SINCRONIZAR_DIRECTORIO, true},
};

class PruebaAlmacen : public ::testing::Test {
protected:
    std::string dir;
    void SetUp() override
    {
        dir = DirectorioDePrueba();
        LevantarVentanas(5, 3, 1996);
    }
    void TearDown() override
    {
        RestaurarLlamadas();
        BajarVentanas();
    }
    std::string Datos() const { return dir + "/Festin.AGD"; }
    std::string Copia() const { return dir + "/Festin.TMP"; }
    // The files of the directory, but for the hidden lock files of the
    // editors' locks, which their own tests look at.
    std::set<std::string> Archivos() const
    {
        std::set<std::string> r;
        for (const auto& e : std::filesystem::directory_iterator(dir)) {
            std::string nombre = e.path().filename().string();
            if (!(nombre[0] == '.' && nombre.ends_with(".bloqueo")))
                r.insert(nombre);
        }
        return r;
    }
};

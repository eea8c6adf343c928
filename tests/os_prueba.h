// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the tests of the base services' XDG directories: a case in a
// scratch directory with HOME and the XDG variables of its own, put back as
// they were afterwards; a file's text and a path's mode.
#pragma once

#include "tests/apoyo_datos.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

class EntornoXdg : public EnDirectorioVacio {
protected:
    struct Guardada {
        const char* nombre;
        bool habia;
        std::string valor;
    };
    std::vector<Guardada> guardadas;
    void SetUp() override
    {
        EnDirectorioVacio::SetUp();
        for (const char* v : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR"}) {
            const char* actual = std::getenv(v);
            guardadas.push_back({v, actual != nullptr, actual != nullptr ? actual : ""});
            unsetenv(v);
        }
        std::filesystem::create_directory(raiz / "casa");
        setenv("HOME", (raiz / "casa").c_str(), 1);
    }
    void TearDown() override
    {
        for (const Guardada& g : guardadas)
            g.habia ? setenv(g.nombre, g.valor.c_str(), 1) : unsetenv(g.nombre);
        EnDirectorioVacio::TearDown();
    }
    static std::string Leer(const std::filesystem::path& p)
    {
        std::ifstream f(p);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    static unsigned Modo(const std::filesystem::path& p)
    {
        struct stat st { };
        return stat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
    }
};

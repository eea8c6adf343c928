// SPDX-License-Identifier: GPL-3.0-or-later
// Shared set-up of the main window's tests: today fixed, a screen of a known
// size, the program's directories in a fresh temporary directory, the main
// frame, a table filled directly, and the main loop driven by script steps.
#pragma once

#include "calendar/textos.h"
#include "comun/cadenas.h"
#include "mainwin/principal.h"
#include "platform/auto/pmauto.h"
#include "platform/os/os.h"
#include "resources/recursos.h"
#include "shell/arranque.h"
#include "shell/ventana.h"
#include "store/ficha.h"
#include "store/nombres.h"
#include "tests/apoyo_ventanas.h"
#include "tests/fallas_os.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

// Three records in date order, as most cases start from.
inline const std::vector<FichaPrueba> Tres = {
    {"Ana", "Rios", 5, 3, 1970}, {"Beto", "Paz", 9, 7, 1981}, {"Ciro", "Vega", 2, 11, 1990}};

class PruebaVentana : public ::testing::Test {
protected:
    std::filesystem::path dir;

    // Today is Saturday 15 June 2024. The time-out is generous: a loaded
    // machine must not turn a slow window into a missing one.
    void Iniciar(LONG cx, LONG cy)
    {
        dir = DirectorioDePrueba();
        CopiarTexto(NombArch, sizeof NombArch, "Agenda");
        EntrarDirectorioTemporal();
        LevantarVentanas(15, 6, 2024, cx, cy, 15000);
        CerrarFestinDlg = 0;
    }

    void TearDown() override
    {
        BajarVentanas();
        RestaurarLlamadas();
        OsFijarHoy(0, 0, 0);
        std::error_code e;
        std::filesystem::remove_all(dir, e);
    }

    static void Llenar(const std::vector<FichaPrueba>& fichas)
    {
        LlenarTabla(fichas);
        FichaActual = 0;
        Modificado = 0;
    }

    // The main window as the program enters it.
    static void Abrir()
    {
        CrearControles();
        MostrarFicha();
    }

    // Runs the main loop through the queued steps, then ends it.
    static void Correr()
    {
        PmAutoEnReposo([](HWND) { WinPostMsg(hwndClient, WM_QUIT, MPVOID, MPVOID); });
        CicloDeMensajes();
    }

    // A command as a click or a key would bring it, run by the main loop.
    static void Comando(USHORT id) { WinPostMsg(hwndClient, WM_COMMAND, MPFROMSHORT(id), MPVOID); }

    static std::string Nombres(int desde = 0)
    {
        std::string r;
        for (int i = desde; i <= Regs; i++)
            r += std::string(i > desde ? "," : "") + Ficha[i].Nom;
        return r;
    }

    static std::string Posicion() { return PmAutoTitulo(hwndResumen); }
    static std::string NombreMostrado() { return PmAutoTitulo(hwndTextoNombre); }

    long LargoArchivo(const char* nombre) const
    {
        std::error_code e;
        auto n = std::filesystem::file_size(dir / nombre, e);
        return e ? -1 : static_cast<long>(n);
    }
};

// The usual window: a large screen.
class Principal : public PruebaVentana {
protected:
    void SetUp() override { Iniciar(1280, 1024); }
};

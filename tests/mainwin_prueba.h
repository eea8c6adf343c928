// Shared set-up of the main window's tests: today fixed, a screen of a known
// size, the program's directories in a fresh temporary directory, the main
// frame, a table filled directly, and the main loop driven by script steps.
#pragma once

#include "calendar/textos.h"
#include "mainwin/principal.h"
#include "platform/os/os.h"
#include "platform/pm/pmauto.h"
#include "resources/recursos.h"
#include "shell/arranque.h"
#include "shell/cadenas.h"
#include "shell/ventana.h"
#include "store/ficha.h"
#include "store/nombres.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

struct FichaPrueba {
    const char* nom;
    const char* ape;
    int dia, mes, anio;
};

class PruebaVentana : public ::testing::Test {
protected:
    std::filesystem::path dir;

    // Today is Saturday 15 June 2024. The time-out is generous: a loaded
    // machine must not turn a slow window into a missing one.
    void Iniciar(LONG cx, LONG cy)
    {
        PmAutoIniciar(15000);
        OsFijarHoy(15, 6, 2024);
        OsHoy(&Fecha);
        PmAutoFijarPantalla(cx, cy);
        ScreenSizeX = cx + 2;
        ScreenSizeY = cy;

        std::random_device azar;
        dir = std::filesystem::temp_directory_path() / ("mainwin_" + std::to_string(azar()));
        std::filesystem::create_directories(dir);
        std::string enUnidad = dir.string();
        for (char& c : enUnidad)
            if (c == '/')
                c = '\\';
        CopiarTexto(Drive, sizeof Drive, "C:");
        CopiarTexto(Path, sizeof Path, enUnidad.c_str());
        CopiarTexto(DriveTemporal, sizeof DriveTemporal, "C:");
        CopiarTexto(PathTemporal, sizeof PathTemporal, enUnidad.c_str());
        CopiarTexto(NombArch, sizeof NombArch, "Agenda");
        CopiarTexto(Extension, sizeof Extension, ".AGD");
        EntrarDirectorioTemporal();

        InicializarVentana();
        CerrarFestinDlg = 0;
    }

    void TearDown() override
    {
        FinalizarVentana();
        EXPECT_EQ(PmAutoPasosPendientes(), 0);
        EXPECT_TRUE(PmAutoInesperadas().empty()) << "first: " << PmAutoInesperadas().front();
        EXPECT_TRUE(PmAutoVentanasAbiertas().empty());
        OsSinFallos();
        OsFijarHoy(0, 0, 0);
        std::error_code e;
        std::filesystem::remove_all(dir, e);
    }

    static void Llenar(const std::vector<FichaPrueba>& fichas)
    {
        std::memset(Ficha, 0, sizeof Ficha);
        for (std::size_t i = 0; i < fichas.size(); i++) {
            CopiarTexto(Ficha[i].Nom, sizeof Ficha[i].Nom, fichas[i].nom);
            CopiarTexto(Ficha[i].Ape, sizeof Ficha[i].Ape, fichas[i].ape);
            Ficha[i].FDia = static_cast<signed char>(fichas[i].dia);
            Ficha[i].FMes = static_cast<signed char>(fichas[i].mes);
            Ficha[i].FAnio = fichas[i].anio;
        }
        Regs = static_cast<int>(fichas.size()) - 1;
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

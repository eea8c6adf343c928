// SPDX-License-Identifier: GPL-3.0-or-later
// Shared fixtures of the tests that need no window: a scratch directory that
// stands in for the program's own directory, data files written and read as
// bytes, records made from readable texts; every global back to its value at
// load before each case.
#pragma once

#include "store/ficha.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

// Makes a new empty directory under /tmp and makes it current; it is removed
// with all it holds when the test program ends. Returns its host path, or ""
// (and the test fails) when it cannot be made.
std::string DirectorioVacio();
// The file-location fields (program and data directory) pointed at the host
// directory dir, with the data file "Festin.AGD".
void ApuntarCampos(const std::string& dir);
// A DirectorioVacio that the file-location fields (program and data
// directory) point at, with the data file "Festin.AGD". Returns its host path.
std::string DirectorioDePrueba();
// "C:\tmp\x" for "/tmp/x".
std::string FormaUnidad(const std::string& rutaHost);

// A test run in a fresh empty directory of its own (raiz, made current);
// after it the injected faults are cleared and the directory is removed.
class EnDirectorioVacio : public ::testing::Test {
protected:
    std::filesystem::path raiz;
    void SetUp() override;
    void TearDown() override;
};

// OsTomarBloqueo of `nombre` of the current directory, telling only why not.
OsBloqueo* TomarBloqueo(const char* nombre, OsEstadoBloqueo* estado);

std::vector<unsigned char> LeerBytes(const std::string& rutaHost);
void EscribirBytes(const std::string& rutaHost, const std::vector<unsigned char>& bytes);
bool Existe(const std::string& rutaHost);

// A record from UTF-8 names (converted to code page 850) and a date.
tFicha Persona(const char* nom, const char* ape, int dia, int mes, int anio);
// Puts the records into the table in the given order (Regs, FichaActual 0).
void CargarTabla(const std::vector<tFicha>& fichas);
// The 72-byte images of records, one after another.
std::vector<unsigned char> Imagen(const std::vector<tFicha>& fichas);

// Ficha[i] from names taken as bytes, unconverted (each cut to its field, its
// NUL left out when it fills it) and a date; the rest of the record zero.
void PonerFicha(int i, const char* nom, const char* ape, int dia, int mes, int anio);
// A record written as bytes by PonerFicha.
struct FichaPrueba {
    const char* nom;
    const char* ape;
    int dia, mes, anio;
};
// Empties the table and puts these records into it in this order (Regs); the
// cursor is left as it was.
void LlenarTabla(const std::vector<FichaPrueba>& fichas);

// A code page 850 text of the program as UTF-8, to compare with what a test reads.
std::string Utf8(const char* cp850);

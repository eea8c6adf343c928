// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the fuzz targets: each input is one run of the program, with no
// screen and no toolkit (sin_pantalla.h), on a fixed day, in a scratch directory that stands for the
// program's own directory, on a file system in memory (memoria.h); checks that stop the fuzzer on the input that
// broke them; a reader that takes an input apart into choices.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// One run of the program for one input: the globals as they are at load, the
// location fields at the scratch directory (made current) with the data file
// Festin.AGD, the queues of modal steps empty, the main frame created. At its end every
// window goes, as at the program's end. The memory's files are those the
// input writes; the real disk is not touched.
struct Corrida {
    Corrida();
    ~Corrida();
};

// The location fields back at the scratch directory, made current.
void Apuntar();

// Stops the run (abort, so that libFuzzer keeps the input) when bien is false.
void Comprobar(bool bien, const char* que);

// Files of the scratch directory, by bare name, in memory.
void EscribirArchivo(const char* nombre, const void* datos, std::size_t n);
std::string LeerArchivo(const char* nombre);
bool ExisteArchivo(const char* nombre);
void BorrarArchivo(const char* nombre);

// The table is in the order of its sort key.
bool TablaOrdenada();
// The records 0..Regs, as the data file holds them.
std::string BytesTabla();
// A text field holds its NUL.
bool Terminado(const char* campo, std::size_t tam);
// A date of the calendar.
bool FechaValida(int dia, int mes, long long anio);

// Takes choices from the input, front to back; past its end every choice is 0.
struct Lector {
    const std::uint8_t* p;
    std::size_t n;
    bool Vacio() const { return n == 0; }
    std::uint8_t Byte();
    // A number from desde to hasta, both included.
    int Entre(int desde, int hasta);
};

// Shared fixtures of the tests: a scratch directory that stands in for the
// program's own directory, data files written and read as bytes, records
// made from readable texts, and the window side brought up headless.
#pragma once

#include "store/ficha.h"

#include <string>
#include <vector>

// Makes a new empty directory under /tmp, makes it current, and points the
// file-location fields (program and data directory) at it, with the data
// file "Festin.AGD". Returns its host path.
std::string DirectorioDePrueba();
// "C:\tmp\x" for "/tmp/x".
std::string FormaUnidad(const std::string& rutaHost);

std::vector<unsigned char> LeerBytes(const std::string& rutaHost);
void EscribirBytes(const std::string& rutaHost, const std::vector<unsigned char>& bytes);
bool Existe(const std::string& rutaHost);

// A record from UTF-8 names (converted to code page 850) and a date.
tFicha Persona(const char* nom, const char* ape, int dia, int mes, int anio);
// Puts the records into the table in the given order (Regs, FichaActual 0).
void CargarTabla(const std::vector<tFicha>& fichas);
// The 72-byte images of records, one after another.
std::vector<unsigned char> Imagen(const std::vector<tFicha>& fichas);

// Today, the screen, the automation and the main frame (InicializarVentana),
// as a run of the program has them before its switches.
void LevantarVentanas(int dia, int mes, int anio, long cx = 1024, long cy = 768);
// Destroys the frame and checks nothing was left open or unanswered.
void BajarVentanas();
// A code page 850 text of the program as UTF-8, to compare with what a test reads.
std::string Utf8(const char* cp850);

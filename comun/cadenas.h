// Bounded text building for the fixed char buffers of the program: every
// function writes at most tam bytes, the terminator included, and reports
// whether the whole text fitted.
#pragma once

#include <cstddef>

// Length of a text held in a field of max bytes that may lack its NUL.
std::size_t LargoCampo(const char* campo, std::size_t max);
// destino = fuente; false (and destino cut, still terminated) when it did not fit.
bool CopiarTexto(char* destino, std::size_t tam, const char* fuente);
// destino += fuente, same rule.
bool AgregarTexto(char* destino, std::size_t tam, const char* fuente);
// destino += the n first bytes of fuente (stopping at a NUL), same rule.
bool AgregarParte(char* destino, std::size_t tam, const char* fuente, std::size_t n);
// destino += valor in decimal, with leading zeros up to digitos digits.
bool AgregarEntero(char* destino, std::size_t tam, long long valor, int digitos = 1);

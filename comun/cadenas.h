// SPDX-License-Identifier: GPL-3.0-or-later
// Bounded text building for the fixed char buffers of the program: every
// function writes at most tam bytes, the terminator included, and reports
// whether the whole text fitted.
#pragma once

#include <cstddef>
#include <cstring>

// Length of a text held in a field of max bytes that may lack its NUL.
std::size_t LargoCampo(const char* campo, std::size_t max);

// A text being written into a caller's buffer with its length kept beside
// it, so that each piece appended costs only its own bytes. The buffer stays
// terminated after every step.
struct tEscritura {
    char* c;
    std::size_t tam;     // of c, the terminator included
    std::size_t largo;   // bytes before the terminator
    bool cortada;        // some piece did not fit whole
};
// An empty text in destino.
tEscritura EmpezarEscritura(char* destino, std::size_t tam);
// Goes on after the text already in destino.
tEscritura SeguirEscritura(char* destino, std::size_t tam);
// The n bytes of fuente, which hold no NUL, as many as fit.
void EscribirCortado(tEscritura* e, const char* fuente, std::size_t n);
// The n bytes of fuente, which hold no NUL. Inline, so that a literal's
// bytes are copied as a constant block where it is written.
inline void EscribirTrozo(tEscritura* e, const char* fuente, std::size_t n)
{
    // tam - largo is at least 1 unless tam is 0, where nothing fits.
    if (n >= e->tam - e->largo) {
        EscribirCortado(e, fuente, n);
        return;
    }
    std::memcpy(e->c + e->largo, fuente, n);
    e->largo += n;
    e->c[e->largo] = '\0';
}
inline void EscribirTexto(tEscritura* e, const char* fuente)
{
    EscribirTrozo(e, fuente, std::strlen(fuente));
}
// The n first bytes of fuente, stopping at a NUL.
void EscribirParte(tEscritura* e, const char* fuente, std::size_t n);
// valor in decimal, with leading zeros up to digitos digits.
void EscribirEntero(tEscritura* e, long long valor, int digitos = 1);

// destino = fuente; false (and destino cut, still terminated) when it did not fit.
bool CopiarTexto(char* destino, std::size_t tam, const char* fuente);
// destino += fuente, same rule.
bool AgregarTexto(char* destino, std::size_t tam, const char* fuente);
// destino += the n first bytes of fuente (stopping at a NUL), same rule.
bool AgregarParte(char* destino, std::size_t tam, const char* fuente, std::size_t n);
// destino += valor in decimal, with leading zeros up to digitos digits.
bool AgregarEntero(char* destino, std::size_t tam, long long valor, int digitos = 1);

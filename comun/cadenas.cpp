// SPDX-License-Identifier: GPL-3.0-or-later
// Bounded copying and appending; see cadenas.h.
#include "comun/cadenas.h"

#include <algorithm>

// Builds text in a caller's fixed buffer through a tEscritura cursor. One function starts an empty
// text and another resumes after existing text; the writers then move the cursor on, and the bool
// functions do opening, writing and reporting in one call. Pieces pass through EscribirTrozo,
// which hands over to EscribirCortado when a piece leaves no room for the terminator. A cut stays
// recorded in cortada, so one test at the end covers a whole chain of pieces.
std::size_t LargoCampo(const char* campo, std::size_t max)
{
    const void* fin = std::memchr(campo, '\0', max);
    return fin != nullptr ? static_cast<std::size_t>(static_cast<const char*>(fin) - campo) : max;
}

tEscritura EmpezarEscritura(char* destino, std::size_t tam)
{
    // With tam 0 not even a terminator can be stored: destino is left untouched and the text
    // counts as cut from the start.
    if (tam == 0)
        return {destino, 0, 0, true};
    destino[0] = '\0';
    return {destino, tam, 0, false};
}

tEscritura SeguirEscritura(char* destino, std::size_t tam)
{
    if (tam == 0)
        return {destino, 0, 0, true};
    // Looking at tam - 1 bytes at most keeps largo below tam even if destino has no NUL, so the
    // unsigned room left cannot wrap round.
    return {destino, tam, LargoCampo(destino, tam - 1), false};
}

void EscribirCortado(tEscritura* e, const char* fuente, std::size_t n)
{
    if (e->tam == 0) {
        e->cortada = true;
        return;
    }
    // With tam 10 and largo 7, a 5-byte piece is cut to 2 bytes and the NUL lands in c[9].
    std::size_t cabe = std::min(n, e->tam - 1 - e->largo);
    std::memcpy(e->c + e->largo, fuente, cabe);
    e->largo += cabe;
    e->c[e->largo] = '\0';
    e->cortada = e->cortada || cabe != n;
}

void EscribirParte(tEscritura* e, const char* fuente, std::size_t n)
{
    // Measured first because EscribirTrozo copies exactly the count given, a NUL included.
    EscribirTrozo(e, fuente, LargoCampo(fuente, n));
}

void EscribirEntero(tEscritura* e, long long valor, int digitos)
{
    char cifras[24];
    int n = static_cast<int>(sizeof cifras);   // filled from the end
    // Negated as unsigned, since -valor would overflow for the smallest long long.
    unsigned long long v = valor < 0 ? 0ULL - static_cast<unsigned long long>(valor)
                                     : static_cast<unsigned long long>(valor);
    do {
        cifras[--n] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0);
    // At most 20 digits, and room left for the sign.
    while (static_cast<int>(sizeof cifras) - n < digitos && n > 4)
        cifras[--n] = '0';
    // The sign comes after the padding and is not counted in digitos: -5 with 3 digits gives
    // "-005".
    if (valor < 0)
        cifras[--n] = '-';
    EscribirTrozo(e, cifras + n, sizeof cifras - static_cast<std::size_t>(n));
}

bool CopiarTexto(char* destino, std::size_t tam, const char* fuente)
{
    tEscritura e = EmpezarEscritura(destino, tam);
    EscribirTexto(&e, fuente);
    return !e.cortada;
}

bool AgregarTexto(char* destino, std::size_t tam, const char* fuente)
{
    tEscritura e = SeguirEscritura(destino, tam);
    EscribirTexto(&e, fuente);
    return !e.cortada;
}

bool AgregarParte(char* destino, std::size_t tam, const char* fuente, std::size_t n)
{
    tEscritura e = SeguirEscritura(destino, tam);
    EscribirParte(&e, fuente, n);
    return !e.cortada;
}

bool AgregarEntero(char* destino, std::size_t tam, long long valor, int digitos)
{
    tEscritura e = SeguirEscritura(destino, tam);
    EscribirEntero(&e, valor, digitos);
    return !e.cortada;
}

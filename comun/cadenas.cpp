// Bounded copying and appending; see cadenas.h.
#include "comun/cadenas.h"

#include <algorithm>
#include <cstring>

std::size_t LargoCampo(const char* campo, std::size_t max)
{
    const void* fin = std::memchr(campo, '\0', max);
    return fin != nullptr ? static_cast<std::size_t>(static_cast<const char*>(fin) - campo) : max;
}

// destino += the first n bytes of fuente, which holds no NUL among them.
static bool Anexar(char* destino, std::size_t tam, const char* fuente, std::size_t n)
{
    if (tam == 0)
        return false;
    std::size_t largo = LargoCampo(destino, tam - 1);
    std::size_t cabe = std::min(n, tam - 1 - largo);
    std::memcpy(destino + largo, fuente, cabe);
    destino[largo + cabe] = '\0';
    return cabe == n;
}

bool AgregarParte(char* destino, std::size_t tam, const char* fuente, std::size_t n)
{
    return Anexar(destino, tam, fuente, LargoCampo(fuente, n));
}

bool AgregarTexto(char* destino, std::size_t tam, const char* fuente)
{
    return Anexar(destino, tam, fuente, std::strlen(fuente));
}

bool CopiarTexto(char* destino, std::size_t tam, const char* fuente)
{
    if (tam == 0)
        return false;
    destino[0] = '\0';
    return AgregarTexto(destino, tam, fuente);
}

bool AgregarEntero(char* destino, std::size_t tam, long long valor, int digitos)
{
    char cifras[24];
    int n = 0;
    unsigned long long v = valor < 0 ? 0ULL - static_cast<unsigned long long>(valor)
                                     : static_cast<unsigned long long>(valor);
    do {
        cifras[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0);
    while (n < digitos && n < 20)
        cifras[n++] = '0';
    if (valor < 0)
        cifras[n++] = '-';
    char texto[24];
    for (int i = 0; i < n; i++)
        texto[i] = cifras[n - 1 - i];
    texto[n] = '\0';
    return AgregarTexto(destino, tam, texto);
}

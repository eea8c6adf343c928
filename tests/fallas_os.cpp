// SPDX-License-Identifier: GPL-3.0-or-later
// Host calls made to fail; see fallas_os.h. The host's own table is taken
// once, before any row is swapped, and every failing row calls through it
// when it does not fail.
#include "tests/fallas_os.h"

#include "platform/os/os_interno.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <type_traits>

namespace {

const OsTablaLlamadas& Host()
{
    static const OsTablaLlamadas host = OsLlamadas;
    return host;
}

// ------------------------------------------------------- single faults

int Pendientes[FALLA_CAMBIAR_DIRECTORIO + 1];
bool DiscoLleno = false;   // a short write was given; the next one fails

// True, with errno set, when this call of that kind is to fail.
bool Falla(FallaOs falla, int error)
{
    if (Pendientes[falla] == 0)
        return false;
    Pendientes[falla]--;
    errno = error;
    return true;
}

bool ParaEscribir(int banderas)
{
    return (banderas & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0;
}

// A lock file beside a file is not where its contents go: a failing write
// open means the file's own, or the new file beside it.
bool EsBloqueo(const char* ruta)
{
    std::size_t n = std::strlen(ruta);
    return n >= 8 && std::strcmp(ruta + n - 8, ".bloqueo") == 0;
}

int AbrirQueFalla(const char* ruta, int banderas, mode_t modo)
{
    if (ParaEscribir(banderas) && !EsBloqueo(ruta) && Falla(FALLA_ABRIR_ESCRITURA, EACCES))
        return -1;
    return Host().abrir(ruta, banderas, modo);
}

ssize_t EscribirQueFalla(int fd, const void* buf, size_t n)
{
    if (DiscoLleno) {
        DiscoLleno = false;
        errno = ENOSPC;
        return -1;
    }
    if (n > 1 && Pendientes[FALLA_ESCRIBIR] > 0) {
        Pendientes[FALLA_ESCRIBIR]--;
        DiscoLleno = true;
        return Host().escribir(fd, buf, n / 2);
    }
    if (Falla(FALLA_ESCRIBIR, ENOSPC))
        return -1;
    return Host().escribir(fd, buf, n);
}

int SincronizarQueFalla(int fd)
{
    struct stat st { };
    bool directorio = Host().estado(fd, &st) == 0 && S_ISDIR(st.st_mode);
    if (Falla(directorio ? FALLA_SINCRONIZAR_DIRECTORIO : FALLA_SINCRONIZAR, EIO))
        return -1;
    return Host().sincronizar(fd);
}

int RenombrarQueFalla(const char* viejo, const char* nuevo)
{
    if (Falla(FALLA_RENOMBRAR, EACCES))
        return -1;
    return Host().renombrar(viejo, nuevo);
}

int CambiarDirectorioQueFalla(const char* ruta)
{
    if (Falla(FALLA_CAMBIAR_DIRECTORIO, ENOENT))
        return -1;
    return Host().cambiarDirectorio(ruta);
}

// ------------------------------------------------------- a staged crash

struct {
    int caida = 0;   // the step that crashes; 0: none, only counting
    bool aMedias = false;
    std::string pasos;
    bool caido = false;
} Caida;

enum Suerte { SIGUE, CAE_AHORA, YA_CAIDO };

// Counts a step that changes the disk; whether it may happen.
Suerte Paso(char tipo)
{
    if (Caida.caido)
        return YA_CAIDO;
    Caida.pasos += tipo;
    if (static_cast<int>(Caida.pasos.size()) != Caida.caida)
        return SIGUE;
    Caida.caido = true;
    return CAE_AHORA;
}

template <typename R>
R Fallido()
{
    errno = EIO;
    if constexpr (std::is_pointer_v<R>)
        return nullptr;
    else
        return static_cast<R>(-1);
}

// A row that works as the host's until the crash and fails after it.
template <auto Fila, typename T = decltype(Fila)>
struct HastaLaCaida;
template <auto Fila, typename R, typename... A>
struct HastaLaCaida<Fila, R (*OsTablaLlamadas::*)(A...)> {
    static R Llamar(A... a) { return Caida.caido ? Fallido<R>() : (Host().*Fila)(a...); }
};

// A step: counted, and the crash when its turn comes.
template <auto Fila, char Tipo, typename T = decltype(Fila)>
struct PasoQueCae;
template <auto Fila, char Tipo, typename R, typename... A>
struct PasoQueCae<Fila, Tipo, R (*OsTablaLlamadas::*)(A...)> {
    static R Llamar(A... a) { return Paso(Tipo) == SIGUE ? (Host().*Fila)(a...) : Fallido<R>(); }
};

int AbrirQueCae(const char* ruta, int banderas, mode_t modo)
{
    if (!ParaEscribir(banderas))
        return HastaLaCaida<&OsTablaLlamadas::abrir>::Llamar(ruta, banderas, modo);
    return PasoQueCae<&OsTablaLlamadas::abrir, 'a'>::Llamar(ruta, banderas, modo);
}

// The host closes every file of a process that dies, and lets go of its
// locks: after the crash a close still closes, and reports the failure.
int CerrarQueCae(int fd)
{
    if (!Caida.caido)
        return Host().cerrar(fd);
    Host().cerrar(fd);
    errno = EIO;
    return -1;
}

ssize_t EscribirQueCae(int fd, const void* buf, size_t n)
{
    Suerte s = Paso('e');
    if (s == SIGUE)
        return Host().escribir(fd, buf, n);
    if (s == CAE_AHORA && Caida.aMedias)
        Host().escribir(fd, buf, n / 2);
    return Fallido<ssize_t>();
}

}   // namespace

void FallarProximas(FallaOs falla, int veces)
{
    Host();
    Pendientes[falla] = veces > 0 ? veces : 0;
    switch (falla) {
    case FALLA_ABRIR_ESCRITURA: OsLlamadas.abrir = AbrirQueFalla; break;
    case FALLA_ESCRIBIR: OsLlamadas.escribir = EscribirQueFalla; break;
    case FALLA_SINCRONIZAR:
    case FALLA_SINCRONIZAR_DIRECTORIO: OsLlamadas.sincronizar = SincronizarQueFalla; break;
    case FALLA_RENOMBRAR: OsLlamadas.renombrar = RenombrarQueFalla; break;
    case FALLA_CAMBIAR_DIRECTORIO: OsLlamadas.cambiarDirectorio = CambiarDirectorioQueFalla; break;
    }
}

void RestaurarLlamadas()
{
    OsLlamadas = Host();
    for (int& n : Pendientes)
        n = 0;
    DiscoLleno = false;
    Caida = {};
}

void CaerEnPaso(int n, bool aMedias)
{
    RestaurarLlamadas();
    Caida.caida = n;
    Caida.aMedias = aMedias;
    typedef OsTablaLlamadas T;
    OsLlamadas = {
        .abrir = AbrirQueCae,
        .controlar = HastaLaCaida<&T::controlar>::Llamar,
        .leer = HastaLaCaida<&T::leer>::Llamar,
        .escribir = EscribirQueCae,
        .sincronizar = PasoQueCae<&T::sincronizar, 's'>::Llamar,
        .cerrar = CerrarQueCae,
        .bloquear = HastaLaCaida<&T::bloquear>::Llamar,
        .estado = HastaLaCaida<&T::estado>::Llamar,
        .estadoRuta = HastaLaCaida<&T::estadoRuta>::Llamar,
        .estadoEnlace = HastaLaCaida<&T::estadoEnlace>::Llamar,
        .leerEnlace = HastaLaCaida<&T::leerEnlace>::Llamar,
        .permiso = HastaLaCaida<&T::permiso>::Llamar,
        .cambiarModo = PasoQueCae<&T::cambiarModo, 'm'>::Llamar,
        .borrar = PasoQueCae<&T::borrar, 'b'>::Llamar,
        .renombrar = PasoQueCae<&T::renombrar, 'r'>::Llamar,
        .cambiarDirectorio = HastaLaCaida<&T::cambiarDirectorio>::Llamar,
        .directorioActual = HastaLaCaida<&T::directorioActual>::Llamar,
        .crearDirectorio = PasoQueCae<&T::crearDirectorio, 'd'>::Llamar,
        .reloj = HastaLaCaida<&T::reloj>::Llamar,
        .horaLocal = HastaLaCaida<&T::horaLocal>::Llamar,
        .variableEntorno = HastaLaCaida<&T::variableEntorno>::Llamar,
        .usuarioActual = Host().usuarioActual,   // cannot fail
        .cuentaDeUsuario = HastaLaCaida<&T::cuentaDeUsuario>::Llamar,
    };
}

const std::string& Pasos()
{
    return Caida.pasos;
}

bool Caido()
{
    return Caida.caido;
}

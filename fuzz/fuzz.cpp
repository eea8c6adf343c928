// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the fuzz targets; see fuzz.h.
#include "fuzz/fuzz.h"

#include "calendar/textos.h"
#include "comun/avisos.h"
#include "comun/globales.h"
#include "fuzz/memoria.h"
#include "fuzz/sin_pantalla.h"
#include "platform/os/os_interno.h"
#include "reports/festin.h"
#include "shell/ventana.h"
#include "store/nombres.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>

namespace {

// The program's directory, on the file system in memory.
const std::string ElDirectorio = "/zevizovozi-fuzz";

// The path is absolute, so the file helpers work whatever the current directory is.
std::string Ruta(const char* nombre)
{
    return ElDirectorio + "/" + nombre;
}

}   // namespace

// Brings every run to the same start. The globals are reset before the date, directory and name
// fields are filled in, and the window is set up last.
Corrida::Corrida()
{
    // One process makes many runs, so the disk and the date, fixed at 5 March 1996, are installed
    // only in the first; later runs just empty the disk.
    static bool primera = true;
    if (primera) {
        primera = false;
        UsarDiscoEnMemoria(ElDirectorio);
        OsFijarHoy(5, 3, 1996);
    }
    ReiniciarGlobales();
    VaciarDiscoEnMemoria();
    IniciarSinPantalla();
    OsHoy(&Fecha);
    LeerTamanoPantalla();
    Apuntar();
    InicializarVentana();
}

Corrida::~Corrida()
{
    if (hwndFestinDlg != NULLHANDLE)
        WinDestroyWindow(hwndFestinDlg);
    FinalizarVentana();
    Comprobar(VentanasAbiertas().empty(), "no window outlives the run");
}

// Also called in the middle of a run, to put back name fields that an earlier step may have
// replaced.
void Apuntar()
{
    Comprobar(OsLlamadas.cambiarDirectorio(ElDirectorio.c_str()) == 0, "entering the scratch directory");
    std::string unidad = "C:" + ElDirectorio;
    for (char& c : unidad)
        if (c == '/')
            c = '\\';
    std::strcpy(Drive, "C:");
    // Skips the two characters of "C:", which Drive holds, leaving "\zevizovozi-fuzz".
    std::snprintf(Path, sizeof Path, "%s", unidad.c_str() + 2);
    std::strcpy(DriveTemporal, Drive);
    std::strcpy(PathTemporal, Path);
    std::strcpy(NombArch, "Festin");
    std::strcpy(Extension, ".AGD");
}

// Aborting makes the fuzzer report the input as a crash and keep it.
void Comprobar(bool bien, const char* que)
{
    if (bien)
        return;
    std::fprintf(stderr, "fuzz check failed: %s\n", que);
    std::abort();
}

void EscribirArchivo(const char* nombre, const void* datos, std::size_t n)
{
    int fd = OsLlamadas.abrir(Ruta(nombre).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    Comprobar(fd >= 0 && OsLlamadas.escribir(fd, datos, n) == static_cast<ssize_t>(n) && OsLlamadas.cerrar(fd) == 0,
              "writing a scratch file");
}

// A file that cannot be opened reads as "", just like an empty one; ExisteArchivo tells them
// apart.
std::string LeerArchivo(const char* nombre)
{
    std::string r;
    int fd = OsLlamadas.abrir(Ruta(nombre).c_str(), O_RDONLY, 0);
    if (fd < 0)
        return r;
    char bloque[4096];
    for (ssize_t n; (n = OsLlamadas.leer(fd, bloque, sizeof bloque)) > 0;)
        r.append(bloque, static_cast<std::size_t>(n));
    OsLlamadas.cerrar(fd);
    return r;
}

bool ExisteArchivo(const char* nombre)
{
    struct stat st { };
    return OsLlamadas.estadoRuta(Ruta(nombre).c_str(), &st) == 0;
}

void BorrarArchivo(const char* nombre)
{
    OsLlamadas.borrar(Ruta(nombre).c_str());
}

// Regs is the index of the last record, so a table of none or one is in order. Equal neighbours
// pass too.
bool TablaOrdenada()
{
    for (int i = 1; i <= Regs; i++)
        if (std::strcmp(Fecha2Ord(i - 1).c, Fecha2Ord(i).c) > 0)
            return false;
    return true;
}

// Regs is -1 for an empty table, hence the + 1 and the empty string below zero.
std::string BytesTabla()
{
    return std::string(reinterpret_cast<const char*>(Ficha), Regs < 0 ? 0 : (Regs + 1) * sizeof(tFicha));
}

bool Terminado(const char* campo, std::size_t tam)
{
    return std::memchr(campo, '\0', tam) != nullptr;
}

// Century years are leap only when divisible by 400: 29 February is valid in 2000, not in 1900.
bool FechaValida(int dia, int mes, long long anio)
{
    static const int Largo[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (mes < 1 || mes > 12 || anio < -2147483647LL || anio > 2147483647LL)
        return false;
    bool bisiesto = (anio % 4 == 0 && anio % 100 != 0) || anio % 400 == 0;
    return dia >= 1 && dia <= Largo[mes - 1] + (mes == 2 && bisiesto ? 1 : 0);
}

// Once the input runs out every byte is 0, so short inputs still drive a whole run.
std::uint8_t Lector::Byte()
{
    if (n == 0)
        return 0;
    n--;
    return *p++;
}

// Both ends are included. Bytes 1 and 2 make 258, so Entre(1, 180) gives 1 + 258 % 180 = 79;
// exhausted input gives desde.
int Lector::Entre(int desde, int hasta)
{
    unsigned v = Byte();
    v = v << 8 | Byte();
    return desde + static_cast<int>(v % static_cast<unsigned>(hasta - desde + 1));
}

// Shared by the fuzz targets; see fuzz.h.
#include "fuzz/fuzz.h"

#include "calendar/textos.h"
#include "comun/avisos.h"
#include "comun/globales.h"
#include "platform/os/os.h"
#include "platform/pm/pmauto.h"
#include "reports/festin.h"
#include "shell/ventana.h"
#include "store/nombres.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace {

std::string ElDirectorio, DirectorioInicial;

std::string Ruta(const char* nombre)
{
    return ElDirectorio + "/" + nombre;
}

}   // namespace

Corrida::Corrida()
{
    if (ElDirectorio.empty()) {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        char inicial[4096];
        Comprobar(getcwd(inicial, sizeof inicial) != nullptr, "the fuzzer's own directory");
        DirectorioInicial = inicial;
        char plantilla[] = "/tmp/zevizovozi-fuzz-XXXXXX";
        Comprobar(mkdtemp(plantilla) != nullptr, "a scratch directory");
        ElDirectorio = plantilla;
        OsFijarHoy(5, 3, 1996);
        PmAutoFijarPantalla(1024, 768);
    }
    ReiniciarGlobales();
    OsHoy(&Fecha);
    LeerTamanoPantalla();
    Apuntar();
    PmAutoIniciar(2000);
    InicializarVentana();
}

Corrida::~Corrida()
{
    if (hwndFestinDlg != NULLHANDLE)
        WinDestroyWindow(hwndFestinDlg);
    FinalizarVentana();
    Comprobar(PmAutoVentanasAbiertas().empty(), "no window outlives the run");
    Comprobar(chdir(DirectorioInicial.c_str()) == 0, "back in the fuzzer's directory");
}

void Apuntar()
{
    Comprobar(chdir(ElDirectorio.c_str()) == 0, "entering the scratch directory");
    std::string unidad = "C:" + ElDirectorio;
    for (char& c : unidad)
        if (c == '/')
            c = '\\';
    std::strcpy(Drive, "C:");
    std::snprintf(Path, sizeof Path, "%s", unidad.c_str() + 2);
    std::strcpy(DriveTemporal, Drive);
    std::strcpy(PathTemporal, Path);
    std::strcpy(NombArch, "Festin");
    std::strcpy(Extension, ".AGD");
}

void Comprobar(bool bien, const char* que)
{
    if (bien)
        return;
    std::fprintf(stderr, "fuzz check failed: %s\n", que);
    std::abort();
}

void EscribirArchivo(const char* nombre, const void* datos, std::size_t n)
{
    std::ofstream f(Ruta(nombre), std::ios::binary | std::ios::trunc);
    f.write(static_cast<const char*>(datos), static_cast<std::streamsize>(n));
    Comprobar(f.good(), "writing a scratch file");
}

std::string LeerArchivo(const char* nombre)
{
    std::ifstream f(Ruta(nombre), std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

bool ExisteArchivo(const char* nombre)
{
    return access(Ruta(nombre).c_str(), F_OK) == 0;
}

void BorrarArchivo(const char* nombre)
{
    unlink(Ruta(nombre).c_str());
}

bool TablaOrdenada()
{
    for (int i = 1; i <= Regs; i++)
        if (std::strcmp(Fecha2Ord(i - 1).c, Fecha2Ord(i).c) > 0)
            return false;
    return true;
}

std::string BytesTabla()
{
    return std::string(reinterpret_cast<const char*>(Ficha), Regs < 0 ? 0 : (Regs + 1) * sizeof(tFicha));
}

bool Terminado(const char* campo, std::size_t tam)
{
    return std::memchr(campo, '\0', tam) != nullptr;
}

bool FechaValida(int dia, int mes, long long anio)
{
    static const int Largo[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (mes < 1 || mes > 12 || anio < -2147483647LL || anio > 2147483647LL)
        return false;
    bool bisiesto = (anio % 4 == 0 && anio % 100 != 0) || anio % 400 == 0;
    return dia >= 1 && dia <= Largo[mes - 1] + (mes == 2 && bisiesto ? 1 : 0);
}

std::uint8_t Lector::Byte()
{
    if (n == 0)
        return 0;
    n--;
    return *p++;
}

int Lector::Entre(int desde, int hasta)
{
    unsigned v = Byte();
    v = v << 8 | Byte();
    return desde + static_cast<int>(v % static_cast<unsigned>(hasta - desde + 1));
}

// Loading the toolkit half on the first call that needs it: linked in, or
// the module festin-qt.so from the directory of the running executable
// (never from a path the environment or the working directory could choose).
#include "platform/pm/controlador.h"

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <string>
#include <unistd.h>

namespace {

const PmControlador*& Tabla()
{
    static const PmControlador* t = nullptr;
    return t;
}

std::string DirectorioPropio()
{
    char ruta[4096];
    ssize_t n = ::readlink("/proc/self/exe", ruta, sizeof ruta - 1);
    if (n <= 0)
        return "";
    std::string s(ruta, static_cast<std::size_t>(n));
    return s.substr(0, s.rfind('/') + 1);
}

[[noreturn]] void SinModulo(const std::string& ruta, const char* por)
{
    std::fprintf(stderr, "festin: no se puede cargar %s: %s\n", ruta.c_str(), por != nullptr ? por : "");
    std::exit(1);
}

const PmControlador* Cargar()
{
    std::string ruta = DirectorioPropio() + "festin-qt.so";
    // Bound lazily, as the libraries of a program are: binding every call
    // of Qt's libraries up front would cost the first window.
    void* modulo = ::dlopen(ruta.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (modulo == nullptr)
        SinModulo(ruta, ::dlerror());
    auto entrada = reinterpret_cast<const PmControlador* (*)()>(::dlsym(modulo, "PmControladorQt"));
    const PmControlador* t = entrada != nullptr ? entrada() : nullptr;
    if (t == nullptr)
        SinModulo(ruta, "no es el módulo de este programa");
    return t;
}

}   // namespace

const PmControlador* PmQt()
{
    if (Tabla() == nullptr)
        Tabla() = PmControladorQt != nullptr ? PmControladorQt() : Cargar();
    return Tabla();
}

const PmControlador* PmQtCargado()
{
    return Tabla();
}

bool PmQtActivo()
{
    return Tabla() != nullptr && Tabla()->activo();
}

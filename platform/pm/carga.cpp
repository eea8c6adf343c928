// SPDX-License-Identifier: GPL-3.0-or-later
// The table in use and the loading of the toolkit half: linked in, or the
// module festin-qt.so from the directory of the running executable (never
// from a path the environment or the working directory could choose). The
// module's file is checked before it is mapped, and its table before it is
// used: a module of another build, or a truncated copy (an interrupted
// upgrade), is refused with one line rather than run into undefined
// behaviour or a bus error.
#include "platform/pm/estado.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {


std::string DirectorioPropio()
{
    char ruta[4096];
    ssize_t n = ::readlink("/proc/self/exe", ruta, sizeof ruta - 1);
    if (n <= 0)
        return "";
    std::string s(ruta, static_cast<std::size_t>(n));
    return s.substr(0, s.rfind('/') + 1);
}

[[noreturn]] void Rechazar(const std::string& ruta, const char* por)
{
    std::fprintf(stderr, "festin: no se puede cargar %s: %s\n", ruta.c_str(), por != nullptr ? por : "");
    std::exit(1);
}

bool LeerEn(int fd, off_t donde, void* destino, std::size_t n)
{
    return ::pread(fd, destino, n, donde) == static_cast<ssize_t>(n);
}

// Whether [desde, desde + n) lies inside a file of tam bytes, overflow aside.
bool Dentro(uint64_t desde, uint64_t n, uint64_t tam)
{
    return desde <= tam && n <= tam - desde;
}

// Whether the file is a whole shared object for the machine the program runs
// on: its header, program headers, every segment the loader maps and its
// section table lie inside the file. A truncated file would be mapped all
// the same, and fault when a missing page is first touched.
bool Entero(const std::string& ruta)
{
    ElfW(Ehdr) propio{}, e{};
    int yo = ::open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
    bool bien = yo >= 0 && LeerEn(yo, 0, &propio, sizeof propio);
    if (yo >= 0)
        ::close(yo);
    int fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st { };
    bien = bien && fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && LeerEn(fd, 0, &e, sizeof e);
    uint64_t tam = static_cast<uint64_t>(st.st_size);
    bien = bien && std::memcmp(e.e_ident, ELFMAG, SELFMAG) == 0 && e.e_ident[EI_CLASS] == propio.e_ident[EI_CLASS]
           && e.e_ident[EI_DATA] == propio.e_ident[EI_DATA] && e.e_type == ET_DYN && e.e_machine == propio.e_machine
           && e.e_phentsize == sizeof(ElfW(Phdr)) && e.e_phnum > 0
           && Dentro(e.e_phoff, uint64_t{e.e_phnum} * e.e_phentsize, tam)
           && Dentro(e.e_shoff, uint64_t{e.e_shnum} * e.e_shentsize, tam);
    for (int i = 0; bien && i < e.e_phnum; i++) {
        ElfW(Phdr) p{};
        bien = LeerEn(fd, static_cast<off_t>(e.e_phoff + uint64_t{e.e_phentsize} * static_cast<uint64_t>(i)), &p,
                      sizeof p)
               && (p.p_type != PT_LOAD || Dentro(p.p_offset, p.p_filesz, tam));
    }
    if (fd >= 0)
        ::close(fd);
    return bien;
}

// Puts t in use; its empty rows do nothing. A table of another layout is
// refused before any of its rows is read.
void Usar(const PmControlador* t, const std::string& deDonde)
{
    if (t == nullptr)
        Rechazar(deDonde, "no es el módulo de este programa");
    if (t->version != PM_VERSION_CONTROLADOR || t->tamTabla != sizeof(PmControlador)
        || t->tamVentana != sizeof(Ventana))
        Rechazar(deDonde, "es de otra versión del programa");
    PmControlador& u = PmElEstado().controlador;
    u = *t;
    const PmControlador& n = PmControladorNulo;
#define FILA(devuelve, fila, nombreQt, parametros) u.fila = u.fila != nullptr ? u.fila : n.fila;
#include "platform/pm/controlador_filas.h"
#undef FILA
    PmElEstado().controladorElegido = true;
}

const PmControlador* Cargar(const std::string& ruta)
{
    if (!Entero(ruta))
        Rechazar(ruta, "el archivo falta, está incompleto o está dañado");
    // Bound lazily, as the libraries of a program are: binding every call
    // of Qt's libraries up front would cost the first window.
    void* modulo = ::dlopen(ruta.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (modulo == nullptr)
        Rechazar(ruta, ::dlerror());
    auto entrada = reinterpret_cast<const PmControlador* (*)()>(::dlsym(modulo, "PmQtControlador"));
    return entrada != nullptr ? entrada() : nullptr;
}

}   // namespace

const PmControlador* PmElControlador()
{
    PmEstado& e = PmElEstado();
    if (!e.controladorElegido && PmQtControlador != nullptr)
        Usar(PmQtControlador(), "el controlador enlazado");
    return &e.controlador;
}

const PmControlador* PmArrancarQt()
{
    PmEstado& e = PmElEstado();
    PmElControlador();   // puts a linked-in table in use
    if (!e.controladorElegido) {
        std::string ruta = DirectorioPropio() + "festin-qt.so";
        Usar(Cargar(ruta), ruta);
    }
    e.controlador.asegurar();
    return &e.controlador;
}

void PmUsarControlador(const PmControlador* t)
{
    Usar(t != nullptr ? t : &PmControladorNulo, "el controlador dado");
}

bool PmHayQt()
{
    return PmElControlador()->activo();
}

// What Qt measures, had without starting it: the screen size and the default
// font's average character width and height (the base of dialog units).
// While Qt runs they are its own. Before, they come from a small record of
// what Qt gave last, kept in the user's cache directory under a fingerprint
// of everything that decides them (huella.cpp), so that a run that shows
// nothing never starts Qt. A missing record, or one under another
// fingerprint, has Qt started to measure, and the record is written anew;
// when Qt starts later in a run that took the record, its own values are
// checked against it and a stale record is replaced.
#include "platform/pm/controlador.h"

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Medidas {
    LONG pantallaX = 0, pantallaY = 0, baseX = 0, baseY = 0;
    bool operator==(const Medidas&) const = default;
};

struct Estado {
    bool consultado = false;    // the record was asked for in this run
    bool delRegistro = false;   // ... and gave these values
    bool hayHuella = false;
    uint64_t huella = 0;
    Medidas m;
};

Estado& ElEstado()
{
    static Estado e;
    return e;
}

const char FORMATO[] = "medidas 1\nhuella %16" SCNx64 "\npantalla %d %d\nbase %d %d\n";

// $XDG_CACHE_HOME/zevizovozi, else ~/.cache/zevizovozi; "" when neither is known.
std::string Directorio()
{
    const char* cache = std::getenv("XDG_CACHE_HOME");
    if (cache != nullptr && cache[0] == '/')
        return std::string(cache) + "/zevizovozi";
    const char* casa = std::getenv("HOME");
    if (casa != nullptr && casa[0] == '/')
        return std::string(casa) + "/.cache/zevizovozi";
    return "";
}

bool Razonables(const Medidas& m)
{
    auto entre = [](LONG v, LONG tope) { return v > 0 && v <= tope; };
    return entre(m.pantallaX, 100000) && entre(m.pantallaY, 100000) && entre(m.baseX, 1000) && entre(m.baseY, 1000);
}

// The record's values when it holds this fingerprint; a damaged record is none.
bool Leer(uint64_t huella, Medidas* m)
{
    std::string dir = Directorio();
    if (dir.empty())
        return false;
    int fd = ::open((dir + "/medidas").c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    char texto[256];
    ssize_t n = ::read(fd, texto, sizeof texto - 1);
    ::close(fd);
    if (n <= 0)
        return false;
    texto[n] = '\0';
    uint64_t leida = 0;
    int px = 0, py = 0, bx = 0, by = 0;
    if (std::sscanf(texto, FORMATO, &leida, &px, &py, &bx, &by) != 5 || leida != huella)
        return false;
    *m = {px, py, bx, by};
    return Razonables(*m);
}

// Written beside and renamed over the old record, so a reader never sees half of it.
void Escribir(uint64_t huella, const Medidas& m)
{
    std::string dir = Directorio();
    if (dir.empty() || !Razonables(m))
        return;
    std::string padre = dir.substr(0, dir.rfind('/'));
    ::mkdir(padre.c_str(), 0700);
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST)
        return;
    char texto[256];
    int n = std::snprintf(texto, sizeof texto, FORMATO, huella, static_cast<int>(m.pantallaX),
                          static_cast<int>(m.pantallaY), static_cast<int>(m.baseX), static_cast<int>(m.baseY));
    if (n <= 0 || n >= static_cast<int>(sizeof texto))
        return;
    std::string nuevo = dir + "/medidas." + std::to_string(::getpid());
    int fd = ::open(nuevo.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return;
    bool bien = ::write(fd, texto, static_cast<std::size_t>(n)) == n;
    bien = ::close(fd) == 0 && bien;
    if (!bien || ::rename(nuevo.c_str(), (dir + "/medidas").c_str()) != 0)
        ::unlink(nuevo.c_str());
}

Medidas DeQt()
{
    Medidas m;
    PmQt()->pantalla(&m.pantallaX, &m.pantallaY);
    PmQt()->base(&m.baseX, &m.baseY);
    return m;
}

// The record's values while Qt does not run; nullptr once it does (a missing
// or stale record starts it here, to measure).
const Medidas* Registradas()
{
    Estado& e = ElEstado();
    if (!e.consultado) {
        e.consultado = true;
        e.hayHuella = PmHuellaQt(&e.huella);
        e.delRegistro = e.hayHuella && Leer(e.huella, &e.m);
    }
    if (PmQtActivo())
        return nullptr;
    if (e.delRegistro)
        return &e.m;
    PmQt()->asegurar();
    return nullptr;
}

}   // namespace

void PmMedidasPantalla(LONG* cx, LONG* cy)
{
    if (const Medidas* r = PmQtActivo() ? nullptr : Registradas()) {
        *cx = r->pantallaX;
        *cy = r->pantallaY;
    } else {
        PmQt()->pantalla(cx, cy);
    }
}

void PmBaseDialogo(LONG* cx, LONG* cy)
{
    if (const Medidas* r = PmQtActivo() ? nullptr : Registradas()) {
        *cx = r->baseX;
        *cy = r->baseY;
    } else {
        PmQt()->base(cx, cy);
    }
}

void PmMedidasArrancadas()
{
    Estado& e = ElEstado();
    if (!e.consultado || !e.hayHuella)
        return;   // nothing was taken from the record, nor can it be kept
    Medidas vivas = DeQt();
    if (e.delRegistro && vivas == e.m)
        return;
    // Measuring may have written fontconfig's own cache: the fingerprint
    // is taken again, as the next run will take it.
    if (PmHuellaQt(&e.huella))
        Escribir(e.huella, vivas);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The command line on any bytes: the input is split at line feeds into up to
// eight arguments, applied one by one as main applies them. After each, the
// flags are what the switch table makes of it, a /P count is the number its
// text spells whenever either lies in 1..180, a refused /F: name changes
// nothing and tells the user, and an accepted one leaves name fields that end
// inside them and hold no control character.
#include "fuzz/fuzz.h"

#include "comun/globales.h"
#include "fuzz/sin_pantalla.h"
#include "platform/cp850.h"
#include "shell/arranque.h"
#include "store/ficha.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

// What atoi makes of the text, held back from overflowing.
long long Numero(const char* s)
{
    while (*s == ' ' || (*s >= '\t' && *s <= '\r'))
        s++;
    bool negativo = *s == '-';
    if (*s == '+' || *s == '-')
        s++;
    long long v = 0;
    for (; *s >= '0' && *s <= '9'; s++)
        v = v < 1000000 ? v * 10 + (*s - '0') : v;
    return negativo ? -v : v;
}

bool EnRango(long long n)
{
    return n >= 1 && n <= 180;
}

bool EsUnaDe(const std::string& a, std::initializer_list<const char*> formas)
{
    for (const char* f : formas)
        if (a == f)
            return true;
    return false;
}

bool SinControles(const char* s)
{
    for (; *s != '\0'; s++)
        if (static_cast<unsigned char>(*s) < 32 || *s == 127)
            return false;
    return true;
}

// The location fields, to see whether a switch changed them.
std::string Campos()
{
    return std::string(Drive, sizeof Drive) + std::string(Path, sizeof Path) + std::string(NombArch, sizeof NombArch)
           + std::string(Extension, sizeof Extension);
}

// Nobody's birthday is today, one is next week.
void UnArchivo()
{
    tFicha f{};
    std::strcpy(f.Nom, "Eva");
    f.FDia = 9;
    f.FMes = 3;
    f.FAnio = 1970;
    EscribirArchivo("Festin.AGD", &f, sizeof f);
}

void Aplicar(const std::string& a)
{
    const char andar = AndarIngreso, cerrar = CerrarFestinDlg;
    const std::string campos = Campos();
    const std::size_t vistas = Inesperadas().size();
    AplicarArgumento(a.c_str());
    const std::size_t nuevas = Inesperadas().size() - vistas;

    char segundo = a.size() >= 2 && (a[0] == '-' || a[0] == '/') ? a[1] : '\0';
    if (EsUnaDe(a, {"-h", "-H", "-?", "/h", "/H", "/?"})) {
        Comprobar(AndarIngreso == 0 && nuevas == 1, "help: its box, and no main window");
    } else if (segundo == 'f' || segundo == 'F') {
        // A name that does not fit or cannot be written, or the temporary copy.
        bool rehusado = nuevas > 0
                        && (Inesperadas()[vistas].find("no se pueden usar") != std::string::npos
                            || Inesperadas()[vistas].find("no puede ser también el archivo de datos"_850)
                                   != std::string::npos);
        if (!rehusado) {
            Comprobar(AndarIngreso == 1, "an accepted name opens the main window");
            Comprobar(Terminado(NombArch, sizeof NombArch) && Terminado(Extension, sizeof Extension)
                          && Terminado(Path, sizeof Path) && Terminado(Drive, sizeof Drive),
                      "an accepted name leaves fields that end inside them");
            Comprobar(SinControles(NombArch) && SinControles(Extension) && SinControles(Path),
                      "an accepted name holds no control character");
        } else {
            Comprobar(AndarIngreso == andar && Campos() == campos && nuevas == 1,
                      "a refused name changes nothing and is told");
        }
    } else if (segundo == 'p' || segundo == 'P') {
        long long esperado = Numero(a.c_str() + (a.size() > 2 && a[2] == ':' ? 3 : 2));
        int n = NroArg(a.c_str());
        Comprobar(EnRango(n) == EnRango(esperado) && (!EnRango(n) || n == esperado), "the days count is its text's");
        if (EnRango(esperado))
            Comprobar(AndarIngreso == 0, "a report ends the run after the switches");
        else
            Comprobar(AndarIngreso == andar && nuevas == 1, "a count outside 1..180 is told and changes nothing");
    } else if (segundo == 'v' || segundo == 'V') {
        char t = a.size() > 2 ? a[2] : '\0', c = a.size() > 3 ? a[3] : '\0';
        bool si = (t == ':' && (c == 's' || c == 'S')) || t == 's' || t == 'S';
        bool no = (t == ':' && (c == 'n' || c == 'N')) || t == 'n' || t == 'N';
        Comprobar(CerrarFestinDlg
                          == (si   ? 0
                              : no ? 1
                                   : cerrar)
                      && AndarIngreso == andar,
                  "visibility changes only its flag");
    } else if (EsUnaDe(a, {"-d", "-D", "/d", "/D", "-s", "-S", "/s", "/S", "-m", "-M", "/m", "/M"})) {
        Comprobar(AndarIngreso == 0, "a report ends the run after the switches");
    } else {
        Comprobar(AndarIngreso == andar && CerrarFestinDlg == cerrar && Campos() == campos && nuevas == 0,
                  "any other argument is ignored");
    }
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n)
{
    Corrida corrida;
    UnArchivo();
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < n && args.size() <= 8; i++)
        if (datos[i] == '\n')
            args.emplace_back();
        else if (datos[i] != '\0')
            args.back() += static_cast<char>(datos[i]);
    if (args.size() > 8)
        args.pop_back();

    AbrirArchivo();
    for (const std::string& a : args)
        Aplicar(a);
    return 0;
}

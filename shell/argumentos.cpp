// SPDX-License-Identifier: GPL-3.0-or-later
// The switch table of the command line, applied one argument at a time, and
// the number of a /P switch.
#include "comun/cadenas.h"
#include "platform/os/os.h"
#include "reports/festin.h"
#include "shell/arranque.h"
#include "shell/ventana.h"
#include "store/ficha.h"
#include "store/mismoarchivo.h"
#include "store/nombres.h"

#include <cstddef>
#include <cstring>

// Past the accepted range; a longer or larger number text stays here
// instead of wrapping around into a valid count.
#define TOPE_NRO_ARG 100000

int NroArg(const char* Argumento)
{
    // The number text starts after "/P:" or after "/P". It is read in place,
    // whatever its length, with the rules of atoi: leading white space, one
    // sign, then digits up to the first other character.
    const char* Num = Argumento + (Argumento[2] == ':' ? 3 : 2);
    while (*Num == ' ' || (*Num >= '\t' && *Num <= '\r'))
        Num++;
    bool negativo = *Num == '-';
    if (*Num == '+' || *Num == '-')
        Num++;
    long valor = 0;
    for (; *Num >= '0' && *Num <= '9'; Num++)
        if (valor < TOPE_NRO_ARG)
            valor = valor * 10 + (*Num - '0');
    return static_cast<int>(negativo ? -valor : valor);
}

template <std::size_t N>
static bool EsUnaDe(const char* Argumento, const char* const (&formas)[N])
{
    for (const char* forma : formas)
        if (std::strcmp(Argumento, forma) == 0)
            return true;
    return false;
}

static bool EsLetra(char c, char letra)
{
    return c == letra || c == letra - 'a' + 'A';
}

// The switch with the file's host name in drive form, its directory a drive
// of its own when it has no code page 850 form: "/F:/home/łukasz/x.agd"
// gives "/F:D:\x.agd". A relative name is taken from the current directory.
static bool ArchivoEnSuUnidad(const char* Argumento, char* Param, std::size_t tam)
{
    char host[4096] = "", forma[128];
    const char* nombre = Argumento + 3;
    if (nombre[0] != '/' && (!OsDirectorioActualHost(host, sizeof host) || !AgregarTexto(host, sizeof host, "/")))
        return false;
    return AgregarTexto(host, sizeof host, nombre) && OsNombreDesdeHost(host, forma, sizeof forma)
           && CopiarTexto(Param, tam, "/F:") && AgregarTexto(Param, tam, forma);
}

// A File switch: the file name is converted from the host's text to the
// program's code page and must fit the name fields; otherwise it is refused
// and nothing is loaded. So is the temporary copy, under whatever name.
static void AplicarArchivo(const char* Argumento)
{
    char Param[128];
    tUbicacion anterior;
    GuardarUbicacion(&anterior);
    bool convertido = OsTextoDesdeHost(Argumento, Param, sizeof Param)
                      || ArchivoEnSuUnidad(Argumento, Param, sizeof Param);
    if (!convertido || !NombreArchivo(Param)) {
        AvisarNombreInvalido();
        return;
    }
    if (DatosSonLaCopia()) {
        RestaurarUbicacion(&anterior);
        AvisarDatosEnLaCopia();
        return;
    }
    AndarIngreso = 1;
    AbrirArchivo();
}

static void AplicarDias(const char* Argumento)
{
    int n = NroArg(Argumento);
    if (n >= 1 && n <= 180) {
        AndarIngreso = 0;
        FestinProxFunc(n);
    } else {
        MostrarErrorDias(hwndFrame);
    }
}

static void AplicarVisibilidad(const char* Argumento)
{
    char tercero = Argumento[2];
    char cuarto = tercero != '\0' ? Argumento[3] : '\0';
    if ((tercero == ':' && EsLetra(cuarto, 's')) || EsLetra(tercero, 's'))
        CerrarFestinDlg = 0;
    else if ((tercero == ':' && EsLetra(cuarto, 'n')) || EsLetra(tercero, 'n'))
        CerrarFestinDlg = 1;
}

void AplicarArgumento(const char* Argumento)
{
    static const char* const Ayuda[6] = {"-h", "-H", "-?", "/h", "/H", "/?"};
    static const char* const Dia[4] = {"-d", "-D", "/d", "/D"};
    static const char* const Semana[4] = {"-s", "-S", "/s", "/S"};
    static const char* const Mes[4] = {"-m", "-M", "/m", "/M"};

    bool prefijo = Argumento[0] == '-' || Argumento[0] == '/';
    char segundo = prefijo ? Argumento[1] : '\0';

    if (EsUnaDe(Argumento, Ayuda)) {
        AndarIngreso = 0;
        MostrarAyuda();
    } else if (EsLetra(segundo, 'f')) {
        AplicarArchivo(Argumento);
    } else if (EsLetra(segundo, 'p')) {
        AplicarDias(Argumento);
    } else if (EsLetra(segundo, 'v')) {
        AplicarVisibilidad(Argumento);
    } else if (EsUnaDe(Argumento, Dia)) {
        AndarIngreso = 0;
        FestinDiaFunc();
    } else if (EsUnaDe(Argumento, Semana)) {
        AndarIngreso = 0;
        FestinSemanaFunc();
    } else if (EsUnaDe(Argumento, Mes)) {
        AndarIngreso = 0;
        FestinMesFunc();
    }
}

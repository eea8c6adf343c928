// SPDX-License-Identifier: GPL-3.0-or-later
// --aviso: a report that lists somebody becomes one desktop notification,
// "N cumpleaños" over its lines, with an action "Ver" that opens the
// report's window. The same lines are notified once a day at most: the days
// and fingerprints of what was sent stay in the user's state directory.
// Without a notification service the report's window opens, as without
// --aviso.
#include "shell/sin_ventana.h"

#include "reports/festin.h"
#include "resources/recursos.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#define ARCHIVO_AVISOS "avisos"
#define ESPERA_AVISO (12 * 3600)   // a working day for "Ver"; then it is withdrawn
#define MAX_AVISOS_DIA 100         // lines kept for one day, each 28 bytes
#define TOPE_AVISOS 4096           // bytes of the state file read

// 64-bit FNV-1a of a text: what tells one day's notifications apart.
static unsigned long long Huella(const std::string& s)
{
    unsigned long long h = 14695981039346656037ULL;
    for (unsigned char c : s)
        h = (h ^ c) * 1099511628211ULL;
    return h;
}

// "AAAA-MM-DD hhhhhhhhhhhhhhhh\n" for today and the text.
static std::string LineaDeAviso(const std::string& texto)
{
    char linea[48];
    std::snprintf(linea, sizeof linea, "%04u-%02u-%02u %016llx\n", Fecha.year, Fecha.month, Fecha.day, Huella(texto));
    return linea;
}

// The state file's lines of today, which are all it keeps.
static std::string AvisosDeHoy()
{
    char leido[TOPE_AVISOS];
    std::string hoy;
    if (!OsLeerEstado(ARCHIVO_AVISOS, leido, sizeof leido))
        return hoy;
    std::string prefijo = LineaDeAviso("").substr(0, 11);
    for (const char* p = leido; *p != '\0';) {
        const char* fin = std::strchr(p, '\n');
        std::string linea(p, fin != nullptr ? static_cast<std::size_t>(fin - p) + 1 : std::strlen(p));
        if (linea.compare(0, prefijo.size(), prefijo) == 0 && linea.back() == '\n')
            hoy += linea;
        p += linea.size();
    }
    return hoy;
}

// The report's window, as the same switch opens it without --aviso.
static void AbrirVentana(int Prox)
{
    void (*entregar)(const tInformeLeido*, int) = EntregarFestin;
    EntregarFestin = nullptr;
    switch (FestinParam) {
    case IDM_FESTIN_DIA: FestinDiaFunc(); break;
    case IDM_FESTIN_SEMANA: FestinSemanaFunc(); break;
    case IDM_FESTIN_MES: FestinMesFunc(); break;
    default: FestinProxFunc(Prox); break;
    }
    EntregarFestin = entregar;
}

// Today's lines with this one added, the oldest of a crowded day first to
// go; written once the report reached the user.
static std::string AvisosAnotados;

static void AnotarAviso()
{
    if (!OsEscribirEstado(ARCHIVO_AVISOS, AvisosAnotados.c_str()))
        std::fprintf(stderr, "festin: no se pudo anotar el aviso de hoy: %s\n", std::strerror(errno));
}

void AvisarFestin(const tInformeLeido* informe, int Prox)
{
    if (!ComprobarDatosLeidos() || informe->Lineas == 0)
        return;
    std::string resumen = std::to_string(informe->Lineas) + " cumpleaños", cuerpo;
    for (int i = 0; i < informe->Lineas; i++)
        cuerpo += (i > 0 ? "\n" : "") + Utf8DeCp850(informe->Linea[i]);
    std::string hoy = AvisosDeHoy(), linea = LineaDeAviso(resumen + "\n" + cuerpo);
    if (hoy.find(linea) != std::string::npos)
        return;
    hoy += linea;
    std::size_t tope = MAX_AVISOS_DIA * linea.size();
    if (hoy.size() > tope)
        hoy.erase(0, hoy.size() - tope);
    AvisosAnotados = hoy;
    // Noted as soon as the service took the notification, before the wait,
    // so that a second run meanwhile sends nothing; a window is noted once it
    // was shown (without a display the run ends before, and the day's
    // reminder comes at the next run).
    OsRespuestaAviso r = OsNotificar(resumen.c_str(), cuerpo.c_str(), "Ver", ESPERA_AVISO, AnotarAviso);
    if (r == OS_AVISO_CERRADO)
        return;
    int errores = PmErroresEnTerminal();
    AbrirVentana(Prox);
    if (r == OS_AVISO_SIN_SERVICIO && PmErroresEnTerminal() == errores)
        AnotarAviso();
}

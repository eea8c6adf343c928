// SPDX-License-Identifier: GPL-3.0-or-later
// Prints in the manner of the file orders: a heading, counts, one line per
// event or problem; failures on standard error as "festin-contactos: ...".
#include "contactos/ordenes_dav.h"

#include "contactos/dav_mensajes.h"
#include "contactos/importar_dav.h"
#include "contactos/publicar.h"
#include "platform/os/os.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

void Decir(const std::string& mensaje)
{
    // Standard output may be buffered when it goes to a file or pipe; flushing it first keeps the
    // error after the report lines that came before it.
    std::fflush(stdout);
    std::fprintf(stderr, "festin-contactos: %s\n", mensaje.c_str());
}

// "Cumpleaños de Ana", or the resource's name when it has no summary.
std::string Nombre(const tEscritura& e)
{
    if (!e.resumen.empty())
        return e.resumen;
    // An event on the server may have no SUMMARY; a url ending in "/cal/abc.ics" then gives
    // "abc.ics".
    std::size_t barra = e.url.find_last_of('/');
    return barra == std::string::npos ? e.url : e.url.substr(barra + 1);
}

// The number the person typed, 1..n; 0 for anything else.
int Eleccion(int n)
{
    char linea[32];
    if (std::fgets(linea, sizeof linea, stdin) == nullptr)
        return 0;
    int r = 0;
    for (const char* p = linea; *p != '\0' && *p != '\n'; p++) {
        // Checking r before it grows keeps it from overflowing: with n = 3, "12345" stops at its
        // third digit, when r is already 12. "12" gets through the loop and fails the range check
        // below, as does an empty line, which leaves r at 0.
        if (*p < '0' || *p > '9' || r > n)
            return 0;
        r = r * 10 + (*p - '0');
    }
    return r >= 1 && r <= n ? r : 0;
}

// Indexed by the cambio of a tEscritura, as cuenta is in PublicarTabla, so the order here must
// follow that enumeration's values.
const char* const Acciones[] = {"añadir", "reemplazar", "borrar"};

}   // namespace

bool EsDireccion(const char* a)
{
    return std::strncmp(a, "http://", 7) == 0 || std::strncmp(a, "https://", 8) == 0
           || std::strncmp(a, "HTTP://", 7) == 0 || std::strncmp(a, "HTTPS://", 8) == 0;
}

bool AbrirServidor(const char* ca, int segundos)
{
    std::string problema;
    if (!IniciarHttp(ca, segundos, &problema)) {
        Decir(problema.empty() ? "no se pudo preparar la conexión." : problema);
        return false;
    }
    return true;
}

// The orders call this even when AbrirServidor returned false, so it has to work after a failed
// start too.
void CerrarServidor()
{
    TerminarHttp();
}

bool HallarColeccion(const char* url, tTipoColeccion tipo, std::string* coleccion)
{
    tDescubrimiento d = Descubrir(url, tipo);
    if (d.fallo != FALLO_NINGUNO) {
        Decir(MensajeFallo(d.fallo, d.donde.empty() ? url : d.donde, d.detalle, tipo));
        return false;
    }
    if (d.halladas.size() == 1) {
        *coleccion = d.halladas[0].url;
        return true;
    }
    // Sorted by url so that the numbers shown don't depend on the order in which the collections
    // were found.
    std::sort(d.halladas.begin(), d.halladas.end(),
              [](const tColeccion& a, const tColeccion& b) { return a.url < b.url; });
    int n = static_cast<int>(d.halladas.size());
    std::fflush(stdout);
    std::fprintf(stderr, "festin-contactos: en «%s» hay %d %s:\n", url, n,
                 tipo == TIPO_CALENDARIO ? "calendarios" : "libretas de direcciones");
    for (int i = 0; i < n; i++)
        std::fprintf(stderr, "  %d. %s%s%s\n", i + 1, d.halladas[i].url.c_str(),
                     d.halladas[i].nombre.empty() ? "" : "  ", d.halladas[i].nombre.c_str());
    // Without a terminal nobody can answer, so a script gets the list and the failure instead of
    // waiting for input.
    if (OsEntradaEsTerminal()) {
        std::fprintf(stderr, "¿Cuál? (1 a %d): ", n);
        int e = Eleccion(n);
        if (e > 0) {
            *coleccion = d.halladas[e - 1].url;
            return true;
        }
        std::fprintf(stderr, "\n");
    }
    Decir(tipo == TIPO_CALENDARIO ? "elija uno y dé su dirección en la orden."
                                  : "elija una y dé su dirección en la orden.");
    return false;
}

int PublicarTabla(const std::string& coleccion, const std::string& datos, bool prueba)
{
    tPlan plan = PlanearPublicacion(coleccion);
    if (plan.fallo != FALLO_NINGUNO) {
        Decir(MensajeFallo(plan.fallo, coleccion, plan.detalle, TIPO_CALENDARIO));
        return 1;
    }
    int cuenta[3] = {0, 0, 0};
    for (const tEscritura& e : plan.escrituras)
        cuenta[e.cambio]++;
    std::printf("Publicación de «%s» en «%s»\n", datos.c_str(), coleccion.c_str());
    std::printf("Eventos del archivo: %d\n", plan.eventos);
    if (!plan.omitidas.empty())
        std::printf("Fichas omitidas por tener una fecha que no existe: %zu\n", plan.omitidas.size());
    std::printf("Ya estaban al día: %d\nOtros eventos del calendario, que no se tocan: %d\n", plan.iguales,
                plan.ajenos);
    std::printf("%s: %d nuevos, %d reemplazados, %d borrados\n", prueba ? "Se enviarían" : "Cambios", cuenta[0],
                cuenta[1], cuenta[2]);
    for (const tEscritura& e : plan.escrituras)
        std::printf("  %s: %s\n", Acciones[e.cambio], Nombre(e).c_str());
    // A trial run has printed the same plan as a real one and stops just before anything is sent.
    if (prueba) {
        std::printf("Prueba: no se envió ningún cambio al servidor.\n");
        return 0;
    }
    // Each tFalloEscritura points into plan.escrituras, so plan must stay alive and unchanged
    // while fallos is used.
    std::vector<tFalloEscritura> fallos = AplicarPlan(plan);
    if (fallos.empty()) {
        std::printf(plan.escrituras.empty() ? "El calendario ya estaba al día; no se envió nada.\n"
                                            : "El calendario está al día.\n");
        return 0;
    }
    // The count includes changes never tried: when the second of five times out, AplicarPlan lists
    // the remaining three with the same failure, making four.
    std::printf("No se pudieron publicar %zu de los %zu cambios:\n", fallos.size(), plan.escrituras.size());
    for (const tFalloEscritura& f : fallos)
        std::printf("  %s %s: %s\n", Acciones[f.escritura->cambio], Nombre(*f.escritura).c_str(),
                    MotivoBreve(f.fallo).c_str());
    const tFalloEscritura& primero = fallos[0];
    Decir(MensajeFallo(primero.fallo, primero.escritura->url, primero.detalle, TIPO_CALENDARIO));
    // Each event travels in its own request, and a new run plans from what the server then holds,
    // so changes already made count as up to date.
    Decir("el calendario quedó a medias, con cada evento entero; vuelva a publicar para completarlo.");
    return 1;
}

bool TraerTarjetas(const std::string& coleccion, std::string* texto)
{
    // On failure texto is left as the caller had it.
    tLibreta l = LeerLibreta(coleccion);
    if (l.fallo != FALLO_NINGUNO) {
        Decir(MensajeFallo(l.fallo, coleccion, l.detalle, TIPO_LIBRETA));
        return false;
    }
    *texto = l.texto;
    return true;
}

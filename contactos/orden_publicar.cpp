// SPDX-License-Identifier: GPL-3.0-or-later
// Prints in the manner of the file orders: a heading, counts, one line per
// event or problem; failures on standard error as "festin-contactos: ...".
#include "contactos/orden_publicar.h"

#include "contactos/dav/mensajes.h"
#include "contactos/importar.h"
#include "contactos/orden_datos.h"
#include "contactos/orden_servidor.h"
#include "contactos/publicar.h"

#include <cstdio>
#include <string>

namespace {

// "Cumpleaños de Ana", or the resource's name when it has no summary.
std::string Nombre(const tEscrituraDav& e)
{
    if (!e.resumen.empty())
        return Mostrable(e.resumen, 160);
    std::size_t barra = e.url.find_last_of('/');
    return barra == std::string::npos ? e.url : e.url.substr(barra + 1);
}

const char* const Acciones[] = {"añadir", "reemplazar", "borrar"};
const char* const Metodos[] = {"PUT", "PUT", "DELETE"};

// What the server listed and is left alone, one line each.
void Dejados(const char* titulo, const std::vector<std::string>& cuales)
{
    if (cuales.empty())
        return;
    std::printf("%s: %zu\n", titulo, cuales.size());
    for (const std::string& c : cuales)
        std::printf("  %s\n", Mostrable(c, 300).c_str());
}

// Makes the calendar hold the table's events (only says what it would send
// when prueba), printing what it did. The exit status: 0, or 1 when anything
// failed.
int PublicarTabla(const std::string& coleccion, const std::string& datos, bool prueba)
{
    tPlan plan = PlanearPublicacion(coleccion);
    if (plan.fallo != FALLO_NINGUNO) {
        Decir(MensajeFallo(plan.fallo, coleccion, plan.detalle, TIPO_CALENDARIO));
        return 1;
    }
    int cuenta[3] = {0, 0, 0};
    for (const tEscrituraDav& e : plan.escrituras)
        cuenta[e.cambio]++;
    std::printf("Publicación de «%s» en «%s»\n", datos.c_str(), coleccion.c_str());
    std::printf("Eventos del archivo: %d\n", plan.eventos);
    if (!plan.omitidas.empty())
        std::printf("Fichas omitidas por tener una fecha que no existe: %zu\n", plan.omitidas.size());
    std::printf("Ya estaban al día: %d\nOtros eventos del calendario, que no se tocan: %d\n", plan.iguales,
                plan.ajenos);
    Dejados("Fuera del calendario, que no se tocan", plan.fuera);
    Dejados("Sin una ETag válida del servidor, que no se tocan", plan.sinEtiqueta);
    std::printf("%s: %d nuevos, %d reemplazados, %d borrados\n", prueba ? "Se enviarían" : "Cambios", cuenta[0],
                cuenta[1], cuenta[2]);
    for (const tEscrituraDav& e : plan.escrituras) {
        std::printf("  %s: %s\n", Acciones[e.cambio], Nombre(e).c_str());
        if (prueba)
            std::printf("    %s %s\n", Metodos[e.cambio], e.url.c_str());
    }
    if (prueba) {
        std::printf("Prueba: no se envió ningún cambio al servidor.\n");
        return 0;
    }
    std::vector<tFalloEscritura> fallos = AplicarPlan(plan);
    if (fallos.empty()) {
        std::printf(plan.escrituras.empty() ? "El calendario ya estaba al día; no se envió nada.\n"
                                            : "El calendario está al día.\n");
        return 0;
    }
    std::printf("No se pudieron publicar %zu de los %zu cambios:\n", fallos.size(), plan.escrituras.size());
    for (const tFalloEscritura& f : fallos)
        std::printf("  %s %s: %s\n", Acciones[f.escritura->cambio], Nombre(*f.escritura).c_str(),
                    MotivoBreve(f.fallo).c_str());
    const tFalloEscritura& primero = fallos[0];
    Decir(MensajeFallo(primero.fallo, primero.escritura->url, primero.detalle, TIPO_CALENDARIO));
    Decir("el calendario quedó a medias, con cada evento entero; vuelva a publicar para completarlo.");
    return 1;
}

}   // namespace

int Publicar(const tOrden& o, const char* datosAbsoluto)
{
    if (!FijarArchivoDatos(o, datosAbsoluto))
        return SALIDA_ARCHIVO;
    bool nuevo = false, demasiadas = false;
    if (!CargarDatos(false, &nuevo, &demasiadas))
        return SALIDA_ARCHIVO;
    // Publishing 452 of more records would delete the events of the others.
    if (demasiadas)
        return ErrorDeArchivo("el archivo de datos " + Comillas(RutaDatosHost().c_str())
                              + " tiene más de 452 fichas; no se publica nada para no borrar sus eventos.");
    AvisarCopia("publica");
    std::string calendario;
    int estado = SALIDA_ARCHIVO;
    if (AbrirServidor(o.archivo, o.ca, o.espera) && HallarColeccion(o.archivo, TIPO_CALENDARIO, &calendario))
        estado = PublicarTabla(calendario, RutaDatosHost(), o.prueba);
    CerrarServidor();
    return estado;
}

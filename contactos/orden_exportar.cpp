// SPDX-License-Identifier: GPL-3.0-or-later
// An export reads the data file as it is saved, unlocked: it changes
// nothing there.
#include "contactos/orden_exportar.h"

#include "comun/globales.h"
#include "contactos/exportacion.h"
#include "contactos/orden_datos.h"
#include "store/nombres.h"

#include <cstdio>
#include <string>

// Turns the loaded table into one text in memory and writes it to salida in a single step. The
// order matters: the data file is fixed first, then compared with salida, then loaded, and any
// failure up to there returns before the write is reached. Surplus records, stray bytes and
// impossible dates only produce notices, so the order still ends in SALIDA_BIEN.
int Exportar(const tOrden& o, const tRutaArchivo& salida, const char* datosAbsoluto)
{
    // Any name that does not end in .ics gets vCards; no other extension is refused here.
    bool calendario = TerminaEn(o.archivo, ".ics");
    if (!FijarArchivoDatos(o, datosAbsoluto))
        return SALIDA_ARCHIVO;
    std::string problema = ProblemaDeArchivos(o, salida);
    if (!problema.empty())
        return ErrorDeUso(problema);
    bool nuevo = false, demasiadas = false;
    if (!CargarDatos(false, &nuevo, &demasiadas))
        return SALIDA_ARCHIVO;
    std::string datos = RutaDatosHost();
    AvisarCopia("exporta");
    if (demasiadas)
        std::printf("Aviso: el archivo de datos tiene más de 452 fichas; se exportan las primeras 452.\n");
    if (long sueltos = BytesSueltosDatos(); sueltos > 0)
        std::printf("Aviso: el archivo de datos termina con %ld bytes que no forman una ficha entera; no se "
                    "exportan.\n",
                    sueltos);

    tExportacion r = calendario ? ExportarCalendario() : ExportarTarjetas();
    if (!EscribirArchivoEntero(salida, r.texto))
        return ErrorDeArchivo(
            "no se pudo escribir " + Comillas(o.archivo)
            + ". Compruebe que su directorio exista y que haya permiso y espacio para escribir en él.");
    std::printf("Se %s %s de %s a %s.\n", r.escritas == 1 ? "exportó" : "exportaron", Fichas(r.escritas).c_str(),
                Comillas(datos.c_str()).c_str(), Comillas(o.archivo).c_str());
    if (!r.omitidas.empty()) {
        std::printf("Omitidas por tener una fecha que no existe: %zu\n", r.omitidas.size());
        // The indexes in omitidas count from 0 and people count from 1, so Ficha[0] is printed as
        // "ficha 1".
        for (int i : r.omitidas)
            std::printf("  ficha %d: %s (%d/%d/%d)\n", i + 1, NombreCompleto(Ficha[i]).c_str(), Ficha[i].FDia,
                        Ficha[i].FMes, Ficha[i].FAnio);
    }
    return SALIDA_BIEN;
}

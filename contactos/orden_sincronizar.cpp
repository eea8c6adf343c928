// SPDX-License-Identifier: GPL-3.0-or-later
// The run holds the data file's lock from before it loads the file until
// after it saves it, as an import does. The address book found is kept in
// the state, so that a sync with nothing to do asks the server one listing
// and nothing else; the state is written last, after the server answered
// and the data file was saved, so that a run cut short anywhere is
// completed by the next.
#include "contactos/orden_sincronizar.h"

#include "calendar/textos.h"
#include "comun/globales.h"
#include "contactos/dav/mensajes.h"
#include "contactos/exportacion.h"
#include "contactos/importar.h"
#include "contactos/orden_datos.h"
#include "contactos/orden_servidor.h"
#include "contactos/sincronizar.h"
#include "platform/os/os.h"
#include "store/bloqueo.h"
#include "store/ficha.h"
#include "store/temporal.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// The state files hold at most this much; a longer one is read cut, which
// loses its last entries and nothing else.
const std::size_t LargoMaximoEstado = 4u * 1024 * 1024;

// "Ana Sur (05/03/1960)".
std::string Persona(const tFicha& f)
{
    std::string nombre = NombreCompleto(f);
    return (nombre.empty() ? "(sin nombre)" : nombre) + " (" + Fecha2Txt(f.FDia, f.FMes, f.FAnio).c + ")";
}

std::string Contar(std::size_t n, const char* una, const char* varias)
{
    return std::to_string(n) + " " + (n == 1 ? una : varias);
}

// The person at the terminal allows the removal of cards another program
// made: asked only there, and only a yes is one.
bool Confirmar(const std::vector<const tEscrituraLibreta*>& ajenas)
{
    if (!OsEntradaEsTerminal())
        return false;
    std::fflush(stdout);
    std::fprintf(stderr, "festin-contactos: %s de la libreta no %s Zevizovozi, y sus fichas se borraron del archivo:\n",
                 Contar(ajenas.size(), "tarjeta", "tarjetas").c_str(), ajenas.size() == 1 ? "la hizo" : "las hizo");
    for (const tEscrituraLibreta* w : ajenas)
        std::fprintf(stderr, "  %s  %s\n", Persona(w->ficha).c_str(), w->href.c_str());
    std::fprintf(stderr, "¿Borrarlas también de la libreta? (s/N): ");
    char linea[16];
    if (std::fgets(linea, sizeof linea, stdin) == nullptr)
        return false;
    std::string r = linea;
    while (!r.empty() && (r.back() == '\n' || r.back() == '\r' || r.back() == ' '))
        r.pop_back();
    return r == "s" || r == "S" || r == "si" || r == "sí" || r == "Si" || r == "Sí";
}

void Imprimir(const tSincronizacion& s, bool prueba)
{
    const tPlanSinc& ultimo = s.pasadas.back();
    std::vector<tEscrituraLibreta> libreta;
    std::vector<tConflicto> conflictos;
    if (prueba) {
        libreta = ultimo.escrituras;
    } else {
        for (const tEscrituraHecha& h : s.escrituras)
            if (h.fallo == FALLO_NINGUNO && !h.rechazada)
                libreta.push_back(h.escritura);
    }
    const std::vector<tCambioArchivo>& archivo = prueba ? ultimo.cambios : s.cambios;
    for (const tPlanSinc& p : s.pasadas)
        conflictos.insert(conflictos.end(), p.conflictos.begin(), p.conflictos.end());

    std::printf("Iguales en los dos lados: %d\n", ultimo.iguales);
    int a[3] = {0, 0, 0}, l[3] = {0, 0, 0};
    for (const tCambioArchivo& c : archivo)
        a[c.tipo]++;
    for (const tEscrituraLibreta& w : libreta)
        l[w.tipo]++;
    std::printf("%s el archivo: %s, %s, %s\n", prueba ? "Se harían en" : "En",
                Contar(a[0], "añadida", "añadidas").c_str(), Contar(a[1], "cambiada", "cambiadas").c_str(),
                Contar(a[2], "borrada", "borradas").c_str());
    for (const tCambioArchivo& c : archivo) {
        // A name the record holds in another form than the card's is named as the card gives it.
        std::string tarjeta = c.original.empty() ? "" : " (en la tarjeta: «" + Mostrable(c.original, 160) + "»)";
        if (c.tipo == ARCHIVO_CAMBIAR)
            std::printf("  cambiar: %s → %s%s\n", Persona(c.antes).c_str(), Persona(c.ficha).c_str(), tarjeta.c_str());
        else
            std::printf("  %s: %s%s\n", c.tipo == ARCHIVO_AGREGAR ? "añadir" : "borrar", Persona(c.ficha).c_str(),
                        tarjeta.c_str());
    }
    std::printf("%s la libreta: %s, %s, %s\n", prueba ? "Se harían en" : "En", Contar(l[0], "nueva", "nuevas").c_str(),
                Contar(l[1], "cambiada", "cambiadas").c_str(), Contar(l[2], "borrada", "borradas").c_str());
    for (const tEscrituraLibreta& w : libreta) {
        if (w.tipo == ESCRITURA_EDITAR)
            std::printf("  cambiar: %s → %s  %s\n", Persona(w.antes).c_str(), Persona(w.ficha).c_str(), w.href.c_str());
        else
            std::printf("  %s: %s  %s%s\n", w.tipo == ESCRITURA_NUEVA ? "añadir" : "borrar", Persona(w.ficha).c_str(),
                        w.href.c_str(), w.confirmar ? " (si se confirma)" : "");
    }
    if (!conflictos.empty()) {
        std::printf("Conflictos (cambiadas en los dos lados; se guardan las dos versiones en los dos): %zu\n",
                    conflictos.size());
        for (const tConflicto& c : conflictos)
            std::printf("  %s en el archivo y %s en la libreta  %s\n", Persona(c.archivo).c_str(),
                        Persona(c.libreta).c_str(), c.href.c_str());
    }
    std::vector<tEscrituraLibreta> retenidas;
    for (const tEscrituraHecha& h : s.escrituras)
        if (h.rechazada)
            retenidas.push_back(h.escritura);
    if (!retenidas.empty() || ultimo.retenidas > 0) {
        std::printf("Tarjetas de otros programas que siguen en la libreta aunque su ficha se borró del archivo: %zu "
                    "(bórrelas con --borrar-ajenas)\n",
                    retenidas.size() + static_cast<std::size_t>(ultimo.retenidas));
        for (const tEscrituraLibreta& w : retenidas)
            std::printf("  %s  %s\n", Persona(w.ficha).c_str(), w.href.c_str());
    }
    if (!ultimo.sinLugar.empty()) {
        std::printf("Tarjetas que no se tomaron porque el archivo no tiene lugar (452 fichas como máximo): %zu\n",
                    ultimo.sinLugar.size());
        for (const tTarjetaListada& t : ultimo.sinLugar)
            std::printf("  %s  %s\n", Persona(t.ficha).c_str(), t.href.c_str());
    }
    if (!ultimo.sinFecha.empty()) {
        std::printf(
            "Tarjetas que ya no tienen una fecha de nacimiento válida; no se tocan ni ellas ni sus fichas: %zu\n",
            ultimo.sinFecha.size());
        for (const tFicha& f : ultimo.sinFecha)
            std::printf("  %s\n", Persona(f).c_str());
    }
    if (ultimo.ajenas > 0)
        std::printf("Tarjetas sin fecha de nacimiento válida, que no se tocan: %d\n", ultimo.ajenas);
    if (ultimo.noSincronizables > 0)
        std::printf("Fichas con una fecha de nacimiento que no se puede sincronizar, que no se tocan: %d\n",
                    ultimo.noSincronizables);
    if (ultimo.vaciado)
        std::printf("Uno de los dos lados no tenía a nadie: se unieron como la primera vez, sin borrar nada.\n");
}

// The writes that could not be done, and the first one's reason; false when there were some.
bool ImprimirFallos(const tSincronizacion& s)
{
    // A write that met a card changed meanwhile was planned again by the
    // next pass: the last pass's failures are those left.
    std::vector<const tEscrituraHecha*> quedan;
    for (const tEscrituraHecha& h : s.escrituras)
        if (h.fallo != FALLO_NINGUNO && h.pasada + 1 == static_cast<int>(s.pasadas.size()))
            quedan.push_back(&h);
    if (quedan.empty())
        return true;
    std::printf("No se pudieron hacer %zu cambios en la libreta:\n", quedan.size());
    const char* const verbos[] = {"añadir", "cambiar", "borrar"};
    for (const tEscrituraHecha* h : quedan)
        std::printf("  %s %s: %s\n", verbos[h->escritura.tipo], Persona(h->escritura.ficha).c_str(),
                    h->detalle.empty() || h->fallo != FALLO_RESPUESTA ? MotivoBreve(h->fallo).c_str()
                                                                      : h->detalle.c_str());
    Decir(MensajeFallo(quedan[0]->fallo, quedan[0]->escritura.href, quedan[0]->detalle, TIPO_LIBRETA));
    Decir("la libreta quedó a medias, con cada tarjeta entera; vuelva a sincronizar para completarla.");
    return false;
}

// The sync with the address book the state keeps, or the one url leads to.
// *dicho when a failure was already told.
tSincronizacion Correr(const tOrden& o, const std::string& url, tEstadoSinc* estado, bool* dicho)
{
    tOpcionesSinc op;
    op.borrarAjenas = o.borrarAjenas;
    tSincronizacion s;
    s.fallo = FALLO_NO_COLECCION;
    *dicho = false;
    std::string guardada = estado->libreta;
    if (!guardada.empty()) {
        s = SincronizarLibreta(guardada, *estado, op, o.prueba, Confirmar);
        // One that is no longer an address book is looked for again.
        if (!s.pasadas.empty() || (s.fallo != FALLO_NO_COLECCION && s.fallo != FALLO_NO_EXISTE))
            return s;
    }
    std::string coleccion;
    if (!HallarColeccion(url.c_str(), TIPO_LIBRETA, &coleccion)) {
        *dicho = true;
        return s;
    }
    // Another address book: nothing of the last sync is known of it.
    if (coleccion != guardada)
        *estado = tEstadoSinc();
    estado->libreta = coleccion;
    return SincronizarLibreta(coleccion, *estado, op, o.prueba, Confirmar);
}

}   // namespace

int Sincronizar(const tOrden& o, const char* datosAbsoluto)
{
    int preparado = PrepararCambioDeDatos(o, datosAbsoluto, tRutaArchivo{});
    if (preparado != SALIDA_BIEN)
        return preparado;
    bool nuevo = false, demasiadas = false;
    if (!CargarDatos(true, &nuevo, &demasiadas) || !DatosParaEscribir(demasiadas, "no se sincroniza nada"))
        return SALIDA_ARCHIVO;
    std::string datos = RutaDatosHost();

    std::string nombreEstado = NombreEstadoSinc(o.archivo, datos);
    std::vector<char> leido(LargoMaximoEstado);
    tEstadoSinc estado;
    if (OsLeerEstado(nombreEstado.c_str(), leido.data(), leido.size()))
        LeerEstadoSinc(leido.data(), o.archivo, datos, &estado);
    leido = std::vector<char>();

    if (!AbrirServidor(o.archivo, o.ca, o.espera))
        return SALIDA_ARCHIVO;
    bool dicho = false;
    tSincronizacion s = Correr(o, o.archivo, &estado, &dicho);
    CerrarServidor();
    if (s.pasadas.empty()) {
        if (!dicho)
            Decir(MensajeFallo(s.fallo, s.estado.libreta.empty() ? o.archivo : s.estado.libreta, s.detalle,
                               TIPO_LIBRETA));
        return SALIDA_ARCHIVO;
    }

    std::printf("Sincronización de %s con %s%s\n", Comillas(datos.c_str()).c_str(),
                Comillas(s.estado.libreta.c_str()).c_str(), nuevo ? " (archivo nuevo)" : "");
    Imprimir(s, o.prueba);
    if (o.prueba) {
        std::printf("Prueba: no se escribió nada, ni en el archivo ni en la libreta.\n");
        return SALIDA_BIEN;
    }
    bool bien = ImprimirFallos(s);
    if (s.fallo != FALLO_NINGUNO) {
        Decir(MensajeFallo(s.fallo, s.estado.libreta, s.detalle, TIPO_LIBRETA));
        bien = false;
    }
    if (!s.cambios.empty()) {
        int guardado = GuardarDatosCambiados(
            datos, "La libreta ya tiene los cambios del archivo; vuelva a sincronizar para completarlo.");
        if (guardado != SALIDA_BIEN)
            return guardado;
    }
    if (s.estadoCambiado
        && !OsEscribirEstado(nombreEstado.c_str(), TextoEstadoSinc(s.estado, o.archivo, datos).c_str()))
        return ErrorDeArchivo("no se pudo guardar el estado de la sincronización en $XDG_STATE_HOME/zevizovozi/"
                              + nombreEstado + "; la próxima vez se comparará todo otra vez, sin perder nada.");
    if (bien && s.escrituras.empty() && s.cambios.empty())
        std::printf("Ya estaban iguales: no se cambió nada.\n");
    return bien ? SALIDA_BIEN : SALIDA_ARCHIVO;
}

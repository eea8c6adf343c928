// SPDX-License-Identifier: GPL-3.0-or-later
// The two-way sync of the record table with an address book, as a plan:
// each side is compared with the state of the last sync, and what changed
// on one side is done on the other. Nothing is decided by time. A person
// changed on both sides in two ways is kept twice; a removal never beats a
// change; a card someone else made is removed only when the user allows it.
// The plan reads and writes nothing: the caller lists and reads the cards,
// and carries out the writes.
#pragma once

#include "contactos/sincronizar_estado.h"

#include <string>
#include <vector>

// A card of the address book's listing. Its text is read (leida) when the
// state does not know its URL and ETag, that is when it is new or changed.
struct tTarjetaListada {
    std::string href;   // absolute URL
    std::string etag;
    bool leida = false;
    bool enAlcance = false;   // when leida: it holds a person the register takes
    tFicha ficha{};           //   that person
    bool propia = false;      //   the register made it
    std::string original;     //   its names (UTF-8) when the record's differ
};

// Whether the plan leaves the state's pairs aside: one side holds nothing at
// all (a data file gone, an address book made anew), which is not taken as
// the removal of everyone. Every card is then read.
bool EstadoVaciado(const tEstadoSinc& estado, bool tablaVacia, bool libretaVacia);
// Whether the state knows this card as it is listed, so that its text need
// not be read (when the state is not left aside).
bool TarjetaConocida(const tEstadoSinc& estado, const std::string& href, const std::string& etag);

enum tTipoEscritura {
    ESCRITURA_NUEVA,    // PUT of a new card, If-None-Match: *
    ESCRITURA_EDITAR,   // PUT of the card with the record's names and birthday, If-Match
    ESCRITURA_BORRAR,   // DELETE, If-Match
};

struct tEscrituraLibreta {
    tTipoEscritura tipo;
    std::string href;
    std::string etag;         // for If-Match
    tFicha ficha{};           // what the card is to hold; for a removal, what it held
    tFicha antes{};           // for an edit, what the card held
    bool ajena = false;       // a removal of a card someone else made
    bool confirmar = false;   // that removal waits for the user's yes
    std::string uid;          // of a new card
};

enum tTipoCambioArchivo { ARCHIVO_AGREGAR, ARCHIVO_CAMBIAR, ARCHIVO_QUITAR };

struct tCambioArchivo {
    tTipoCambioArchivo tipo;
    int indice;             // of the record in the table given (not for ARCHIVO_AGREGAR)
    tFicha ficha{};         // the record to add, or the new one
    std::string href;       // the card it comes from, for a record added or changed
    tFicha antes{};         // the record changed, as it was
    std::string original;   // the card's names (UTF-8) when the record's differ
};

struct tConflicto {
    tFicha archivo, libreta;   // the two versions, both kept
    std::string href;          // the card that held the address book's
};

// An entry of the new state and what it depends on: siBien when its write
// (an index into escrituras, -1 for none) was done, with the ETag the server
// answered for a card written; siFalla when it was not; siRechazo when it is
// a removal the user did not allow. Each only when it is there (hay...).
struct tEntradaPlan {
    int escritura = -1;
    bool hayBien = false, hayFalla = false, hayRechazo = false;
    tEntradaSinc siBien, siFalla, siRechazo;
};

struct tPlanSinc {
    std::vector<tEscrituraLibreta> escrituras;
    std::vector<tCambioArchivo> cambios;   // in this order: changes, removals, additions
    std::vector<tEntradaPlan> entradas;
    std::vector<tConflicto> conflictos;
    std::vector<tTarjetaListada> sinLugar;   // cards not taken: the table is full
    std::vector<tFicha> sinFecha;            // paired records whose card no longer has a usable birthday
    int ajenas = 0;                          // cards the register does not take, left alone
    int retenidas = 0;                       // cards someone else made whose records were removed, kept until allowed
    int noSincronizables = 0;                // records whose date no card of the sync holds
    int iguales = 0;                         // people the same on both sides
    bool vaciado = false;                    // one side holds nothing: the last sync's pairs were not used
};

struct tOpcionesSinc {
    bool borrarAjenas = false;   // --borrar-ajenas: remove other makers' cards without asking
    int capacidad = MAXFICHAS;   // records the table holds
};

// The plan that makes the table (its records in order) and the listed cards
// equal, from the state of the last sync. coleccion ends in "/": new cards
// go there.
tPlanSinc PlanearSincronizacion(const std::vector<tFicha>& tabla, const std::vector<tTarjetaListada>& tarjetas,
                                const tEstadoSinc& estado, const std::string& coleccion, const tOpcionesSinc& opciones);

// SPDX-License-Identifier: GPL-3.0-or-later
// Filling the record table from a vCard file: every contact with a complete,
// valid birthday that is not there yet and still fits, placed in birthday
// order as the edit dialog places a new record.
#pragma once

#include "comun/globales.h"
#include "contactos/vcard.h"

#include <cstddef>
#include <string>
#include <vector>

enum tMotivo {
    OMITIDO_SIN_FECHA,           // no BDAY
    OMITIDO_SIN_ANIO,            // a birthday without its year
    OMITIDO_FECHA_INVALIDA,      // not a date, or refused as the edit dialog refuses one
    OMITIDO_JUEGO_DESCONOCIDO,   // the names are in a character set that iconv does not know
    OMITIDO_REPETIDO,            // a record of the same names and date was there, matched by no earlier card
    OMITIDO_SIN_LUGAR,           // the table holds MAXFICHAS records
    CANTIDAD_MOTIVOS
};

struct tCambioNombre {
    int linea;              // of the N or FN
    std::string original;   // as the card gives it, UTF-8
    std::string guardado;   // as the record holds it, back in UTF-8
    bool cortado;           // a field was cut to 32 bytes
};

// An import, kept small whatever the size of the file: the contacts left
// out only as the summary's lines, and the records added in the table.
struct tImportacion {
    int tarjetas = 0;
    int agregados = 0;
    int omitidos = 0;
    // Per reason, a line "    línea N: name (date)\n" for each contact left
    // out, N of the BDAY for a date's fault, of the N or FN for a character
    // set's, else of the card; the date as written, as the program writes
    // it, or the CHARSET=.
    std::string lineas[CANTIDAD_MOTIVOS];
    int porMotivo[CANTIDAD_MOTIVOS] = {};
    std::vector<tCambioNombre> cambios;   // of the contacts added
    // The records before the import, each of which stands for one card of
    // the same person, and whether a card matched it already.
    std::vector<tFicha> previas;
    std::vector<bool> tomadas;
};

struct tContacto;

// The record the register takes from a contact: CANTIDAD_MOTIVOS when it
// takes one, else why it is left out (a date's fault or an unknown character
// set). *cambiado and *cortado tell whether a name was changed or cut to fit
// its field. Today is Fecha.
tMotivo FichaDeContacto(const tContacto& c, tFicha* f, bool* cambiado, bool* cortado);

// A text of a card or a server as a summary shows it: on one line, without
// control characters, and at most `largo` bytes of it, not cutting a
// character in two.
std::string Mostrable(const std::string& s, std::size_t largo);

// An import into Ficha and Regs as they are now; then each card in turn.
// Today is Fecha.
tImportacion EmpezarImportacion();
void ImportarTarjeta(tImportacion* r, const tTarjeta& t);
// The cards of a whole vCard text, imported.
tImportacion ImportarContactos(const std::string& vcard);

// SPDX-License-Identifier: GPL-3.0-or-later
// Filling the record table from a vCard file: every contact with a complete,
// valid birthday that is not there yet and still fits, placed in birthday
// order as the edit dialog places a new record.
#pragma once

#include "comun/globales.h"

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

struct tOmitido {
    tMotivo motivo;
    int linea;            // of the BDAY for a date's fault, of the N or FN for a character set's, else of the card
    std::string nombre;   // as the card gives it, UTF-8
    std::string fecha;    // the BDAY as written, the date as the program writes it, or the CHARSET=
};

struct tCambioNombre {
    int linea;              // of the N or FN
    std::string original;   // as the card gives it, UTF-8
    std::string guardado;   // as the record holds it, back in UTF-8
    bool cortado;           // a field was cut to 32 bytes
};

struct tImportacion {
    int tarjetas = 0;
    int agregados = 0;
    std::vector<tOmitido> omitidos;
    std::vector<tCambioNombre> cambios;   // of the contacts added
};

struct tContacto;

// The record the register takes from a contact: CANTIDAD_MOTIVOS when it
// takes one, else why it is left out (a date's fault or an unknown character
// set). *cambiado and *cortado tell whether a name was changed or cut to fit
// its field. Today is Fecha.
tMotivo FichaDeContacto(const tContacto& c, tFicha* f, bool* cambiado, bool* cortado);

// Adds the contacts of the vCard text to Ficha and Regs. Today is Fecha.
tImportacion ImportarContactos(const std::string& vcard);

// SPDX-License-Identifier: GPL-3.0-or-later
// One card of an address book as the sync sees it: the person the register
// takes from it (as the import takes one), a new card for a record, and the
// register's names and birthday written into a card that someone else made,
// every other line of it left as it was.
#pragma once

#include "comun/globales.h"

#include <string>

struct tLecturaTarjeta {
    bool enAlcance = false;   // it holds a person the register takes: names and a valid date of birth
    tFicha ficha{};           // that person, as an import would store it
    bool propia = false;      // the register made it (a UID of ours)
    std::string original;     // the names as the card gives them (UTF-8), when the record's differ
};

// The first card of texto.
tLecturaTarjeta LeerTarjetaSinc(const std::string& texto);

// Whether a record takes part in the sync: its date is one a card can hold
// and the register takes back (a valid date of birth, Fecha being today).
bool FichaSincronizable(const tFicha& f);

// The record as the register reads it back from the card made of it: names
// without control characters, in the form an import gives them.
tFicha FichaNormalizada(const tFicha& f);

// Same names (up to their NUL, at most 32 bytes) and the same date.
bool MismaFicha(const tFicha& a, const tFicha& b);

// The card texto (its first card) with the names and birthday of f in place
// of its first N, FN and BDAY, those the register reads. A property whose
// value the register already reads as f's is left byte for byte; a missing
// N or FN is added beside the others. UID, every other property, the group
// of the one replaced and the card's line ends stay as they were.
std::string TarjetaEditada(const std::string& texto, const tFicha& f);

// SPDX-License-Identifier: GPL-3.0-or-later
// What a data file and an address book held at their last sync: for each
// person the card's URL and ETag and the record as the register held it,
// and the cards the register leaves alone. Kept as a text file per pair of
// address book URL and data file, one line per entry, each field escaped,
// so that a damaged file costs at most its damaged lines.
#pragma once

#include "comun/globales.h"

#include <string>
#include <vector>

enum tClaseEntrada {
    ENTRADA_PAR,        // a record and its card
    ENTRADA_RETENIDA,   // a card someone else made, whose record the register removed: kept until confirmed
    ENTRADA_AJENA,      // a card the register does not take (no usable birthday): not read again while unchanged
};

struct tEntradaSinc {
    tClaseEntrada clase = ENTRADA_PAR;
    std::string href;      // the card's absolute URL
    std::string etag;      // as the server listed it, "" when it gave none
    tFicha ficha{};        // the record as the register held it (not for ENTRADA_AJENA)
    bool propia = false;   // the register made the card
};

struct tEstadoSinc {
    std::string libreta;   // the address book's URL, found from the one given
    std::vector<tEntradaSinc> entradas;
};

// The state file's name for a pair: "sincronizar-" and 16 hexadecimal digits.
std::string NombreEstadoSinc(const std::string& url, const std::string& datos);

// The state of the pair read from texto. False, with *e empty, when texto is
// not a state of this pair (another pair's, another version's, or garbage);
// a line that does not read as an entry, or names a URL already read, is
// left out.
bool LeerEstadoSinc(const std::string& texto, const std::string& url, const std::string& datos, tEstadoSinc* e);

// The text of the state, for LeerEstadoSinc.
std::string TextoEstadoSinc(const tEstadoSinc& e, const std::string& url, const std::string& datos);

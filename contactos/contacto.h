// SPDX-License-Identifier: GPL-3.0-or-later
// What the register takes from a card: the person's names and birthday, the
// texts decoded (escapes, quoted-printable, character set) into UTF-8.
#pragma once

#include "contactos/vcard.h"

#include <string>

struct tContacto {
    int linea;                // of the card's BEGIN:VCARD
    std::string nombres;      // the given and additional names of N, or FN when N has none
    std::string apellidos;    // the family names of N
    int lineaNombre;          // of the N or FN taken; 0 when the card has neither
    const tPropiedad* bday;   // the first BDAY, nullptr when there is none
    std::string fecha;        // its value, decoded
    std::string juegoDesconocido;   // a CHARSET= of the names that iconv does not know, "" when none
};

// What FN says of a person with no names, since a card must have one to show;
// read back as no names.
extern const char FnSinNombre[];

// The contact of a card; it points into the card, which must outlive it.
tContacto LeerContacto(const tTarjeta& t);

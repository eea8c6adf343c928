// SPDX-License-Identifier: GPL-3.0-or-later
// Reading every card of a CardDAV address book, for the import of a vCard
// file to take in as if it were one.
#pragma once

#include "contactos/dav/http.h"

#include <string>

struct tLibreta {
    tFallo fallo = FALLO_NINGUNO;
    std::string detalle;
    std::string texto;   // the cards one after the other, in the order of their names
    int tarjetas = 0;
};

// The cards of the address book at coleccion (absolute, ending in "/"): its
// members listed by PROPFIND, then fetched by addressbook-multiget a hundred
// at a time.
tLibreta LeerLibreta(const std::string& coleccion);

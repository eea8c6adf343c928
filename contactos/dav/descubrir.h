// SPDX-License-Identifier: GPL-3.0-or-later
// Finding the calendar or address book a URL names (RFC 6764, RFC 4791,
// RFC 6352): the collection itself; or the server, its /.well-known/caldav or
// carddav, the user's principal (current-user-principal), the home set
// (calendar-home-set, addressbook-home-set) and the collections in it.
#pragma once

#include "contactos/dav/pedidos.h"

#include <string>
#include <vector>

enum tTipoColeccion { TIPO_CALENDARIO, TIPO_LIBRETA };

struct tColeccion {
    std::string url;      // absolute, ending in "/"
    std::string nombre;   // displayname, "" when it has none
};

struct tDescubrimiento {
    tFallo fallo = FALLO_NINGUNO;
    std::string donde;                  // the URL that failed
    std::string detalle;                // the transport's words
    std::vector<tColeccion> halladas;   // one: the collection; several: the user chooses
};

// The collections of that type that url leads to. A failure names the URL
// that gave it; FALLO_NO_COLECCION when url is a collection of the other
// type, or leads to none.
tDescubrimiento Descubrir(const std::string& url, tTipoColeccion tipo);

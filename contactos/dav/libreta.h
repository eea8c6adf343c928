// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the cards of a CardDAV address book a batch at a time, for the
// import to take each batch in before the next is fetched. Only the
// collection's direct members are read (contactos/dav/miembros.h).
#pragma once

#include "contactos/dav/http.h"
#include "contactos/dav/xml.h"

#include <functional>

#include <string>
#include <vector>

struct tLibreta {
    tFallo fallo = FALLO_NINGUNO;
    std::string detalle;
    std::string coleccion;               // where it answered
    std::vector<std::string> miembros;   // the members' URLs, in order
    std::size_t siguiente = 0;           // the first member of the next batch
    std::vector<std::string> fuera;      // hrefs listed that are no member, left alone
};

// The members of the address book at coleccion (absolute, ending in "/"),
// listed by PROPFIND; a failure is in fallo.
tLibreta AbrirLibreta(const std::string& coleccion);

// The cards at urls (members of coleccion, a hundred at most) by one
// addressbook-multiget: each that came, once, handed to tomar with its URL
// and ETag (a card asked for that is gone is not). The answer's failure in
// *r, which is returned.
tFallo TraerTarjetasDav(const std::string& coleccion, const std::vector<std::string>& urls,
                        const std::function<void(const std::string& url, tRecurso& tarjeta)>& tomar, tRespuesta* r);

// The cards of the next hundred members, fetched by addressbook-multiget,
// into *tarjetas (each a vCard text ending in a line end), in the order of
// their URLs. False when there are no more, or on a failure (in l->fallo).
bool SiguienteTanda(tLibreta* l, std::vector<std::string>* tarjetas);

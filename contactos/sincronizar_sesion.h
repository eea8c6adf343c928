// SPDX-License-Identifier: GPL-3.0-or-later
// The address book as the sync reaches it: four requests in one table of
// rows, the CardDAV client's by default, which tests replace with an
// address book kept in memory.
#pragma once

#include "contactos/dav/http.h"

#include <functional>
#include <string>
#include <vector>

struct tMiembro {
    std::string href;   // absolute URL, a direct member of the address book
    std::string etag;
};

struct tListado {
    tFallo fallo = FALLO_NINGUNO;   // FALLO_NO_COLECCION when it is not an address book
    std::string detalle;
    std::vector<tMiembro> miembros;
};

struct tTarjetaTraida {
    std::string href, etag, texto;
};

struct tSesionLibreta {
    // The cards of the address book at coleccion (absolute, ending in "/"), with their ETags.
    tListado (*listar)(const std::string& coleccion);
    // The cards of those URLs, each handed to tomar as it arrives; one that
    // is gone is not handed. The failure of a request, else FALLO_NINGUNO.
    tFallo (*traer)(const std::string& coleccion, const std::vector<std::string>& hrefs,
                    const std::function<void(const tTarjetaTraida&)>& tomar, std::string* detalle);
    // PUT of a card: If-None-Match: * when etag is "", else If-Match: etag.
    tRespuesta (*poner)(const std::string& href, const std::string& texto, const std::string& etag);
    // DELETE, If-Match: etag.
    tRespuesta (*borrar)(const std::string& href, const std::string& etag);
};

extern tSesionLibreta SesionLibreta;

// SPDX-License-Identifier: GPL-3.0-or-later
// entity-tag = [ "W/" ] DQUOTE *etagc DQUOTE, etagc = %x21 / %x23-7E / obs-text.
#include "contactos/dav/etiquetas.h"

bool EsEtiquetaEntidad(const std::string& etag)
{
    std::size_t desde = etag.compare(0, 2, "W/") == 0 ? 2 : 0;
    if (etag.size() < desde + 2 || etag[desde] != '"' || etag.back() != '"')
        return false;
    for (std::size_t i = desde + 1; i + 1 < etag.size(); i++) {
        unsigned char c = static_cast<unsigned char>(etag[i]);
        if (c != 0x21 && (c < 0x23 || c > 0x7E) && c < 0x80)
            return false;
    }
    return true;
}

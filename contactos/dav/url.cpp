// SPDX-License-Identifier: GPL-3.0-or-later
// Each part is asked of one parsed handle; a part that is not there is told
// apart from one that is empty.
#include "contactos/dav/url.h"

#include <curl/curl.h>

namespace {

// The part into *valor; false when the URL has none.
bool Parte(CURLU* u, CURLUPart cual, std::string* valor, unsigned int banderas = 0)
{
    char* c = nullptr;
    bool hay = curl_url_get(u, cual, &c, banderas) == CURLUE_OK;
    if (hay && valor != nullptr)
        *valor = c;
    curl_free(c);
    return hay;
}

}   // namespace

bool PartirUrl(const std::string& url, tPartesUrl* p)
{
    CURLU* u = curl_url();
    bool bien = curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK && Parte(u, CURLUPART_SCHEME, &p->esquema)
                && Parte(u, CURLUPART_HOST, &p->host) && Parte(u, CURLUPART_PORT, &p->puerto, CURLU_DEFAULT_PORT)
                && Parte(u, CURLUPART_PATH, &p->ruta);
    if (bien) {
        p->usuario = Parte(u, CURLUPART_USER, nullptr) || Parte(u, CURLUPART_PASSWORD, nullptr);
        p->consulta = Parte(u, CURLUPART_QUERY, nullptr);
        p->fragmento = Parte(u, CURLUPART_FRAGMENT, nullptr);
    }
    curl_url_cleanup(u);
    return bien;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Hosts are judged by their spelling as an
// address, never by what a resolver says of a name.
#include "contactos/dav/origen.h"

#include "contactos/dav/url.h"

namespace {

// An http(s) URL's origin, its host in lower case.
bool Origen(const std::string& url, tPartesUrl* o)
{
    if (!PartirUrl(url, o) || (o->esquema != "http" && o->esquema != "https"))
        return false;
    for (char& c : o->host)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return true;
}

// An IPv4 literal of four decimal parts, 0 to 255, without leading zeros
// (which some resolvers read as octal); its first part in *primera.
bool EsIpv4(const std::string& h, int* primera)
{
    std::size_t i = 0;
    for (int parte = 0; parte < 4; parte++) {
        if (parte > 0 && (i >= h.size() || h[i++] != '.'))
            return false;
        std::size_t desde = i;
        int valor = 0;
        while (i < h.size() && h[i] >= '0' && h[i] <= '9' && i - desde < 3)
            valor = valor * 10 + (h[i++] - '0');
        if (i == desde || valor > 255 || (h[desde] == '0' && i - desde > 1))
            return false;
        if (parte == 0)
            *primera = valor;
    }
    return i == h.size();
}

}   // namespace

bool MismoOrigen(const std::string& a, const std::string& b)
{
    tPartesUrl x, y;
    return Origen(a, &x) && Origen(b, &y) && x.esquema == y.esquema && x.host == y.host && x.puerto == y.puerto;
}

bool EsHttpsComun(const std::string& url)
{
    tPartesUrl o;
    return Origen(url, &o) && o.esquema == "https" && o.puerto == "443";
}

bool EsLoopback(const std::string& host)
{
    std::string h;
    for (char c : host)
        h += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    int primera = 0;
    return h == "localhost" || h == "[::1]" || h == "::1" || (EsIpv4(h, &primera) && primera == 127);
}

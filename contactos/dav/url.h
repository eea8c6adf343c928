// SPDX-License-Identifier: GPL-3.0-or-later
// An absolute URL taken apart by libcurl's parser, so that what the client
// judges is what libcurl will connect to.
#pragma once

#include <string>

struct tPartesUrl {
    std::string esquema;      // in lower case
    std::string host;         // as written, IPv6 in brackets
    std::string puerto;       // the scheme's own when none is written
    std::string ruta;         // still percent-encoded
    bool usuario = false;     // user or password written in it
    bool consulta = false;    // a "?" part
    bool fragmento = false;   // a "#" part
};

// False when url is no absolute URL libcurl can parse.
bool PartirUrl(const std::string& url, tPartesUrl* p);

// SPDX-License-Identifier: GPL-3.0-or-later
// Where a server's user name and password come from: the desktop's Secret
// Service keyring when one is running and holds an entry for the host
// ("server" and "user" attributes, as `secret-tool store` writes them), else
// ~/.netrc, which libcurl reads itself. Never the command line; the password
// is handed to libcurl and to nothing else.
#pragma once

#include <string>

// The keyring's entry for host; false when no keyring is running (none is
// started for it) or it holds none.
bool BuscarEnLlavero(const std::string& host, std::string* usuario, std::string* clave);

// The ~/.netrc that libcurl may read, in *ruta ("" when there is none). False,
// with the reason in *problema, when it exists but others may read it or it
// is not the user's own.
bool NetrcUtilizable(std::string* ruta, std::string* problema);

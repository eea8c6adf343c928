// SPDX-License-Identifier: GPL-3.0-or-later
// What each failure of a CalDAV or CardDAV request means to the user, in
// Spanish, naming the URL.
#pragma once

#include "contactos/dav/descubrir.h"
#include "contactos/dav/http.h"

#include <string>

// One line, without the command's name: "«URL»: ...".
std::string MensajeFallo(tFallo f, const std::string& url, const std::string& detalle, tTipoColeccion tipo);
// Short, for one event of a list: "otra persona lo cambió mientras tanto".
std::string MotivoBreve(tFallo f);

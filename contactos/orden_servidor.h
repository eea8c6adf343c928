// SPDX-License-Identifier: GPL-3.0-or-later
// What the orders "publicar URL" and "importar URL" share: the transport set
// up and the collection found (and chosen when there are several). Each
// failure is printed as one line naming its URL.
#pragma once

#include "contactos/dav/descubrir.h"

#include <string>

// One failure line on standard error, after what standard output holds.
void Decir(const std::string& mensaje);

// Sets up the transport for the URL the user gave; false after saying why.
bool AbrirServidor(const char* url, const char* ca, int segundos);
void CerrarServidor();

// The collection of that type url leads to; false after saying why (also
// when there are several and nobody at the terminal chose one).
bool HallarColeccion(const char* url, tTipoColeccion tipo, std::string* coleccion);

// SPDX-License-Identifier: GPL-3.0-or-later
// HTTP for CalDAV and CardDAV, through libcurl: HTTPS verified against the
// system's certificates (and one more with --ca), plain http only to the
// loopback address, every answer bounded in time and all of a run's answers
// together in size, credentials from the keyring or ~/.netrc only for the
// origin the user named (or a host's standard https port) and never shown.
// Redirects are not followed here: discovery follows them itself, checking
// each address.
#pragma once

#include <string>
#include <vector>

// Why a request did not get an answer, or what a failing answer means.
enum tFallo {
    FALLO_NINGUNO,
    FALLO_DIRECCION,      // not an http(s) URL, or user and password written in it
    FALLO_INSEGURO,       // plain http to a host other than the loopback
    FALLO_CREDENCIALES,   // 401
    FALLO_PERMISO,        // 403
    FALLO_NO_EXISTE,      // 404, 410
    FALLO_NO_COLECCION,   // not the calendar or address book asked for
    FALLO_CAMBIADO,       // 412: someone else changed it since it was read
    FALLO_CUOTA,          // 507, 413
    FALLO_SERVIDOR,       // any other 4xx or 5xx
    FALLO_INALCANZABLE,   // no name, no connection, or it closed before answering
    FALLO_CERTIFICADO,    // TLS: the server's certificate was not trusted
    FALLO_CA_ILEGIBLE,    // TLS: the certificates to trust could not be read
    FALLO_TIEMPO,         // no whole answer in time
    FALLO_DEMASIADO,      // the run's answers over the size limit
    FALLO_RESPUESTA,      // not HTTP, or not the WebDAV reply asked for
};

struct tRespuesta {
    tFallo fallo = FALLO_NINGUNO;
    int codigo = 0;          // the HTTP status, 0 without an answer
    std::string cuerpo;      // at most half of LargoMaximoRespuesta, and what the run has left of it
    std::string etag;        // the ETag header
    std::string ubicacion;   // the Location header, absolute
    std::string detalle;     // what the transport said, for the message
};

// The bytes all answers of one run may bring together; one answer may bring
// half of them, so that it and what is read from it fit in the whole.
const std::size_t LargoMaximoRespuesta = 64u * 1024 * 1024;

// The transport's settings for the run: the URL the user gave, whose origin
// gets the credentials, an extra certificate to trust (nullptr for none) and
// the seconds an answer may take. False, with the reason in *problema, when
// ~/.netrc may not be used.
bool IniciarHttp(const std::string& url, const char* ca, int segundos, std::string* problema);
void TerminarHttp();
// Whether the run trusts a certificate of its own (--ca).
bool HayCaPropia();

// One request. cabeceras are whole header lines ("Depth: 1"). A status that
// says a failure sets fallo from it; 2xx and 3xx leave it FALLO_NINGUNO.
tRespuesta Pedir(const char* metodo, const std::string& url, const std::vector<std::string>& cabeceras,
                 const std::string& cuerpo = "");

// Whether url may be asked at all (FALLO_NINGUNO), else why not.
tFallo ComprobarDireccion(const std::string& url);
// href as the server wrote it (absolute, or a path) made absolute on base.
std::string Resolver(const std::string& base, const std::string& href);
// The path of an absolute URL, for comparing a server's hrefs.
std::string RutaDe(const std::string& url);
// A text made safe for one segment of a path.
std::string Escapar(const std::string& segmento);

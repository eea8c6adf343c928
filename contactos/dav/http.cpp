// SPDX-License-Identifier: GPL-3.0-or-later
// One libcurl handle for the whole run, so that the connection is kept
// between requests. Limits: the protocols (http, https), the time of each
// answer, the bytes of all answers of the run together (a body is refused
// as it arrives), and no redirect followed by libcurl. Credentials go only
// to the origin the user named, or to a host's standard https port, where
// the ~/.netrc or keyring entry of that host stands.
#include "contactos/dav/http.h"

#include "contactos/dav/credenciales.h"
#include "contactos/dav/origen.h"
#include "contactos/dav/url.h"

#include <curl/curl.h>

#include <map>

namespace {

// Null until IniciarHttp makes the handle and again after TerminarHttp. The requests share it and
// the variables below, so they must run one at a time.
CURL* Curl = nullptr;
std::string CaExtra;
long Segundos = 30;
std::string Netrc;
std::string Propia;         // the URL the user gave
std::size_t Restante = 0;   // bytes the run's answers may still bring

// An entry with hay false records that the keyring was asked and had nothing for that host.
struct tCredencial {
    bool hay = false;
    std::string usuario, clave;
};
std::map<std::string, tCredencial> Llavero;   // by host, asked once

// libcurl calls this for each piece of a body, with the unnamed size always 1. A piece is taken
// whole or refused whole: with 10 bytes left in Restante, one of 12 ends the transfer. One answer
// may fill at most half of the run's allowance, and the pieces accepted stay counted even if the
// request fails later.
std::size_t GuardarCuerpo(char* datos, std::size_t, std::size_t n, void* destino)
{
    std::string* cuerpo = static_cast<std::string*>(destino);
    if (n > Restante || cuerpo->size() + n > LargoMaximoRespuesta / 2)
        return 0;   // libcurl stops with CURLE_WRITE_ERROR
    Restante -= n;
    cuerpo->append(datos, n);
    return n;
}

// The value of a header line when it is `nombre` (without case); a line ends
// in CRLF.
std::size_t GuardarCabecera(char* datos, std::size_t, std::size_t n, void* destino)
{
    tRespuesta* r = static_cast<tRespuesta*>(destino);
    std::string linea(datos, n);
    // A new response (after a 100 Continue) starts anew.
    if (linea.rfind("HTTP/", 0) == 0) {
        r->etag.clear();
        r->ubicacion.clear();
    }
    std::size_t dos = linea.find(':');
    if (dos == std::string::npos)
        return n;
    std::string nombre = linea.substr(0, dos);
    for (char& c : nombre)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    std::size_t desde = linea.find_first_not_of(" \t", dos + 1);
    // For the line ETag: "a1" and its CRLF, dos is 4, desde 6 and hasta 9, which gives the four
    // characters "a1" with their quotes. With nothing after the colon, hasta falls on the colon,
    // before desde, and the value is empty.
    std::size_t hasta = linea.find_last_not_of(" \t\r\n");
    std::string valor = desde == std::string::npos || hasta < desde ? "" : linea.substr(desde, hasta - desde + 1);
    if (nombre == "etag")
        r->etag = valor;
    else if (nombre == "location")
        r->ubicacion = valor;
    return n;
}

// A redirect is no failure here: a 301 gives FALLO_NINGUNO, and the caller finds the target in
// ubicacion.
tFallo FalloDeCodigo(long codigo)
{
    switch (codigo) {
    case 401: return FALLO_CREDENCIALES;
    case 403: return FALLO_PERMISO;
    case 404:
    case 410: return FALLO_NO_EXISTE;
    case 412: return FALLO_CAMBIADO;
    case 413:
    case 507: return FALLO_CUOTA;
    default: return codigo >= 400 ? FALLO_SERVIDOR : FALLO_NINGUNO;
    }
}

tFallo FalloDeCurl(CURLcode c)
{
    switch (c) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING: return FALLO_INALCANZABLE;
    case CURLE_OPERATION_TIMEDOUT: return FALLO_TIEMPO;
    case CURLE_SSL_CACERT_BADFILE: return FALLO_CA_ILEGIBLE;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CONNECT_ERROR: return FALLO_CERTIFICADO;
    // CURLE_WRITE_ERROR stands for "too much" because GuardarCuerpo returning 0 is how a body over
    // the limits is stopped.
    case CURLE_WRITE_ERROR:
    case CURLE_FILESIZE_EXCEEDED: return FALLO_DEMASIADO;
    default: return FALLO_RESPUESTA;
    }
}

// Sets the credentials for one request, the keyring's before those of ~/.netrc. It must run after
// curl_easy_reset, which would wipe them.
void PonerCredenciales(const std::string& url, const std::string& host)
{
    // A ~/.netrc or keyring entry names a host alone, and stands for it at
    // the standard port of https.
    if (!MismoOrigen(url, Propia) && !EsHttpsComun(url)) {
        // Any other address gets no credentials at all; CURL_NETRC_IGNORED also keeps libcurl from
        // looking the host up in the file by itself.
        curl_easy_setopt(Curl, CURLOPT_USERNAME, nullptr);
        curl_easy_setopt(Curl, CURLOPT_PASSWORD, nullptr);
        curl_easy_setopt(Curl, CURLOPT_NETRC, CURL_NETRC_IGNORED);
        return;
    }
    auto i = Llavero.find(host);
    // Misses are stored as well as hits, so a host missing from the keyring does not cause a new
    // search, or a new unlock prompt, with every request.
    if (i == Llavero.end()) {
        tCredencial c;
        c.hay = BuscarEnLlavero(host, &c.usuario, &c.clave);
        i = Llavero.emplace(host, c).first;
    }
    curl_easy_setopt(Curl, CURLOPT_USERNAME, i->second.hay ? i->second.usuario.c_str() : nullptr);
    curl_easy_setopt(Curl, CURLOPT_PASSWORD, i->second.hay ? i->second.clave.c_str() : nullptr);
    // Set user and password win over the file.
    curl_easy_setopt(Curl, CURLOPT_NETRC, Netrc.empty() ? CURL_NETRC_IGNORED : CURL_NETRC_OPTIONAL);
    curl_easy_setopt(Curl, CURLOPT_NETRC_FILE, Netrc.empty() ? nullptr : Netrc.c_str());
}

}   // namespace

// Must succeed before the first Pedir. The ~/.netrc check comes first, so a refused file stops the
// run before libcurl is set up, with the reason in *problema. ca may be null or "" for no extra
// certificate.
bool IniciarHttp(const std::string& url, const char* ca, int segundos, std::string* problema)
{
    Propia = url;
    Restante = LargoMaximoRespuesta;
    if (!NetrcUtilizable(&Netrc, problema))
        return false;
    curl_global_init(CURL_GLOBAL_DEFAULT);
    Curl = curl_easy_init();
    CaExtra = ca != nullptr ? ca : "";
    Segundos = segundos;
    Llavero.clear();
    return Curl != nullptr;
}

// The handle goes before curl_global_cleanup, since it may not be used or freed after that.
void TerminarHttp()
{
    for (auto& [host, c] : Llavero)
        c.clave.assign(c.clave.size(), '\0');
    Llavero.clear();
    if (Curl != nullptr)
        curl_easy_cleanup(Curl);
    Curl = nullptr;
    curl_global_cleanup();
}

bool HayCaPropia()
{
    return !CaExtra.empty();
}

// Plain http passes only for a loopback host, because Basic credentials would otherwise cross the
// network readable. An address that does not parse, has another scheme or has p.usuario set is
// refused as FALLO_DIRECCION before that question arises.
tFallo ComprobarDireccion(const std::string& url)
{
    tPartesUrl p;
    if (!PartirUrl(url, &p) || (p.esquema != "http" && p.esquema != "https") || p.usuario)
        return FALLO_DIRECCION;
    if (p.esquema == "http" && !EsLoopback(p.host))
        return FALLO_INSEGURO;
    return FALLO_NINGUNO;
}

// Makes one request and reports every failure in r.fallo. After an HTTP error the body and code
// are kept; after a transport failure the body is emptied, as it may be partial. The address is
// checked on each call, so a caller that follows ubicacion through Pedir has the new address
// checked too.
tRespuesta Pedir(const char* metodo, const std::string& url, const std::vector<std::string>& cabeceras,
                 const std::string& cuerpo)
{
    tRespuesta r;
    r.fallo = ComprobarDireccion(url);
    if (r.fallo != FALLO_NINGUNO)
        return r;
    tPartesUrl p;
    PartirUrl(url, &p);

    // Drops the options of the previous request, including its pointers to data now gone, but
    // keeps the open connections.
    curl_easy_reset(Curl);
    curl_easy_setopt(Curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(Curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(Curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(Curl, CURLOPT_NOSIGNAL, 1L);
    // Connecting gets at most 10 seconds of the total: with Segundos 30 it is 10, with 5 it is 5.
    curl_easy_setopt(Curl, CURLOPT_CONNECTTIMEOUT, Segundos < 10 ? Segundos : 10L);
    curl_easy_setopt(Curl, CURLOPT_TIMEOUT, Segundos);
    // Refuses early an answer whose announced size is too large. The size may not be announced,
    // and 0 means no limit to libcurl, so GuardarCuerpo still counts the bytes.
    curl_easy_setopt(
        Curl, CURLOPT_MAXFILESIZE_LARGE,
        static_cast<curl_off_t>(Restante < LargoMaximoRespuesta / 2 ? Restante : LargoMaximoRespuesta / 2));
    curl_easy_setopt(Curl, CURLOPT_USERAGENT, "festin-contactos/" ZEVIZOVOZI_VERSION);
    curl_easy_setopt(Curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(Curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // The extra certificate joins the system's directory of them.
    if (!CaExtra.empty())
        curl_easy_setopt(Curl, CURLOPT_CAINFO, CaExtra.c_str());
    curl_easy_setopt(Curl, CURLOPT_HTTPAUTH, CURLAUTH_BASIC);
    PonerCredenciales(url, p.host);
    curl_easy_setopt(Curl, CURLOPT_CUSTOMREQUEST, metodo);
    if (std::string(metodo) == "GET")
        curl_easy_setopt(Curl, CURLOPT_HTTPGET, 1L);
    else if (!cuerpo.empty() || std::string(metodo) == "PUT") {
        // libcurl keeps this pointer without copying, so cuerpo must live until the transfer ends.
        // A PUT comes here even when empty, to send a body of length 0. CURLOPT_CUSTOMREQUEST
        // replaces the POST that this option implies.
        curl_easy_setopt(Curl, CURLOPT_POSTFIELDS, cuerpo.data());
        curl_easy_setopt(Curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(cuerpo.size()));
    }
    curl_slist* lista = nullptr;
    for (const std::string& c : cabeceras)
        lista = curl_slist_append(lista, c.c_str());
    // A header with nothing after the colon removes libcurl's own, so large bodies go out without
    // waiting for a 100 Continue.
    lista = curl_slist_append(lista, "Expect:");
    curl_easy_setopt(Curl, CURLOPT_HTTPHEADER, lista);
    curl_easy_setopt(Curl, CURLOPT_WRITEFUNCTION, GuardarCuerpo);
    curl_easy_setopt(Curl, CURLOPT_WRITEDATA, &r.cuerpo);
    curl_easy_setopt(Curl, CURLOPT_HEADERFUNCTION, GuardarCabecera);
    curl_easy_setopt(Curl, CURLOPT_HEADERDATA, &r);
    char error[CURL_ERROR_SIZE] = "";
    curl_easy_setopt(Curl, CURLOPT_ERRORBUFFER, error);

    CURLcode c = curl_easy_perform(Curl);
    curl_slist_free_all(lista);
    // The buffer is local to this call and the handle outlives it, so the pointer is withdrawn
    // before returning.
    curl_easy_setopt(Curl, CURLOPT_ERRORBUFFER, nullptr);
    if (c != CURLE_OK) {
        r.fallo = FalloDeCurl(c);
        r.detalle = error[0] != '\0' ? error : curl_easy_strerror(c);
        r.cuerpo.clear();
        return r;
    }
    long codigo = 0;
    curl_easy_getinfo(Curl, CURLINFO_RESPONSE_CODE, &codigo);
    r.codigo = static_cast<int>(codigo);
    r.fallo = FalloDeCodigo(codigo);
    if (!r.ubicacion.empty())
        r.ubicacion = Resolver(url, r.ubicacion);
    return r;
}

std::string Resolver(const std::string& base, const std::string& href)
{
    CURLU* u = curl_url();
    char* r = nullptr;
    std::string resultado;
    if (curl_url_set(u, CURLUPART_URL, base.c_str(), 0) == CURLUE_OK
        && curl_url_set(u, CURLUPART_URL, href.c_str(), 0) == CURLUE_OK
        && curl_url_get(u, CURLUPART_URL, &r, 0) == CURLUE_OK)
        resultado = r;
    curl_free(r);
    curl_url_cleanup(u);
    return resultado;
}

// The path is percent-decoded so that two spellings compare equal: "/%7Eana/" and "/~ana/" both
// give "/~ana/". A URL without a path gives "/", so "" means that it could not be read.
std::string RutaDe(const std::string& url)
{
    CURLU* u = curl_url();
    char* r = nullptr;
    std::string resultado;
    if (curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK
        && curl_url_get(u, CURLUPART_PATH, &r, CURLU_URLDECODE) == CURLUE_OK)
        resultado = r;
    curl_free(r);
    curl_url_cleanup(u);
    return resultado;
}

// For a single path segment, not a whole path, since "/" is escaped too: "a b/c" becomes
// "a%20b%2Fc".
std::string Escapar(const std::string& segmento)
{
    char* e = curl_easy_escape(nullptr, segmento.data(), static_cast<int>(segmento.size()));
    std::string r = e != nullptr ? e : "";
    curl_free(e);
    return r;
}

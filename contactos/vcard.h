// SPDX-License-Identifier: GPL-3.0-or-later
// The syntax of vCard files (2.1, 3.0 and 4.0) as exporters write them: lines
// ended by CRLF, LF, CR or CR CR LF, folded lines, quoted-printable soft line breaks,
// grouped properties, parameters in any case, several cards per file and a
// UTF-8 byte-order mark.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct tParametro {
    std::string nombre;   // in capitals; a bare 2.1 parameter is named ENCODING or TYPE
    std::string valor;    // unquoted, as written
};

struct tPropiedad {
    int linea;            // where it starts in the file, from 1
    std::string nombre;   // in capitals, without its group
    std::vector<tParametro> parametros;
    std::string valor;   // raw: still escaped and encoded
    std::size_t desde;   // its bytes in the file: from the first of its first line
    std::size_t hasta;   //   to after the line end of its last one
};

struct tTarjeta {
    int linea;                             // of its BEGIN:VCARD
    std::string version;                   // "2.1", "3.0", "4.0", or as written
    std::vector<tPropiedad> propiedades;   // of this card, not of a card inside it
};

// Where the text comes from, a piece at a time: appends the next piece to
// *texto and returns true, or returns false when there is no more.
using tFuente = std::function<bool(std::string* texto)>;

// The cards of the text, in order, each handed to tomar (which may take it
// away) as soon as it ends; what was read before is not kept. A card cut off
// by the end of the text ends there; lines outside cards are passed over.
void LeerTarjetas(const tFuente& fuente, const std::function<void(tTarjeta&)>& tomar);
// A whole text, which must outlive the source, as one piece.
tFuente FuenteDeTexto(const std::string& texto);
// The cards of a whole file, in order.
std::vector<tTarjeta> LeerTarjetas(const std::string& archivo);

// The value of parameter `nombre` (in capitals), or nullptr.
const std::string* Parametro(const tPropiedad& p, const char* nombre);
// Whether the value is quoted-printable (ENCODING=QUOTED-PRINTABLE, or the bare 2.1 form).
bool EsQuotedPrintable(const tPropiedad& p);

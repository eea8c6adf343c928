// SPDX-License-Identifier: GPL-3.0-or-later
// The ETags a server gives, checked before one goes back to it in an
// If-Match header.
#pragma once

#include <string>

// Whether etag is an entity-tag (RFC 9110 §8.8.3): an optional "W/" and a
// quoted string of etagc characters (visible ASCII but the quote, and bytes
// from 0x80). Nothing else, blanks and line ends included, may go into a header.
bool EsEtiquetaEntidad(const std::string& etag);

// SPDX-License-Identifier: GPL-3.0-or-later
// What of a collection the tool may read, write or delete: its direct
// members, whatever hrefs a server lists.
#pragma once

#include <string>

// Whether href, as a server wrote it (absolute, or a path), names a direct
// member of the collection at coleccion (absolute, ending in "/"): the
// collection's origin, and a path exactly one segment below the
// collection's, judged after percent-decoding and dot-segment removal (RFC
// 3986 §5.2.4); never the collection itself, nor anything with a query, a
// fragment or a control character. *url is then the URL to send: the
// collection's and that segment, encoded anew.
bool MiembroDe(const std::string& coleccion, const std::string& href, std::string* url);

// SPDX-License-Identifier: GPL-3.0-or-later
// Where a request may go and what it may carry: the origin of a URL (RFC
// 6454: scheme, host and port) and the hosts that are this machine.
#pragma once

#include <string>

// Whether two absolute http(s) URLs have one origin: the same scheme, host
// (letter case aside) and port, a missing port being the scheme's own. False
// when either is no such URL.
bool MismoOrigen(const std::string& a, const std::string& b);

// Whether url is https on its standard port, 443.
bool EsHttpsComun(const std::string& url);

// Whether a URL's host (as libcurl gives it, IPv6 in brackets) is this
// machine by its address: an IPv4 literal in 127.0.0.0/8, ::1, or the name
// localhost, which libcurl resolves to the loopback itself (RFC 6761).
bool EsLoopback(const std::string& host);

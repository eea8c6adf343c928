// SPDX-License-Identifier: GPL-3.0-or-later
// Origins compared by scheme, host and port, the default port filled in;
// the loopback judged by the host's spelling as an address, never by a
// name that looks like one.
#include "contactos/dav/origen.h"

#include <gtest/gtest.h>

// Checks how URLs and host names are judged before they are compared or let through. The first
// case runs pairs of URLs through MismoOrigen and single ones through EsHttpsComun; the second
// gives EsLoopback bare hosts, with no scheme or port.
TEST(Origen, EsquemaServidorYPuerto)
{
    const struct {
        const char *a, *b;
        bool mismo;
    } Casos[] = {
        {"https://nube.example.org/a/", "https://nube.example.org/b/c.ics", true},
        {"https://nube.example.org/", "https://NUBE.Example.org:443/", true},
        {"http://127.0.0.1:5232/", "http://127.0.0.1:5232/x", true},
        {"http://127.0.0.1:5232/", "http://127.0.0.1:5233/", false},
        {"http://nube.example.org/", "https://nube.example.org/", false},
        {"https://nube.example.org/", "https://otra.example.org/", false},
        {"https://nube.example.org/", "https://nube.example.org.otra.test/", false},
        {"https://nube.example.org/", "ftp://nube.example.org/", false},
        {"https://nube.example.org/", "/relativa", false},
    };
    for (const auto& c : Casos)
        EXPECT_EQ(c.mismo, MismoOrigen(c.a, c.b)) << c.a << " " << c.b;
    // Scheme and port must both fit: a written :443 equals the default, but http on 443 fails.
    EXPECT_TRUE(EsHttpsComun("https://nube.example.org/dav/"));
    EXPECT_TRUE(EsHttpsComun("https://nube.example.org:443/"));
    EXPECT_FALSE(EsHttpsComun("https://nube.example.org:8443/"));
    EXPECT_FALSE(EsHttpsComun("http://nube.example.org:443/"));
}

TEST(Origen, LaPropiaMaquinaPorSuDireccion)
{
    for (const char* h : {"127.0.0.1", "127.255.0.9", "localhost", "LocalHost", "[::1]"})
        EXPECT_TRUE(EsLoopback(h)) << h;
    // Leading zeros are refused because some parsers read them as octal, where 0127 is 87.
    for (const char* h :
         {"127.evil.test", "127.0.0.1.evil.test", "localhost.evil.test", "evil.localhost", "128.0.0.1", "127.0.0",
          "127.0.0.1.", "127.0.0.256", "0127.0.0.1", "127.00.0.1", "[::2]", "[::ffff:127.0.0.1]", "", "0.0.0.0"})
        EXPECT_FALSE(EsLoopback(h)) << h;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// What of a collection a server's href may name: every shape of a way out
// (another path, dot segments, escaped dots and slashes, the root, another
// origin, a query) against the members it may name, and the URL sent for
// one, built from what was judged.
#include "contactos/dav/miembros.h"

#include <gtest/gtest.h>

TEST(Miembros, SoloLosMiembrosDirectosDeLaColeccion)
{
    const std::string Cal = "https://nube.example.org/dav/cal/";
    const struct {
        const char* href;
        const char* url;   // nullptr: no member
    } Casos[] = {
        {"/dav/cal/x.ics", "https://nube.example.org/dav/cal/x.ics"},
        {"x.ics", "https://nube.example.org/dav/cal/x.ics"},
        {"https://NUBE.example.org:443/dav/cal/x.ics", "https://nube.example.org/dav/cal/x.ics"},
        {"/dav/cal/./x.ics", "https://nube.example.org/dav/cal/x.ics"},
        {"/dav/otra/../cal/x.ics", "https://nube.example.org/dav/cal/x.ics"},
        {"/dav/cal/a%20b%40c.ics", "https://nube.example.org/dav/cal/a%20b%40c.ics"},
        {"/dav/%63al/x.ics", "https://nube.example.org/dav/cal/x.ics"},
        {"/otra/x.ics", nullptr},
        {"../x.ics", nullptr},
        {"/dav/cal/../private/x.ics", nullptr},
        {"/dav/cal/%2e%2e/x.ics", nullptr},
        {"/dav/cal/%2E%2e", nullptr},
        {"/", nullptr},
        {"/dav/cal/", nullptr},
        {"/dav/cal", nullptr},
        {"/dav/cal/sub/x.ics", nullptr},
        {"/dav/cal/sub/", nullptr},
        {"/dav/cal/a%2fb.ics", nullptr},
        {"/dav/cal/a%0d%0aX: y.ics", nullptr},
        {"/dav/cal/%00.ics", nullptr},
        {"/dav/cal/x.ics?borrar=todo", nullptr},
        {"/dav/cal/x.ics#a", nullptr},
        {"/dav/cal/%zz.ics", nullptr},
        {"http://nube.example.org/dav/cal/x.ics", nullptr},
        {"https://nube.example.org:8443/dav/cal/x.ics", nullptr},
        {"https://otra.example.org/dav/cal/x.ics", nullptr},
        {"//otra.example.org/dav/cal/x.ics", nullptr},
        {"", nullptr},
    };
    for (const auto& c : Casos) {
        std::string url = "sin tocar";
        EXPECT_EQ(c.url != nullptr, MiembroDe(Cal, c.href, &url)) << c.href;
        EXPECT_EQ(c.url != nullptr ? c.url : "sin tocar", url) << c.href;
    }
    // A collection that is no collection's URL has no members.
    std::string url;
    EXPECT_FALSE(MiembroDe("https://nube.example.org/dav/cal", "/dav/cal/x.ics", &url));
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Whether ~/.netrc may hold passwords: by its mode and its owner, as ftp
// and curl judge it; and where it is.
#include "platform/os/os_interno.h"
#include "tests/os_prueba.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class Netrc : public EntornoXdg { };

uid_t OtroUsuario()
{
    return ::getuid() + 1;
}

}   // namespace

TEST_F(Netrc, SoloSiNadieMasPuedeLeerlo)
{
    const fs::path netrc = raiz / "casa" / ".netrc";
    char buf[1024];
    EXPECT_EQ(NETRC_NO_HAY, OsNetrc(buf, sizeof buf));
    EXPECT_EQ(netrc.string(), buf);

    std::ofstream(netrc) << "machine nube.example.org login ana password x\n";
    const struct {
        mode_t modo;
        tNetrc esperado;
    } Casos[] = {
        {0600, NETRC_PRIVADO}, {0400, NETRC_PRIVADO}, {0640, NETRC_ABIERTO},
        {0604, NETRC_ABIERTO}, {0660, NETRC_ABIERTO}, {0602, NETRC_ABIERTO},
    };
    for (const auto& c : Casos) {
        fs::permissions(netrc, static_cast<fs::perms>(c.modo));
        EXPECT_EQ(c.esperado, OsNetrc(buf, sizeof buf)) << std::oct << c.modo;
    }

    // Someone else's file, private or not, is not the user's to trust.
    fs::permissions(netrc, static_cast<fs::perms>(0600));
    OsLlamadas.usuarioActual = OtroUsuario;
    tNetrc ajeno = OsNetrc(buf, sizeof buf);
    OsLlamadas.usuarioActual = ::getuid;
    EXPECT_EQ(NETRC_AJENO, ajeno);

    // A directory of that name, and a name that does not fit the buffer.
    fs::remove(netrc);
    fs::create_directory(netrc);
    EXPECT_EQ(NETRC_NO_HAY, OsNetrc(buf, sizeof buf));
    char corto[8];
    EXPECT_EQ(NETRC_NO_HAY, OsNetrc(corto, sizeof corto));
    EXPECT_STREQ("", corto);
}

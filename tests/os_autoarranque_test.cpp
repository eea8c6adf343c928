// SPDX-License-Identifier: GPL-3.0-or-later
// The login reminder's autostart entry: its Exec line quoted for any program
// path; written whole, found, switched off by the desktop, deleted; a failed
// write leaves the entry that was there.
#include "platform/os/os_interno.h"
#include "tests/os_prueba.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

struct CasoExec {
    const char* ruta;
    const char* exec;   // nullptr: it cannot be written in an entry
};

TEST(OsArgumentoExec, CitaYEscapaComoPideLaClaveExec)
{
    const CasoExec casos[] = {
        {"/usr/lib/zevizovozi/Festin", "/usr/lib/zevizovozi/Festin"},
        {"/home/ana/Mis programas/Festin", "\"/home/ana/Mis programas/Festin\""},
        {"/opt/100%/Festin", "/opt/100%%/Festin"},
        {"/home/ana/Año/Festin", "/home/ana/Año/Festin"},
        // Inside the quotes ", `, $ and \ take a backslash, then every \ of the
        // value is doubled as in any string value.
        {"/opt/a\"b/Festin", "\"/opt/a\\\\\"b/Festin\""},
        {"/opt/$HOME/`x`/Festin", "\"/opt/\\\\$HOME/\\\\`x\\\\`/Festin\""},
        {"/opt/a\\b/Festin", "\"/opt/a\\\\\\\\b/Festin\""},
        {"/opt/it's/Festin", "\"/opt/it's/Festin\""},
        {"/opt/a\nb/Festin", nullptr},
        {"/opt/\xff/Festin", nullptr},
    };
    for (const CasoExec& c : casos) {
        std::string exec = "(sin cambiar)";
        EXPECT_EQ(c.exec != nullptr, OsArgumentoExec(c.ruta, &exec)) << c.ruta;
        if (c.exec != nullptr) {
            EXPECT_EQ(c.exec, exec) << c.ruta;
        }
    }
}

TEST_F(EntornoXdg, ElRecordatorioSeEscribeSeApagaYSeBorra)
{
    const fs::path entrada = raiz / "casa" / ".config" / "autostart" / (ZEVIZOVOZI_ID "-recordatorio.desktop");
    char ruta[512];
    ASSERT_TRUE(OsRutaAutoarranque(ruta, sizeof ruta));
    EXPECT_EQ(entrada.string(), ruta);
    EXPECT_FALSE(OsAutoarranqueActivo());
    EXPECT_TRUE(OsBorrarAutoarranque());   // nothing to delete is no failure

    ASSERT_TRUE(OsEscribirAutoarranque("Recordatorio de cumpleaños", "Los próximos 7 días", "/P:7"));
    const std::string programa = fs::canonical("/proc/self/exe").string();
    std::string esperada = "[Desktop Entry]\nType=Application\nName=Recordatorio de cumpleaños\n"
                           "Comment=Los próximos 7 días\n";
    esperada += "Exec=" + programa + " /P:7\nTryExec=" + programa + "\n";
    esperada += "Icon=" ZEVIZOVOZI_ID "\nTerminal=false\n";
    EXPECT_EQ(esperada, Leer(entrada));
    EXPECT_EQ(0700u, Modo(entrada.parent_path()));
    EXPECT_FALSE(fs::exists(entrada.string() + ".nuevo"));
    EXPECT_TRUE(OsAutoarranqueActivo());

    std::ofstream(entrada, std::ios::app) << "Hidden = true\n";   // switched off from the desktop
    EXPECT_FALSE(OsAutoarranqueActivo());

    EXPECT_TRUE(OsBorrarAutoarranque());
    EXPECT_FALSE(fs::exists(entrada));
    EXPECT_FALSE(OsAutoarranqueActivo());

    setenv("XDG_CONFIG_HOME", (raiz / "otra").c_str(), 1);
    ASSERT_TRUE(OsEscribirAutoarranque("n", "c", "/P:7"));
    EXPECT_TRUE(fs::exists(raiz / "otra" / "autostart" / (ZEVIZOVOZI_ID "-recordatorio.desktop")));
}

TEST_F(EntornoXdg, UnRecordatorioQueNoSePuedeEscribirLoDice)
{
    std::ofstream(raiz / "archivo") << "x";
    setenv("XDG_CONFIG_HOME", (raiz / "archivo").c_str(), 1);
    errno = 0;
    EXPECT_FALSE(OsEscribirAutoarranque("n", "c", "/P:7"));
    EXPECT_EQ(ENOTDIR, errno);

    setenv("XDG_CONFIG_HOME", (raiz / "config").c_str(), 1);
    EXPECT_FALSE(OsEscribirAutoarranque("n", "una\nlínea de más", "/P:7"));   // no such value in an entry
    EXPECT_EQ(EILSEQ, errno);
    EXPECT_FALSE(fs::exists(raiz / "config"));

    // A full disk while it is being written leaves the entry that was there.
    ASSERT_TRUE(OsEscribirAutoarranque("antes", "c", "/P:7"));
    const fs::path entrada = raiz / "config" / "autostart" / (ZEVIZOVOZI_ID "-recordatorio.desktop");
    const std::string antes = Leer(entrada);
    auto escribir = OsLlamadas.escribir;
    OsLlamadas.escribir = [](int, const void*, size_t) -> ssize_t {
        errno = ENOSPC;
        return -1;
    };
    bool escrito = OsEscribirAutoarranque("después", "c", "/P:7");
    int error = errno;
    OsLlamadas.escribir = escribir;
    EXPECT_FALSE(escrito);
    EXPECT_EQ(ENOSPC, error);
    EXPECT_EQ(antes, Leer(entrada));
    EXPECT_FALSE(fs::exists(entrada.string() + ".nuevo"));
}

}   // namespace

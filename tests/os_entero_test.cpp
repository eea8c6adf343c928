// SPDX-License-Identifier: GPL-3.0-or-later
// Every file written anew goes first to a new file of its own: a symbolic
// link, a FIFO or a file planted under the new file's name receives nothing,
// whichever writer it waits for.
#include "platform/os/os_interno.h"
#include "tests/os_prueba.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

bool ReemplazarArchivo(const char* nombre)
{
    OsArchivo* a = OsAbrirReemplazo(nombre);
    return a != nullptr && OsEscribir(a, "tabla", 5) && OsCerrarReemplazo(a, true);
}

}   // namespace

TEST_F(EntornoXdg, NingunaEscrituraSigueUnNombrePlantado)
{
    const fs::path config = raiz / "casa" / ".config", unidades = config / "systemd" / "user";
    const fs::path estado = raiz / "casa" / ".local" / "state" / "zevizovozi";
    const struct {
        const char* escritor;
        fs::path final;
        std::function<bool()> escribir;
    } casos[] = {
        {"the data file's save", raiz / "Festin.AGD", [] { return ReemplazarArchivo("Festin.AGD"); }},
        {"the temporary copy", raiz / "Festin.TMP", [] { return ReemplazarArchivo("Festin.TMP"); }},
        {"the reminder's state", estado / "avisos", [] { return OsEscribirEstado("avisos", "2024-06-15 1\n"); }},
        {"the autostart entry", config / "autostart" / (ZEVIZOVOZI_ID "-recordatorio.desktop"),
         [] { return OsEscribirAutoarranque("Recordatorio", "Avisa", "--aviso /P:7"); }},
        {"the service", unidades / (ZEVIZOVOZI_ID "-recordatorio.service"),
         [] { return OsEscribirTemporizador("Recordatorio", "--aviso /P:7"); }},
        {"the timer", unidades / (ZEVIZOVOZI_ID "-recordatorio.timer"),
         [] { return OsEscribirTemporizador("Recordatorio", "--aviso /P:7"); }},
    };
    const fs::path victima = raiz / "victima", ausente = raiz / "ausente";
    for (const auto& c : casos) {
        fs::create_directories(c.final.parent_path());
        const fs::path nuevo = c.final.string() + ".nuevo";
        // A link to a file, a link to nothing yet, a FIFO: each would take the
        // write, or hold it up, if the new file were opened by its name.
        for (int plantado = 0; plantado < 3; plantado++) {
            EscribirBytes(victima, {'d', 'e'});
            fs::remove(ausente);
            fs::remove(nuevo);
            if (plantado == 0)
                fs::create_symlink(victima, nuevo);
            else if (plantado == 1)
                fs::create_symlink(ausente, nuevo);
            else
                ASSERT_EQ(0, mkfifo(nuevo.c_str(), 0600));
            EXPECT_TRUE(c.escribir()) << c.escritor << ", planted " << plantado;
            EXPECT_EQ("de", Leer(victima)) << c.escritor;
            EXPECT_FALSE(fs::exists(fs::symlink_status(ausente))) << c.escritor;
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(c.final))) << c.escritor;
            EXPECT_FALSE(fs::exists(fs::symlink_status(nuevo))) << c.escritor;
        }
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Names of the command line into the program's drive form: relative ones
// from the working directory, "." and ".." resolved, a directory without a
// form on C: as a drive of its own, and the names refused.
#include "contactos/archivos.h"
#include "tests/apoyo_datos.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

class RutasArchivos : public EnDirectorioVacio { };

TEST_F(RutasArchivos, NombresDelHuespedEnFormaDeUnidad)
{
    std::string aqui = FormaUnidad(raiz.string());
    std::filesystem::create_directory(raiz / "Контакты");
    const struct {
        const char* host;
        std::string absoluta;     // "" when refused
        const char* directorio;   // nullptr: taken from absoluta
        const char* nombre;
    } casos[] = {
        {"agenda.vcf", aqui + "\\agenda.vcf", nullptr, "agenda.vcf"},
        {"./casa/../agenda.vcf", aqui + "\\agenda.vcf", nullptr, "agenda.vcf"},
        {"/home/ana//cumpleaños.ics", "C:\\home\\ana\\cumplea\xA4os.ics", "\\home\\ana", "cumplea\xA4os.ics"},
        {"/../../raiz.vcf", "C:\\raiz.vcf", "", "raiz.vcf"},
        {"/", "C:\\", nullptr, nullptr},
        {"", "", nullptr, nullptr},
        {"a\\b.vcf", "", nullptr, nullptr},                              // a "\" has no drive form
        {"Контакты.vcf", "", nullptr, nullptr},                          // nor has Cyrillic in code page 850
        {"Контакты/./agenda.vcf", "D:\\agenda.vcf", "", "agenda.vcf"},   // a directory has a drive
        {"Контакты/Año/x.vcf", "", nullptr, nullptr},                    // when there is one to name
    };
    for (const auto& c : casos) {
        char buf[1024] = "sin tocar";
        bool bien = RutaAbsoluta(c.host, buf, sizeof buf);
        EXPECT_EQ(!c.absoluta.empty(), bien) << c.host;
        if (!bien)
            continue;
        EXPECT_EQ(c.absoluta, buf) << c.host;
        tRutaArchivo r{};
        EXPECT_EQ(c.nombre != nullptr, PartirRuta(buf, &r)) << c.host;
        if (c.nombre == nullptr)
            continue;
        std::string dir = c.directorio != nullptr ? c.directorio : c.absoluta.substr(2, c.absoluta.rfind('\\') - 2);
        EXPECT_EQ(dir, r.directorio) << c.host;
        EXPECT_EQ(c.absoluta.substr(0, 2), r.unidad) << c.host;
        EXPECT_STREQ(c.nombre, r.nombre) << c.host;
    }
    // A name longer than the buffer is refused, not cut into another name.
    char corto[16];
    EXPECT_FALSE(RutaAbsoluta("/un/nombre/demasiado/largo.vcf", corto, sizeof corto));
}

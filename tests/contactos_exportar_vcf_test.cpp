// SPDX-License-Identifier: GPL-3.0-or-later
// vCard 4.0 cards as phones and webmail read them, and the way back:
// importing them into an empty table gives the same records byte for byte.
#include "comun/globales.h"
#include "contactos/exportacion.h"
#include "contactos/importar.h"
#include "platform/os/os.h"
#include "tests/apoyo_datos.h"
#include "tests/contactos_prueba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

class ExportacionVcard : public ConHoyFijo { };

// The values of the unfolded lines of text that begin with `propiedad` and
// then ":" or ";" (parameters left out).
std::vector<std::string> Valores(const std::string& texto, const std::string& propiedad)
{
    std::vector<std::string> r;
    std::string plano;
    for (std::size_t i = 0; i < texto.size(); i++)
        if (texto.compare(i, 3, "\r\n ") == 0)
            i += 2;
        else
            plano += texto[i];
    for (std::size_t desde = 0, fin; (fin = plano.find("\r\n", desde)) != std::string::npos; desde = fin + 2) {
        std::string linea = plano.substr(desde, fin - desde);
        if (linea.compare(0, propiedad.size(), propiedad) == 0 && linea.size() > propiedad.size()
            && (linea[propiedad.size()] == ':' || linea[propiedad.size()] == ';'))
            r.push_back(linea.substr(linea.find(':') + 1));
    }
    return r;
}

}   // namespace

TEST_F(ExportacionVcard, VcardDeIdaYVueltaDaLasMismasFichas)
{
    // Every byte a name can hold, the characters vCard escapes, blanks at
    // either end, empty fields and fields of 32 bytes, in table order.
    std::vector<tFicha> fichas;
    std::string todos;
    for (int b = 0x20; b < 0x100; b++)
        if (b != 0x7F)
            todos += static_cast<char>(b);
    for (std::size_t i = 0; i < todos.size(); i += 64) {
        tFicha f{};
        std::string trozo = todos.substr(i, 64);
        std::memcpy(f.Nom, trozo.data(), std::min<std::size_t>(32, trozo.size()));
        if (trozo.size() > 32)
            std::memcpy(f.Ape, trozo.data() + 32, trozo.size() - 32);
        f.FDia = static_cast<signed char>(1 + i / 64);
        f.FMes = 1;
        f.FAnio = 1950;
        fichas.push_back(f);
    }
    fichas.push_back(Persona("", "", 2, 2, 1960));
    fichas.push_back(Persona(" Ana ", "", 29, 2, 1960));
    fichas.push_back(Persona("", "de la Sur; y, \\n", 29, 2, 1960));
    fichas.push_back(Persona("Ana", "Sur", 5, 3, 1960));
    fichas.push_back(Persona("Luis", "Sur", 5, 3, 1960));   // equal keys keep their order
    fichas.push_back(Persona("Ana", "Sur", 5, 3, 1960));    // the same person twice
    fichas.push_back(Persona("ñandú Ñu", "Ü", 24, 12, 2024 - 1));
    CargarTabla(fichas);
    tExportacion vcf = ExportarTarjetas();
    ASSERT_EQ(static_cast<int>(fichas.size()), vcf.escritas);
    for (std::size_t fin = vcf.texto.find("\r\n"), desde = 0; fin != std::string::npos;
         desde = fin + 2, fin = vcf.texto.find("\r\n", desde))
        EXPECT_LE(fin - desde, 75u) << vcf.texto.substr(desde, fin - desde);
    for (const std::string& fn : Valores(vcf.texto, "FN"))
        EXPECT_NE("", fn);   // vCard requires a name to show

    CargarTabla({});
    tImportacion r = ImportarContactos(vcf.texto);
    EXPECT_EQ(static_cast<int>(fichas.size()), r.agregados);
    EXPECT_EQ(0, r.omitidos);
    EXPECT_TRUE(r.cambios.empty());
    ASSERT_EQ(static_cast<int>(fichas.size()) - 1, Regs);
    std::vector<tFicha> vuelta(Ficha, Ficha + Regs + 1);
    EXPECT_EQ(Imagen(fichas), Imagen(vuelta));
}

TEST_F(ExportacionVcard, CadaTarjetaTieneElUidDeSuEventoYElProdid)
{
    CargarTabla({
        Persona("Ana", "Sur", 5, 3, 1960),
        Persona("Ana", "Sur", 5, 3, 1960),   // the same person twice: two cards, two UIDs
        Persona("Luis", "Sur", 5, 3, 1960),
    });
    PonerFicha(3, "Mal", "Dia", 30, 2, 1990);   // left out of both
    PonerFicha(4, "Ana", "Sur", 5, 3, 1960);
    Regs = 4;
    tExportacion vcf = ExportarTarjetas();
    std::vector<std::string> uids = Valores(vcf.texto, "UID");
    ASSERT_EQ(4u, uids.size());
    EXPECT_EQ(Valores(ExportarCalendario().texto, "UID"), uids);
    EXPECT_EQ(4u, std::set<std::string>(uids.begin(), uids.end()).size());
    EXPECT_EQ(uids, Valores(ExportarTarjetas().texto, "UID"));
    EXPECT_EQ(std::vector<std::string>(4, "-//Zevizovozi//festin-contactos//ES"), Valores(vcf.texto, "PRODID"));
}

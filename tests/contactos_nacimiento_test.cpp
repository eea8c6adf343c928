// SPDX-License-Identifier: GPL-3.0-or-later
// The forms of a birthday that exporters write: dates, date-times, dates
// without a year, and what is no date at all.
#include "contactos/contacto.h"
#include "contactos/nacimiento.h"
#include "contactos/vcard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Wraps each BDAY line in a minimal card and takes it through LeerTarjetas, LeerContacto and
// LeerFechaNacimiento, so that its parameters are parsed as in a real file. The state returned
// says whether the value is a full date, a date without its year or unreadable, and only the first
// of these gives a day, month and year.
TEST(FechaVcard, FormasDeLaFechaDeNacimiento)
{
    // X-APPLE-OMIT-YEAR drops the year only when it names the one in the date: 1604 does so for
    // 1604-05-05 but not for 1985-05-05. Hyphens go in both places or in neither, so 1985-0505 is
    // unreadable.
    const struct {
        const char* propiedad;   // a BDAY line
        tLecturaFecha estado;
        int dia, mes, anio;
    } casos[] = {
        {"BDAY:1985-05-05", FECHA_CON_ANIO, 5, 5, 1985},
        {"BDAY:19850505", FECHA_CON_ANIO, 5, 5, 1985},
        {"BDAY:1985-05-05T00:00:00Z", FECHA_CON_ANIO, 5, 5, 1985},
        {"BDAY:19850505T000000", FECHA_CON_ANIO, 5, 5, 1985},
        {"BDAY;VALUE=date:1985-05-05", FECHA_CON_ANIO, 5, 5, 1985},
        {"BDAY;value=DATE:19850505", FECHA_CON_ANIO, 5, 5, 1985},
        {"BDAY: 1985-05-05 ", FECHA_CON_ANIO, 5, 5, 1985},
        {"BDAY:1985-02-30", FECHA_CON_ANIO, 30, 2, 1985},   // a date in form; the importer refuses it
        {"BDAY:--0505", FECHA_SIN_ANIO, 0, 0, 0},
        {"BDAY;VALUE=date:--05-05", FECHA_SIN_ANIO, 0, 0, 0},
        {"BDAY;X-APPLE-OMIT-YEAR=1604:1604-05-05", FECHA_SIN_ANIO, 0, 0, 0},
        {"BDAY;x-apple-omit-year=1604;VALUE=date:1604-05-05", FECHA_SIN_ANIO, 0, 0, 0},
        {"BDAY;X-APPLE-OMIT-YEAR=1604:1985-05-05", FECHA_CON_ANIO, 5, 5, 1985},
        {"BDAY;VALUE=text:circa 1800", FECHA_ILEGIBLE, 0, 0, 0},
        {"BDAY:1985", FECHA_ILEGIBLE, 0, 0, 0},
        {"BDAY:1985-05", FECHA_ILEGIBLE, 0, 0, 0},
        {"BDAY:1985-0505", FECHA_ILEGIBLE, 0, 0, 0},
        {"BDAY:05/05/1985", FECHA_ILEGIBLE, 0, 0, 0},
        {"BDAY:19850505X", FECHA_ILEGIBLE, 0, 0, 0},
    };
    for (const auto& c : casos) {
        std::string archivo = std::string("BEGIN:VCARD\r\nVERSION:4.0\r\n") + c.propiedad + "\r\nEND:VCARD\r\n";
        std::vector<tTarjeta> t = LeerTarjetas(archivo);
        ASSERT_EQ(1u, t.size()) << c.propiedad;
        tContacto contacto = LeerContacto(t[0]);
        // The pointer is dereferenced below, so a null one has to end the test here.
        ASSERT_NE(nullptr, contacto.bday) << c.propiedad;
        // Zero is what the rows without a full date expect to find afterwards.
        int dia = 0, mes = 0, anio = 0;
        EXPECT_EQ(c.estado, LeerFechaNacimiento(*contacto.bday, contacto.fecha, &dia, &mes, &anio)) << c.propiedad;
        EXPECT_EQ(c.dia, dia) << c.propiedad;
        EXPECT_EQ(c.mes, mes) << c.propiedad;
        EXPECT_EQ(c.anio, anio) << c.propiedad;
    }
}

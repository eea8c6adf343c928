// SPDX-License-Identifier: GPL-3.0-or-later
// Importing contacts into the record table: which are added and where they
// go, which are left out and why, names changed to fit, the full table, and
// the summary that says all of it.
#include "calendar/textos.h"
#include "comun/globales.h"
#include "contactos/importar.h"
#include "contactos/resumen.h"
#include "platform/os/os.h"
#include "tests/apoyo_datos.h"
#include "tests/contactos_prueba.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Lines joined as an exporter ends them.
std::string Archivo(const std::vector<std::string>& lineas, const char* fin = "\r\n")
{
    std::string r;
    for (const std::string& l : lineas)
        r += l + fin;
    return r;
}

// Record i as "Nom|Ape|dd/mm/aaaa", the names back in UTF-8.
std::string Registro(int i)
{
    // The table holds names as code page 850 bytes, while the literals in these tests are UTF-8.
    // Converting back here lets a test write «José|Muñoz» and compare it as plain text.
    return Utf8(Ficha[i].Nom) + "|" + Utf8(Ficha[i].Ape) + "|"
           + Fecha2Txt(Ficha[i].FDia, Ficha[i].FMes, Ficha[i].FAnio).c;
}

// The whole table in slot order, so that one comparison checks which records are there, how their
// names were stored and where each was inserted.
std::vector<std::string> Tabla()
{
    std::vector<std::string> r;
    // Regs is the index of the last record and not the number of records, hence the <=. A table of
    // ten records has Regs at 9, and a table with a single record has it at 0.
    for (int i = 0; i <= Regs; i++)
        r.push_back(Registro(i));
    return r;
}

// The base class sets today to 15/06/2024 before each test. The cases depend on it: a birthday on
// 20240615 is accepted as today's, and one on 20240616 is refused as still to come.
class Importacion : public ConHoyFijo { };

// One card of each kind a user's address book holds, in the shapes that
// webmail, phones and desktop programs export. Line numbers on the right.
// clang-format off
const std::vector<std::string> TodosLosCasos = {
    "BEGIN:VCARD",                                                        // 1
    "VERSION:3.0",                                                        // 2
    "FN:Ana María García López",                                          // 3
    "N:García López;Ana María;;;",                                        // 4
    "BDAY:1985-05-05",                                                    // 5
    "END:VCARD",                                                          // 6
    "BEGIN:VCARD",                                                        // 7
    "VERSION:3.0",                                                        // 8
    "PRODID:-//Ejemplo//Agenda 13.0//ES",                                 // 9
    "N:Pérez;Luis;;;",                                                    // 10
    "FN:Luis Pérez",                                                      // 11
    "item1.BDAY;VALUE=date:1970-12-24",                                   // 12
    "item1.X-ABLabel:cumple",                                             // 13
    "END:VCARD",                                                          // 14
    "BEGIN:VCARD",                                                        // 15
    "VERSION:3.0",                                                        // 16
    "N:Sin Año;Rosa;;;",                                                  // 17
    "BDAY;X-APPLE-OMIT-YEAR=1604:1604-05-05",                             // 18
    "END:VCARD",                                                          // 19
    "BEGIN:VCARD",                                                        // 20
    "VERSION:4.0",                                                        // 21
    "FN:Tomás",                                                           // 22
    "BDAY;VALUE=date:--0505",                                             // 23
    "END:VCARD",                                                          // 24
    "BEGIN:VCARD",                                                        // 25
    "VERSION:2.1",                                                        // 26
    "N;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:=C5=BB=C3=B3=C5=82=C4=87;=C5=81u=", // 27
    "kasz;;;",                                                            // 28
    "TEL;CELL:600000000",                                                 // 29
    "BDAY:19900317",                                                      // 30
    "END:VCARD",                                                          // 31
    "BEGIN:VCARD",                                                        // 32
    "VERSION:3.0",                                                        // 33
    "N:Vega;Pedro;;;",                                                    // 34
    "EMAIL:pedro@example.org",                                            // 35
    "END:VCARD",                                                          // 36
    "BEGIN:VCARD",                                                        // 37
    "VERSION:3.0",                                                        // 38
    "N:Imposible;Iris;;;",                                                // 39
    "BDAY:1990-02-30",                                                    // 40
    "END:VCARD",                                                          // 41
    "BEGIN:VCARD",                                                        // 42
    "VERSION:4.0",                                                        // 43
    "N:Mañana;Marta;;;",                                                  // 44
    "BDAY:20240616",                                                      // 45
    "END:VCARD",                                                          // 46
    "BEGIN:VCARD",                                                        // 47
    "VERSION:4.0",                                                        // 48
    "N:Hoy;Sol;;;",                                                       // 49
    "BDAY:20240615T000000Z",                                              // 50
    "END:VCARD",                                                          // 51
    "BEGIN:VCARD",                                                        // 52
    "VERSION:3.0",                                                        // 53
    "N:Bisiesto;Noé;;;",                                                  // 54
    "BDAY:1900-02-29",                                                    // 55
    "END:VCARD",                                                          // 56
    "BEGIN:VCARD",                                                        // 57
    "VERSION:3.0",                                                        // 58
    "N:Bisiesto;Lía;;;",                                                  // 59
    "BDAY:2000-02-29",                                                    // 60
    "END:VCARD",                                                          // 61
    "BEGIN:VCARD",                                                        // 62
    "VERSION:3.0",                                                        // 63
    "N:Antiguo;Abel;;;",                                                  // 64
    "BDAY:1899-12-31",                                                    // 65
    "END:VCARD",                                                          // 66
    "BEGIN:VCARD",                                                        // 67
    "VERSION:3.0",                                                        // 68
    "N:Norte;Luis;;;",                                                    // 69
    "BDAY:1985-05-05",                                                    // 70
    "END:VCARD",                                                          // 71
    "BEGIN:VCARD",                                                        // 72
    "VERSION:3.0",                                                        // 73
    "N:García López;Ana María;;;",                                        // 74
    "BDAY:1985-05-05",                                                    // 75
    "END:VCARD",                                                          // 76
    "BEGIN:VCARD",                                                        // 77
    "VERSION:3.0",                                                        // 78
    "N:Fernández de Córdoba y Aguilar de la Frontera;María de los Ángeles;;;", // 79
    "BDAY:1975-08-15",                                                    // 80
    "END:VCARD",                                                          // 81
    "BEGIN:VCARD",                                                        // 82
    "VERSION:2.1",                                                        // 83
    "N;CHARSET=Windows-1252:Mu\xF1oz;Jos\xE9",                            // 84
    "BDAY:1975-11-20",                                                    // 85
    "END:VCARD",                                                          // 86
    "BEGIN:VCARD",                                                        // 87
    "VERSION:4.0",                                                        // 88
    "N:Remoto;Rómulo;;;",                                                 // 89
    "BDAY;VALUE=text:circa 1800",                                         // 90
    "END:VCARD",                                                          // 91
};
// clang-format on

}   // namespace

// Runs all the sample cards against a table that already has two people and checks both results of
// the import: the records in their slots and the text shown to the user. Of the 17 cards 8 are
// added and 9 left out, and each one left out must appear under its reason.
TEST_F(Importacion, CadaCasoComoDiceElResumen)
{
    CargarTabla({Persona("Luis", "Norte", 5, 5, 1985), Persona("Eva", "Oeste", 20, 11, 1990)});
    tImportacion r = ImportarContactos(Archivo(TodosLosCasos));

    // The order is by month and day first, whatever the year: 29/02/2000 comes before 17/03/1990,
    // and 24/12/1970 is last. On the same day the earlier year goes first, so José (1975) lands
    // ahead of Eva (1990), who was there before. With the whole date equal, the new record goes
    // after the old one: both Ana María cards follow Luis Norte, and neither replaces the other.
    EXPECT_EQ(std::vector<std::string>({
                  "Lía|Bisiesto|29/02/2000",
                  "Lukasz|Zólc|17/03/1990",   // ó is in code page 850 and stays
                  "Luis|Norte|05/05/1985",
                  "Ana María|García López|05/05/1985",
                  "Ana María|García López|05/05/1985",   // twice in the file, twice in the table
                  "Sol|Hoy|15/06/2024",
                  "María de los Ángeles|Fernández de Córdoba y Aguilar d|15/08/1975",
                  "José|Muñoz|20/11/1975",
                  "Eva|Oeste|20/11/1990",
                  "Luis|Pérez|24/12/1970",
              }),
              Tabla());
    EXPECT_EQ("Tarjetas leídas: 17\n"
              "Añadidas: 8\n"
              "Omitidas: 9\n"
              "  Sin fecha de nacimiento: 1\n"
              "    línea 32: Pedro Vega\n"
              "  Fecha de nacimiento sin año: 2\n"
              "    línea 18: Rosa Sin Año (1604-05-05)\n"
              "    línea 23: Tomás (--0505)\n"
              "  Fecha de nacimiento no válida o futura: 5\n"
              "    línea 40: Iris Imposible (1990-02-30)\n"
              "    línea 45: Marta Mañana (20240616)\n"
              "    línea 55: Noé Bisiesto (1900-02-29)\n"
              "    línea 65: Abel Antiguo (1899-12-31)\n"
              "    línea 90: Rómulo Remoto (circa 1800)\n"
              "  Ya están en el archivo (mismos nombres y fecha): 1\n"
              "    línea 67: Luis Norte (05/05/1985)\n"
              "Nombres cambiados para guardarlos: 2\n"
              "  línea 27: «Łukasz Żółć» se guardó como «Lukasz Zólc»\n"
              "  línea 79: «María de los Ángeles Fernández de Córdoba y Aguilar de la Frontera» se guardó como "
              "«María de los Ángeles Fernández de Córdoba y Aguilar d» (cortado a 32 caracteres)\n",
              TextoResumen(r));
}

// The summary carries line numbers, so comparing its whole text also checks that lines are counted
// alike. If CR CR LF counted as two line ends, the cards would still be read but every number in
// the report would move.
TEST_F(Importacion, CualquierFinDeLineaDaLoMismo)
{
    CargarTabla({Persona("Luis", "Norte", 5, 5, 1985), Persona("Eva", "Oeste", 20, 11, 1990)});
    // The import changes the global table, so its contents have to be copied on the next line,
    // before the loop loads the table again.
    std::string conCRLF = TextoResumen(ImportarContactos(Archivo(TodosLosCasos)));
    std::vector<std::string> tablaCRLF = Tabla();
    // LF alone, CR alone (old Mac programs) and CR CR LF (a CRLF file whose
    // line ends were converted once more, as phones' exports are found).
    for (const char* fin : {"\n", "\r", "\r\r\n"}) {
        // Each round has to start from the same two records. Without this reload the cards added
        // in the round before would be found in the table and reported as already there, and the
        // summary would differ for a reason that has nothing to do with line ends.
        CargarTabla({Persona("Luis", "Norte", 5, 5, 1985), Persona("Eva", "Oeste", 20, 11, 1990)});
        // The number printed on failure is the code of the second character of the line end: 13
        // for CR CR LF, and 0, the closing NUL, for the two ends of one character.
        EXPECT_EQ(conCRLF, TextoResumen(ImportarContactos(Archivo(TodosLosCasos, fin)))) << int(fin[1]);
        EXPECT_EQ(tablaCRLF, Tabla()) << int(fin[1]);
    }
}

// Fills the table up to its limit of 452 records and checks what happens to the cards around that
// point. A card that cannot be added for another reason keeps that reason even when there is no
// room left, and it takes no slot.
TEST_F(Importacion, LaTablaSeLlenaHasta452)
{
    std::vector<tFicha> fichas;
    // The number in the surname makes the 450 records differ from one another though they share a
    // date, so the first card, «Sur 7», matches exactly one of them.
    for (int i = 0; i < 450; i++)
        fichas.push_back(Persona("Ana", ("Sur " + std::to_string(i)).c_str(), 1, 1, 1950));
    CargarTabla(fichas);
    tImportacion r = ImportarContactos(Archivo({
        "BEGIN:VCARD", "VERSION:3.0", "N:Sur 7;Ana;;;",  "BDAY:1950-01-01", "END:VCARD",   // 1: already there
        "BEGIN:VCARD", "VERSION:3.0", "N:Uno;Luis;;;",   "BDAY:1960-03-05", "END:VCARD",   // 6: slot 451
        "BEGIN:VCARD", "VERSION:3.0", "N:Dos;Eva;;;",    "BDAY:1949-12-31", "END:VCARD",   // 11: slot 452
        "BEGIN:VCARD", "VERSION:3.0", "N:Tres;Sol;;;",   "BDAY:1960-03-05", "END:VCARD",   // 16: no room
        "BEGIN:VCARD", "VERSION:3.0", "N:Cuatro;Paz;;;", "END:VCARD",                      // 21: no birthday
    }));
    // 452 records, counted from slot 0.
    EXPECT_EQ(451, Regs);
    EXPECT_EQ(2, r.agregados);
    EXPECT_EQ("Ana|Sur 0|01/01/1950", Registro(0));
    // Luis was born in 1960 and Eva in 1949, yet he goes first: 5 March comes before 31 December,
    // and the year is looked at only within the same day.
    EXPECT_EQ("Luis|Uno|05/03/1960", Registro(450));
    EXPECT_EQ("Eva|Dos|31/12/1949", Registro(451));
    EXPECT_EQ("Tarjetas leídas: 5\n"
              "Añadidas: 2\n"
              "Omitidas: 3\n"
              "  Sin fecha de nacimiento: 1\n"
              "    línea 21: Paz Cuatro\n"
              "  Ya están en el archivo (mismos nombres y fecha): 1\n"
              "    línea 1: Ana Sur 7 (01/01/1950)\n"
              "  No caben: el archivo ya tiene 452 fichas: 1\n"
              "    línea 16: Sol Tres (05/03/1960)\n",
              TextoResumen(r));
}

// Repeats are matched one to one and not by mere presence: each record already in the table
// accounts for one equal card, and the cards beyond that number are added. Two people with the
// same names and birthday thus survive an import, and importing the same file again adds nothing.
TEST_F(Importacion, UnaPersonaRepetidaSeOmiteTantasVecesComoEstaEnElArchivo)
{
    const std::vector<std::string> ana = {"BEGIN:VCARD", "VERSION:3.0", "N:Sur;Ana;;;", "BDAY:1960-03-05", "END:VCARD"};
    std::vector<std::string> dos = ana;
    // The second copy is taken from ana and not from dos itself, since insert must not be given
    // iterators into the vector it is growing.
    dos.insert(dos.end(), ana.begin(), ana.end());
    std::vector<std::string> tres = dos;
    tres.insert(tres.end(), ana.begin(), ana.end());
    const struct {
        int enElArchivo;   // records of Ana before
        const std::vector<std::string>* tarjetas;
        int agregados;
    } casos[] = {{0, &dos, 2}, {2, &dos, 0}, {1, &dos, 1}, {2, &tres, 1}, {3, &ana, 0}};
    for (const auto& c : casos) {
        // Round brackets ask for that many copies of Ana; for 0 the vector starts empty. Eva is
        // added in every case, so the table is never empty and holds someone who must not count as
        // a match.
        std::vector<tFicha> fichas(c.enElArchivo, Persona("Ana", "Sur", 5, 3, 1960));
        fichas.push_back(Persona("Eva", "Sur", 5, 3, 1960));
        CargarTabla(fichas);
        tImportacion r = ImportarContactos(Archivo(*c.tarjetas));
        EXPECT_EQ(c.agregados, r.agregados) << c.enElArchivo << " " << c.tarjetas->size();
        // A card is five lines, so the size divided by 5 gives the number of cards. For tres that
        // is 15 / 5 = 3, less 1 added, which leaves 2 omitted.
        EXPECT_EQ(static_cast<int>(c.tarjetas->size() / 5) - c.agregados, r.omitidos);
        // Eva makes one record more than the sum, and Regs, being the last index, is one less than
        // the count, so the two cancel out. With 2 Anas and 1 added there are 4 records and Regs
        // is 3.
        EXPECT_EQ(c.enElArchivo + c.agregados, Regs);
    }
}

// Names are decoded from the charset each property declares, and what code page 850 lacks is then
// written with letters it has. Decoding has to come before the value is split: in the Shift-JIS
// card the byte 0x5C is half of a character, but read as a backslash it would escape the «;» after
// it and join surname and given name.
TEST_F(Importacion, CadaJuegoDeCaracteresLegibleEnLaPagina850)
{
    // In the Windows-1250 name the «d» is written as \x64 because a hexadecimal escape runs on
    // through every hex digit, and a plain d after \xF3 would become part of it.
    CargarTabla({});
    // clang-format off
    tImportacion r = ImportarContactos(Archivo({
        // Shift-JIS whose 0x5C second byte stands before the ";" of N
        "BEGIN:VCARD", "VERSION:2.1", "N;CHARSET=SHIFT_JIS:\x95\x5C;\x8E\x52\x93\x63", "BDAY:19800101", "END:VCARD",
        "BEGIN:VCARD", "VERSION:2.1", "N;CHARSET=KOI8-R:\xF0\xD5\xDB\xCB\xC9\xCE;Ana", "BDAY:19800102", "END:VCARD",
        "BEGIN:VCARD", "VERSION:2.1", "N;CHARSET=WINDOWS-1250:\xA3\xF3\x64\x9F;J\xF3zef", "BDAY:19800103", "END:VCARD",
        "BEGIN:VCARD", "VERSION:2.1", "N;CHARSET=X-KLINGON:S\xF8r;Ana", "BDAY:19800104", "END:VCARD",   // line 16
        "BEGIN:VCARD", "VERSION:3.0", "FN;CHARSET=X-KLINGON:no se usa", "N:Sur;Eva;;;", "BDAY:19800105", "END:VCARD",
    }));
    // clang-format on
    EXPECT_EQ(std::vector<std::string>({"shan tián|biao|01/01/1980", "Ana|Puskin|02/01/1980", "Józef|Lódz|03/01/1980",
                                        "Eva|Sur|05/01/1980"}),
              Tabla());
    // The card with the unknown charset is left out rather than stored with guessed letters, and
    // its unreadable byte is shown as «?». The last card has the same charset on FN only; its
    // names come from N, so it is added. Marks that page 850 has are kept, as in «tián» and
    // «Lódz», while the others are dropped.
    EXPECT_EQ("Tarjetas leídas: 5\n"
              "Añadidas: 4\n"
              "Omitidas: 1\n"
              "  Juego de caracteres desconocido: 1\n"
              "    línea 18: Ana S?r (CHARSET=X-KLINGON)\n"
              "Nombres cambiados para guardarlos: 3\n"
              "  línea 3: «山田 表» se guardó como «shan tián biao»\n"
              "  línea 8: «Ana Пушкин» se guardó como «Ana Puskin»\n"
              "  línea 13: «Józef Łódź» se guardó como «Józef Lódz»\n",
              TextoResumen(r));
}

// Text without any card is not an error for the importer: it returns a result with zero counts,
// and the summary adds a line saying why nothing was read. The second call passes true to
// TextoResumen and gets the wording for an address book instead of that for a file.
TEST_F(Importacion, UnArchivoSinTarjetasLoDice)
{
    CargarTabla({Persona("Luis", "Norte", 5, 5, 1985)});
    // A list of names is no vCard file.
    tImportacion r = ImportarContactos("Ana Sur;05/03/1960\nLuis Norte;05/05/1985\n");
    // Still the one record loaded above, in slot 0: neither line of the list was taken for a
    // person.
    EXPECT_EQ(0, Regs);
    EXPECT_EQ("Tarjetas leídas: 0\n"
              "  El archivo no tiene ninguna tarjeta (BEGIN:VCARD ... END:VCARD): ¿es un archivo vCard?\n"
              "Añadidas: 0\n"
              "Omitidas: 0\n",
              TextoResumen(r));
    // An empty address book is no wrong file: it says only that it is empty.
    EXPECT_EQ("Tarjetas leídas: 0\n"
              "  La libreta de direcciones no tiene ninguna tarjeta.\n"
              "Añadidas: 0\n"
              "Omitidas: 0\n",
              TextoResumen(ImportarContactos(""), true));
}

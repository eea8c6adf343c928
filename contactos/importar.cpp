// SPDX-License-Identifier: GPL-3.0-or-later
// One pass over the cards: each contact is checked in the order of the
// reasons to leave it out, and a new record is appended and moved to its
// place by birthday, exactly as the edit dialog adds one.
#include "contactos/importar.h"

#include "calendar/orden.h"
#include "calendar/textos.h"
#include "calendar/validez.h"
#include "comun/cadenas.h"
#include "comun/globales.h"
#include "contactos/contacto.h"
#include "contactos/conversion850.h"
#include "contactos/nacimiento.h"

#include <cstring>

namespace {

// Only the bytes that LargoCampo counts within the 32 are compared, so whatever follows a shorter
// name in its field cannot make two equal names differ.
bool MismoCampo(const char* a, const char* b)
{
    std::size_t n = LargoCampo(a, 32);
    return n == LargoCampo(b, 32) && std::memcmp(a, b, n) == 0;
}

// Whether one of the records before the import, not yet matched, has the same
// names and date; it is then matched.
bool TomarPrevia(tImportacion* r, const tFicha& f)
{
    // A match uses up its record. With two equal records before the import and three equal cards,
    // the first two cards are left out as repeated and the third is added. Records added during
    // the import never enter previas, so two equal cards of someone not there before are both
    // added.
    for (std::size_t i = 0; i < r->previas.size(); i++) {
        const tFicha& g = r->previas[i];
        if (!r->tomadas[i] && g.FDia == f.FDia && g.FMes == f.FMes && g.FAnio == f.FAnio && MismoCampo(g.Nom, f.Nom)
            && MismoCampo(g.Ape, f.Ape)) {
            r->tomadas[i] = true;
            return true;
        }
    }
    return false;
}

// motivo indexes both arrays, so it has to be a real reason, never CANTIDAD_MOTIVOS.
void Omitir(tImportacion* r, tMotivo motivo, int linea, const std::string& nombre, const std::string& fecha)
{
    r->omitidos++;
    r->porMotivo[motivo]++;
    std::string& l = r->lineas[motivo];
    l += "    línea " + std::to_string(linea) + ": " + (nombre.empty() ? FnSinNombre : nombre);
    l += fecha.empty() ? "\n" : " (" + fecha + ")\n";
}

}   // namespace

std::string Mostrable(const std::string& s, std::size_t largo)
{
    std::string r;
    for (char c : s)
        r += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? ' ' : c;
    // The limit counts bytes before the ellipsis is added. The cut steps back while it would fall
    // on a UTF-8 continuation byte: "Josés" with largo 4 would split the é, so corte drops to 3
    // and "Jos…" results.
    if (r.size() > largo) {
        std::size_t corte = largo;
        while (corte > 0 && (static_cast<unsigned char>(r[corte]) & 0xC0) == 0x80)
            corte--;
        r = r.substr(0, corte) + "…";
    }
    return r;
}

// The tests run in a fixed order and the first that fails gives the reason, so a card with several
// faults is counted once. *f, *cambiado and *cortado are written only when the contact is
// accepted.
tMotivo FichaDeContacto(const tContacto& c, tFicha* f, bool* cambiado, bool* cortado)
{
    // This has to come first, because the date reader below dereferences c.bday.
    if (c.bday == nullptr || c.fecha.find_first_not_of(" \t") == std::string::npos)
        return OMITIDO_SIN_FECHA;
    int dia = 0, mes = 0, anio = 0;
    tLecturaFecha lectura = LeerFechaNacimiento(*c.bday, c.fecha, &dia, &mes, &anio);
    if (lectura == FECHA_SIN_ANIO)
        return OMITIDO_SIN_ANIO;
    if (lectura == FECHA_ILEGIBLE || !FechaNacimientoValida(dia, mes, anio))
        return OMITIDO_FECHA_INVALIDA;
    if (!c.juegoDesconocido.empty())
        return OMITIDO_JUEGO_DESCONOCIDO;
    *f = tFicha{};
    bool nomCambiado = false, nomCortado = false, apeCambiado = false, apeCortado = false;
    NombreA850(c.nombres, f->Nom, &nomCambiado, &nomCortado);
    NombreA850(c.apellidos, f->Ape, &apeCambiado, &apeCortado);
    // The reader takes two digits for the day and two for the month, so neither exceeds 99 and
    // both fit a signed char.
    f->FDia = static_cast<signed char>(dia);
    f->FMes = static_cast<signed char>(mes);
    f->FAnio = anio;
    *cambiado = nomCambiado || apeCambiado;
    *cortado = nomCortado || apeCortado;
    return CANTIDAD_MOTIVOS;
}

tImportacion EmpezarImportacion()
{
    tImportacion r;
    // Regs is the index of the last record, with -1 for an empty table: -1 gives 0 records and 9
    // gives 10. The upper bound keeps the copy inside Ficha.
    int cantidad = Regs < 0 ? 0 : Regs >= MAXFICHAS ? MAXFICHAS : Regs + 1;
    // A copy is needed because UbicarFicha reorders Ficha as cards come in, while tomadas must
    // keep pointing at the same records.
    r.previas.assign(Ficha, Ficha + cantidad);
    r.tomadas.assign(cantidad, false);
    return r;
}

void ImportarTarjeta(tImportacion* r, const tTarjeta& t)
{
    r->tarjetas++;
    tContacto c = LeerContacto(t);
    std::string nombre = Mostrable(UnirConBlanco(c.nombres, c.apellidos), 160);
    tFicha f{};
    bool cambiado = false, cortado = false;
    tMotivo motivo = FichaDeContacto(c, &f, &cambiado, &cortado);
    if (motivo == OMITIDO_JUEGO_DESCONOCIDO)
        return Omitir(r, motivo, c.lineaNombre, nombre, "CHARSET=" + Mostrable(c.juegoDesconocido, 40));
    // Without a date c.bday may be null, so the card's own line is given; the other reasons left
    // here come after the null test.
    if (motivo != CANTIDAD_MOTIVOS)
        return Omitir(r, motivo, motivo == OMITIDO_SIN_FECHA ? c.linea : c.bday->linea, nombre,
                      motivo == OMITIDO_SIN_FECHA ? "" : Mostrable(c.fecha, 40));
    std::string programa = Fecha2Txt(f.FDia, f.FMes, f.FAnio).c;
    // Repetition is tested before room, so with a full table a contact already there is still
    // reported as repeated.
    if (TomarPrevia(r, f))
        return Omitir(r, OMITIDO_REPETIDO, c.linea, nombre, programa);
    if (Regs + 1 >= MAXFICHAS)
        return Omitir(r, OMITIDO_SIN_LUGAR, c.linea, nombre, programa);

    // The record goes in at the end and is then moved into place, so afterwards Ficha[Regs] may be
    // another person; the code below reads the local f instead.
    Regs++;
    Ficha[Regs] = f;
    UbicarFicha(Regs);
    r->agregados++;
    if (cambiado || cortado)
        r->cambios.push_back({c.lineaNombre != 0 ? c.lineaNombre : c.linea, nombre,
                              UnirConBlanco(Utf8DeCampo(f.Nom, 32), Utf8DeCampo(f.Ape, 32)), cortado});
}

tImportacion ImportarContactos(const std::string& vcard)
{
    tImportacion r = EmpezarImportacion();
    LeerTarjetas(FuenteDeTexto(vcard), [&r](tTarjeta& t) { ImportarTarjeta(&r, t); });
    return r;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The sync's plan, case by case: what each side did since the last sync
// and what is then done on the other, as one line per write, change and
// note; and the state the plan leaves when its writes are done, refused or
// fail.
#include "contactos/exportacion.h"
#include "contactos/sincronizar_plan.h"
#include "contactos/sincronizar_tarjeta.h"
#include "tests/apoyo_datos.h"
#include "tests/contactos_prueba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Checks PlanearSincronizacion by comparing text. The helpers build records, listed cards and
// state entries, Planear passes them to the planner, and Lineas or Estado turns the returned plan
// into strings that a test compares with its expected list. Nothing is written anywhere: a write's
// outcome is simulated by choosing which of the entries the plan carries to read. URLs in the
// fixtures are this collection's URL plus a short name, and the text helpers cut that same prefix
// off again, so the closing slash must stay.
const char Col[] = "https://dav.example/ana/libreta/";

// The record starts zeroed, and strncpy copies at most 32 bytes, adding no terminator to a name
// that fills them. Names must stay shorter than that here, because Texto reads them as C strings.
// Month and year default to March 1960, so most records differ only in names and day.
tFicha F(const char* nom, const char* ape, int dia, int mes = 3, int anio = 1960)
{
    tFicha f{};
    std::strncpy(f.Nom, nom, 32);
    std::strncpy(f.Ape, ape, 32);
    f.FDia = static_cast<signed char>(dia);
    f.FMes = static_cast<signed char>(mes);
    f.FAnio = anio;
    return f;
}

// The numeric fields go through std::to_string because appending a signed char directly would add
// a character and not its number: F("Ana", "Sur", 5) gives "Ana Sur 5/3/1960".
std::string Texto(const tFicha& f)
{
    return std::string(f.Nom) + " " + f.Ape + " " + std::to_string(f.FDia) + "/" + std::to_string(f.FMes) + "/"
           + std::to_string(f.FAnio);
}

std::string H(const char* nombre)
{
    return std::string(Col) + nombre;
}

// Where the plan puts the first new card of f.
std::string UidVcf(const tFicha& f)
{
    // The number 1 asks for the first UID of this person; a further equal record needs another.
    // The "@" is percent-encoded as in the URL the plan builds. A UID without one would make
    // replace throw, since find would return npos.
    std::string uid = UidDeFicha(f, 1);
    return uid.replace(uid.find('@'), 1, "%40") + ".vcf";
}

// A card read in this run (new or changed), one unread since the state knows it, one without a birthday.
tTarjetaListada Leida(const char* href, const char* etag, const tFicha& f, bool propia = false)
{
    tTarjetaListada t;
    t.href = H(href);
    t.etag = etag;
    // Both flags are needed for a card that was read and holds a usable person; SinFecha sets only
    // the first.
    t.leida = t.enAlcance = true;
    t.ficha = f;
    t.propia = propia;
    return t;
}
tTarjetaListada Conocida(const char* href, const char* etag)
{
    tTarjetaListada t;
    t.href = H(href);
    t.etag = etag;
    return t;
}
tTarjetaListada SinFecha(const char* href, const char* etag)
{
    // Starts from the unread card and marks it read, leaving enAlcance and the person at their
    // defaults, which is how a card with no usable birthday reaches the plan.
    tTarjetaListada t = Conocida(href, etag);
    t.leida = true;
    return t;
}

// The person may be left out for an ENTRADA_AJENA, whose entry is about the card alone; Estado
// prints no person for that class either.
tEntradaSinc E(tClaseEntrada clase, const char* href, const char* etag, const tFicha& f = {}, bool propia = false)
{
    tEntradaSinc e;
    e.clase = clase;
    e.href = H(href);
    e.etag = etag;
    e.ficha = f;
    e.propia = propia;
    return e;
}

// The plan as lines: writes ("libreta nueva|editar|borrar[?]"), changes to
// the table ("archivo agregar|cambiar|quitar"), then its notes.
std::vector<std::string> Lineas(const tPlanSinc& p)
{
    // Writes come out in the plan's own order and the result is not sorted, so the cases also fix
    // that order, for example removals ahead of new cards.
    std::vector<std::string> r;
    for (const tEscrituraLibreta& w : p.escrituras) {
        // Every href must start with the collection's URL; a shorter one would make substr throw.
        // A new card's line leaves its href out, since that depends on the UID, and
        // ANewCardGoesWhereNothingIs checks it instead.
        std::string href = w.href.substr(std::strlen(Col));
        if (w.tipo == ESCRITURA_NUEVA)
            r.push_back("libreta nueva " + Texto(w.ficha));
        else if (w.tipo == ESCRITURA_EDITAR)
            r.push_back("libreta editar " + href + " " + w.etag + " " + Texto(w.ficha));
        else
            r.push_back(std::string(w.confirmar ? "libreta borrar? " : "libreta borrar ") + href + " " + w.etag);
    }
    // The index is the record's position in the table, from 0: in {Ana, Luis}, "archivo cambiar 1"
    // is Luis.
    for (const tCambioArchivo& c : p.cambios)
        r.push_back(c.tipo == ARCHIVO_AGREGAR   ? "archivo agregar " + Texto(c.ficha)
                    : c.tipo == ARCHIVO_CAMBIAR ? "archivo cambiar " + std::to_string(c.indice) + " " + Texto(c.ficha)
                                                : "archivo quitar " + std::to_string(c.indice));
    for (const tConflicto& c : p.conflictos)
        r.push_back("conflicto " + Texto(c.archivo) + " | " + Texto(c.libreta));
    for (const tTarjetaListada& t : p.sinLugar)
        r.push_back("sin lugar " + t.href.substr(std::strlen(Col)));
    for (const tFicha& f : p.sinFecha)
        r.push_back("sin fecha " + Texto(f));
    // The counters are printed only above zero, so a case lists just those it expects, and an
    // unexpected one still fails the comparison.
    if (p.iguales > 0)
        r.push_back("iguales " + std::to_string(p.iguales));
    if (p.ajenas > 0)
        r.push_back("ajenas " + std::to_string(p.ajenas));
    if (p.retenidas > 0)
        r.push_back("retenidas " + std::to_string(p.retenidas));
    if (p.noSincronizables > 0)
        r.push_back("no sincronizables " + std::to_string(p.noSincronizables));
    if (p.vaciado)
        r.push_back("vaciado");
    return r;
}

// The new state's entries when every write was done ('b'), refused ('r') or failed ('f').
std::vector<std::string> Estado(const tPlanSinc& p, char como)
{
    std::vector<std::string> r;
    for (const tEntradaPlan& x : p.entradas) {
        // A negative escritura means the entry depends on no write and so holds under each
        // outcome; otherwise it is an index into p.escrituras. Under 'r' only writes that ask for
        // confirmation are refused and the rest count as done, while under 'f' every write fails.
        bool hecha = x.escritura < 0 || (como != 'f' && !(como == 'r' && p.escrituras[x.escritura].confirmar));
        const tEntradaSinc* e = hecha         ? (x.hayBien ? &x.siBien : nullptr)
                                : como == 'r' ? (x.hayRechazo ? &x.siRechazo : nullptr)
                                              : (x.hayFalla ? &x.siFalla : nullptr);
        // No entry for this outcome means the new state forgets the card, as after a removal that
        // was done.
        if (e == nullptr)
            continue;
        const char* clase = e->clase == ENTRADA_PAR ? "par " : e->clase == ENTRADA_RETENIDA ? "retenida " : "ajena ";
        std::string href = e->href.substr(std::strlen(Col));
        // The ETag is left out when empty. That is the case for a card just written: the plan
        // cannot know the tag the server will give, so an edited a.vcf shows as "par a.vcf Anita
        // Sur 5/3/1960".
        r.push_back(clase + href + (e->etag.empty() ? "" : " " + e->etag)
                    + (e->clase == ENTRADA_AJENA ? "" : " " + Texto(e->ficha)));
    }
    // Sorted so that the order of the plan's entries does not matter; expected lists must be
    // sorted the same way.
    std::sort(r.begin(), r.end());
    return r;
}

// One row of the table of cases: the two sides and the state as input, then the lines expected
// from Lineas. Rows are filled by position, so one that sets capacidad must give borrarAjenas
// first, as the row with room for 2 does with "false, 2".
struct tCaso {
    const char* que;
    std::vector<tFicha> tabla;
    std::vector<tTarjetaListada> tarjetas;
    std::vector<tEntradaSinc> estado;
    std::vector<std::string> plan;
    bool borrarAjenas = false;
    int capacidad = MAXFICHAS;
};

class PlanSinc : public ConHoyFijo {
protected:
    tPlanSinc Planear(const tCaso& c)
    {
        // The state names the same address book as the one the plan is asked for, and it is built
        // anew on each call, so no case sees another's entries.
        tEstadoSinc e;
        e.libreta = Col;
        e.entradas = c.estado;
        tOpcionesSinc op;
        op.borrarAjenas = c.borrarAjenas;
        op.capacidad = c.capacidad;
        return PlanearSincronizacion(c.tabla, c.tarjetas, e, Col, op);
    }
};

// The three differ in given name, surname and day, so none passes for a correction of another:
// with Rosa alone in the table and Ana and Luis in the state, the plan has two removals and a new
// card, not an edit.
const tFicha Ana = F("Ana", "Sur", 5), Luis = F("Luis", "Soto", 6), Rosa = F("Rosa", "Vega", 7);

}   // namespace

TEST_F(PlanSinc, EachSideGetsWhatTheOtherDid)
{
    // Ana and Luis were synced: card a.vcf (ours), l.vcf (another maker's).
    std::vector<tEntradaSinc> antes = {E(ENTRADA_PAR, "a.vcf", "\"1\"", Ana, true),
                                       E(ENTRADA_PAR, "l.vcf", "\"1\"", Luis, false)};
    // The same ETags as in antes, and neither card read: the server side as it stands when nothing
    // happened there.
    std::vector<tTarjetaListada> igual = {Conocida("a.vcf", "\"1\""), Conocida("l.vcf", "\"1\"")};
    // Each variant changes one thing, which keeps it recognisable as the same person: anaBien only
    // the day, from 5 to 15, and luisito and ana2 only the given name.
    tFicha anaBien = F("Ana", "Sur", 15), luisito = F("Luisito", "Soto", 6), ana2 = F("Anita", "Sur", 5);
    // Two rows need tracing. With Ana on the 25th, Anita on the 5th and Luis in the table, both of
    // the first two could correct the synced Ana of the 5th; Anita takes a.vcf although she comes
    // second, and Ana of the 25th becomes a new card. With capacity 2 and one record in the table
    // there is one free place: it goes to Luisito, whose synced card changed, although Rosa's new
    // card is listed before his, and hers is reported as "sin lugar".
    const tCaso casos[] = {
        {"nothing changed", {Ana, Luis}, igual, antes, {"iguales 2"}},
        {"a first sync joins both sides; equal people are one",
         {Ana, Luis},
         {Leida("x.vcf", "\"9\"", Luis), Leida("r.vcf", "\"9\"", Rosa)},
         {},
         {"libreta nueva Ana Sur 5/3/1960", "archivo agregar Rosa Vega 7/3/1960", "iguales 1"}},
        {"a name corrected in the table: the card is edited",
         {Ana, luisito},
         igual,
         antes,
         {"libreta editar l.vcf \"1\" Luisito Soto 6/3/1960", "iguales 1"}},
        {"a date corrected in the table",
         {anaBien, Luis},
         igual,
         antes,
         {"libreta editar a.vcf \"1\" Ana Sur 15/3/1960", "iguales 1"}},
        {"changed on the server: the record follows",
         {Ana, Luis},
         {Conocida("a.vcf", "\"1\""), Leida("l.vcf", "\"2\"", luisito)},
         antes,
         {"archivo cambiar 1 Luisito Soto 6/3/1960", "iguales 1"}},
        {"a new ETag with the same person (a telephone added) changes nothing",
         {Ana, Luis},
         {Conocida("a.vcf", "\"1\""), Leida("l.vcf", "\"2\"", Luis)},
         antes,
         {"iguales 2"}},
        {"added on each side",
         {Ana, Luis, Rosa},
         {Conocida("a.vcf", "\"1\""), Conocida("l.vcf", "\"1\""), Leida("n.vcf", "\"1\"", anaBien)},
         antes,
         {"libreta nueva Rosa Vega 7/3/1960", "archivo agregar Ana Sur 15/3/1960", "iguales 2"}},
        {"removed from the table: our card goes, another maker's waits for a yes",
         {Rosa},
         igual,
         antes,
         {"libreta borrar a.vcf \"1\"", "libreta borrar? l.vcf \"1\"", "libreta nueva Rosa Vega 7/3/1960"}},
        {"--borrar-ajenas removes another maker's card without asking",
         {Ana},
         igual,
         antes,
         {"libreta borrar l.vcf \"1\"", "iguales 1"},
         true},
        {"removed on the server: the record goes",
         {Ana, Luis},
         {Conocida("a.vcf", "\"1\"")},
         antes,
         {"archivo quitar 1", "iguales 1"}},
        {"changed on both sides the same way",
         {Ana, luisito},
         {Conocida("a.vcf", "\"1\""), Leida("l.vcf", "\"2\"", luisito)},
         antes,
         {"iguales 2"}},
        {"changed on both sides in two ways: both kept on both sides",
         {Ana, luisito},
         {Conocida("a.vcf", "\"1\""), Leida("l.vcf", "\"2\"", F("Luis", "Soto", 16))},
         antes,
         {"libreta nueva Luisito Soto 6/3/1960", "archivo agregar Luis Soto 16/3/1960",
          "conflicto Luisito Soto 6/3/1960 | Luis Soto 16/3/1960", "iguales 1"}},
        {"removed in the table, changed on the server: the change wins",
         {Ana},
         {Conocida("a.vcf", "\"1\""), Leida("l.vcf", "\"2\"", luisito)},
         antes,
         {"archivo agregar Luisito Soto 6/3/1960", "iguales 1"}},
        {"removed on the server, changed in the table: the change wins",
         {Ana, luisito},
         {Conocida("a.vcf", "\"1\"")},
         antes,
         {"libreta nueva Luisito Soto 6/3/1960", "iguales 1"}},
        {"removed on both sides", {Ana}, {Conocida("a.vcf", "\"1\"")}, antes, {"iguales 1"}},
        {"name and date changed at once: another person",
         {Ana, F("Pedro", "Soto", 9)},
         igual,
         antes,
         {"libreta borrar? l.vcf \"1\"", "libreta nueva Pedro Soto 9/3/1960", "iguales 1"}},
        {"of two corrections the surer pairs first",
         {F("Ana", "Sur", 25), ana2, Luis},
         igual,
         antes,
         {"libreta editar a.vcf \"1\" Anita Sur 5/3/1960", "libreta nueva Ana Sur 25/3/1960", "iguales 1"}},
        {"a card without a birthday is left alone, and so is a record no card can hold",
         {Ana, Luis, F("Viejo", "Ruiz", 1, 1, 1850)},
         {Conocida("a.vcf", "\"1\""), Conocida("l.vcf", "\"1\""), SinFecha("s.vcf", "\"1\"")},
         antes,
         {"iguales 2", "ajenas 1", "no sincronizables 1"}},
        {"a card that lost its birthday freezes its pair",
         {Ana, luisito},
         {Conocida("a.vcf", "\"1\""), SinFecha("l.vcf", "\"2\"")},
         antes,
         {"sin fecha Luisito Soto 6/3/1960", "iguales 1"}},
        {"the table's room: cards beyond it are not taken, and the changed one comes first",
         {Ana},
         {Conocida("a.vcf", "\"1\""), Leida("b.vcf", "\"1\"", Rosa), Leida("l.vcf", "\"2\"", luisito)},
         antes,
         {"archivo agregar Luisito Soto 6/3/1960", "sin lugar b.vcf", "iguales 1"},
         false,
         2},
        {"an emptied data file removes nothing",
         {},
         {Leida("a.vcf", "\"1\"", Ana, true), Leida("l.vcf", "\"1\"", Luis)},
         antes,
         {"archivo agregar Ana Sur 5/3/1960", "archivo agregar Luis Soto 6/3/1960", "vaciado"}},
        {"an emptied address book removes nothing",
         {Ana, Luis},
         {},
         antes,
         {"libreta nueva Ana Sur 5/3/1960", "libreta nueva Luis Soto 6/3/1960", "vaciado"}},
        {"a changed card the caller did not read is taken as the state knew it",
         {Ana},
         {Conocida("a.vcf", "\"1\""), Conocida("l.vcf", "\"7\"")},
         antes,
         {"libreta borrar? l.vcf \"1\"", "iguales 1"}},
        {"a kept card of another maker: left alone, removed with --borrar-ajenas, or back with its record",
         {Ana},
         {Conocida("a.vcf", "\"1\""), Conocida("l.vcf", "\"1\"")},
         {E(ENTRADA_PAR, "a.vcf", "\"1\"", Ana, true), E(ENTRADA_RETENIDA, "l.vcf", "\"1\"", Luis)},
         {"iguales 1", "retenidas 1"}},
        {"",
         {Ana},
         {Conocida("a.vcf", "\"1\""), Conocida("l.vcf", "\"1\"")},
         {E(ENTRADA_PAR, "a.vcf", "\"1\"", Ana, true), E(ENTRADA_RETENIDA, "l.vcf", "\"1\"", Luis)},
         {"libreta borrar l.vcf \"1\"", "iguales 1"},
         true},
        {"",
         {Ana, Luis},
         {Conocida("a.vcf", "\"1\""), Conocida("l.vcf", "\"1\"")},
         {E(ENTRADA_PAR, "a.vcf", "\"1\"", Ana, true), E(ENTRADA_RETENIDA, "l.vcf", "\"1\"", Luis)},
         {"iguales 2"}},
    };
    // EXPECT lets the remaining cases run after a failure. Rows with an empty que continue the row
    // above them, so their failures are told apart only by the lines printed.
    for (const tCaso& c : casos)
        EXPECT_EQ(Lineas(Planear(c)), c.plan) << c.que;
}

TEST_F(PlanSinc, TheStateFollowsWhatWasDone)
{
    std::vector<tEntradaSinc> antes = {E(ENTRADA_PAR, "a.vcf", "\"1\"", Ana, true),
                                       E(ENTRADA_PAR, "l.vcf", "\"1\"", Luis, false),
                                       E(ENTRADA_AJENA, "s.vcf", "\"1\"")};
    // Ana corrected, Luis removed (another maker's card), Rosa new in the
    // table, a card without a birthday unchanged and another new.
    tCaso c{"",
            {F("Anita", "Sur", 5), Rosa},
            {Conocida("a.vcf", "\"1\""), Conocida("l.vcf", "\"1\""), Conocida("s.vcf", "\"1\""),
             SinFecha("t.vcf", "\"1\"")},
            antes,
            {}};
    // One plan serves all three outcomes below, since each entry carries what to keep for a write
    // done, refused or failed.
    tPlanSinc p = Planear(c);
    // Takes its list by value so it can sort it; the place of Rosa's line depends on her UID and
    // cannot be fixed by hand.
    auto ordenadas = [](std::vector<std::string> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    // Luis's removal was done, so l.vcf has no line left. The unchanged s.vcf keeps its entry and
    // t.vcf gains one without any write.
    EXPECT_EQ(Estado(p, 'b'), ordenadas({"ajena s.vcf \"1\"", "ajena t.vcf \"1\"", "par a.vcf Anita Sur 5/3/1960",
                                         "par " + UidVcf(Rosa) + " Rosa Vega 7/3/1960"}));
    // Only the removal of l.vcf asked for confirmation. Refused, it turns the pair into a
    // "retenida" entry that still holds the ETag and Luis, while Ana's edit and Rosa's new card
    // count as done.
    EXPECT_EQ(Estado(p, 'r'),
              ordenadas({"ajena s.vcf \"1\"", "ajena t.vcf \"1\"", "par a.vcf Anita Sur 5/3/1960",
                         "par " + UidVcf(Rosa) + " Rosa Vega 7/3/1960", "retenida l.vcf \"1\" Luis Soto 6/3/1960"}));
    // After failures the pairs stay as they were, with the old ETag and the old name, and Rosa has
    // no entry, so the next plan finds the same differences again.
    EXPECT_EQ(Estado(p, 'f'), ordenadas({"ajena s.vcf \"1\"", "ajena t.vcf \"1\"", "par a.vcf \"1\" Ana Sur 5/3/1960",
                                         "par l.vcf \"1\" Luis Soto 6/3/1960"}));
}

TEST_F(PlanSinc, ANewCardGoesWhereNothingIs)
{
    // Two equal new records, and a URL of the first's UID already taken.
    tCaso c{"", {Rosa, Rosa}, {Leida("x.vcf", "\"1\"", Ana)}, {}, {}};
    tPlanSinc p = Planear(c);
    std::string primera = UidVcf(Rosa);
    // A card without a birthday holds no person to match with Rosa, so all it does is occupy the
    // URL her first UID would take.
    c.tarjetas.push_back(SinFecha(primera.c_str(), "\"1\""));
    tPlanSinc q = Planear(c);
    // ASSERT, because the lines below index both writes and would read past the end of a shorter
    // list.
    ASSERT_EQ(p.escrituras.size(), 2u);
    ASSERT_EQ(q.escrituras.size(), 2u);
    EXPECT_EQ(p.escrituras[0].href, H(primera.c_str()));
    // Equal records give the same first UID, so the second must move on to another or both writes
    // would aim at one URL.
    EXPECT_NE(p.escrituras[1].href, p.escrituras[0].href);
    // With the first URL occupied, neither record may use it, and the two must still differ from
    // each other.
    EXPECT_NE(q.escrituras[0].href, H(primera.c_str()));
    EXPECT_NE(q.escrituras[1].href, H(primera.c_str()));
    EXPECT_NE(q.escrituras[0].href, q.escrituras[1].href);
}

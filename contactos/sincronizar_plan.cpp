// SPDX-License-Identifier: GPL-3.0-or-later
// A card is known by its URL, a record by what it holds, since records carry
// no identifier. Each pair of the state finds its record in three rounds: a
// record equal to the one it held; then each new card finds a record equal
// to it (a sync cut short, or a first one); last, a record that looks like a
// correction of the one it held (the same date and a like name, or like names
// and another date). A pair without a record was removed from the table; a
// record without a pair is new. Then each pair is decided by what happened
// to it on each side.
#include "contactos/sincronizar_plan.h"

#include "comun/cadenas.h"
#include "contactos/exportacion.h"
#include "contactos/sincronizar_tarjeta.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

enum tLado { LADO_IGUAL, LADO_CAMBIADO, LADO_QUITADO, LADO_SIN_FECHA };

// Edit distance between two name fields, letter case aside.
std::size_t Distancia(const char* a, const char* b)
{
    std::size_t n = LargoCampo(a, 32), m = LargoCampo(b, 32);
    auto bajo = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    std::vector<std::size_t> fila(m + 1);
    for (std::size_t j = 0; j <= m; j++)
        fila[j] = j;
    for (std::size_t i = 1; i <= n; i++) {
        std::size_t diagonal = fila[0];
        fila[0] = i;
        for (std::size_t j = 1; j <= m; j++) {
            std::size_t arriba = fila[j];
            fila[j] = std::min({fila[j] + 1, fila[j - 1] + 1, diagonal + (bajo(a[i - 1]) == bajo(b[j - 1]) ? 0 : 1)});
            diagonal = arriba;
        }
    }
    return fila[m];
}

// A name that a correction of the other may have given: a third of its
// letters changed at most (one in a short name). Empty names are like nothing.
bool Parecido(const char* a, const char* b)
{
    std::size_t n = std::max(LargoCampo(a, 32), LargoCampo(b, 32));
    return n > 0 && Distancia(a, b) <= std::max<std::size_t>(1, n / 3);
}

// How surely record r is the one of the pair that held f: 2 with the same
// date and a like name, 1 with both names alike on another date, else 0.
int Semejanza(const tFicha& f, const tFicha& r)
{
    bool fecha = f.FDia == r.FDia && f.FMes == r.FMes && f.FAnio == r.FAnio;
    if (fecha)
        return Parecido(f.Nom, r.Nom) || Parecido(f.Ape, r.Ape) ? 2 : 0;
    bool nom = Parecido(f.Nom, r.Nom) || (LargoCampo(f.Nom, 32) == 0 && LargoCampo(r.Nom, 32) == 0);
    bool ape = Parecido(f.Ape, r.Ape) || (LargoCampo(f.Ape, 32) == 0 && LargoCampo(r.Ape, 32) == 0);
    return nom && ape ? 1 : 0;
}

struct tPar {
    const tEntradaSinc* e;
    const tTarjetaListada* t;   // nullptr when the card is gone
    tLado libreta;
    std::string etag;        // of the card as examined: listed and read, or as the state knew it
    tFicha enLibreta{};      // when changed there
    int indice = -1;         // its record, -1 when removed from the table
    bool cambiada = false;   // that record is not the one the pair held
};

struct tPlanificador {
    const std::vector<tFicha>& tabla;
    const std::string& coleccion;
    const tOpcionesSinc& op;
    tPlanSinc plan;
    std::set<std::string> hrefs;   // listed, known or planned
    std::vector<tCambioArchivo> cambiar, quitar;
    struct tAlta {
        const tTarjetaListada* t;
        tFicha f;
    };
    std::vector<tAlta> altas;     // records to add, first come first placed
    std::vector<tFicha> normal;   // of each record of the table that takes part

    int Escribir(const tEscrituraLibreta& w)
    {
        plan.escrituras.push_back(w);
        return static_cast<int>(plan.escrituras.size()) - 1;
    }

    static tEntradaSinc Par(const std::string& href, const std::string& etag, const tFicha& f, bool propia)
    {
        tEntradaSinc e;
        e.clase = ENTRADA_PAR;
        e.href = href;
        e.etag = etag;
        e.ficha = f;
        e.propia = propia;
        return e;
    }

    void Mantener(const tEntradaSinc& e)
    {
        tEntradaPlan p;
        p.hayBien = true;
        p.siBien = e;
        plan.entradas.push_back(p);
    }

    // A new card for record i, at a URL of its UID that nothing holds yet.
    void Subir(int i)
    {
        std::string href, uid;
        for (int vez = 1; href.empty() || hrefs.count(href) != 0; vez++) {
            uid = UidDeFicha(tabla[i], vez);
            // Its one character that a path segment encodes.
            href = coleccion + uid.substr(0, uid.find('@')) + "%40" + uid.substr(uid.find('@') + 1) + ".vcf";
        }
        hrefs.insert(href);
        tEscrituraLibreta w{ESCRITURA_NUEVA, href, "", tabla[i], {}, false, false, uid};
        tEntradaPlan p;
        p.escritura = Escribir(w);
        p.hayBien = true;
        p.siBien = Par(href, "", tabla[i], true);
        plan.entradas.push_back(p);
    }

    void Editar(const tPar& p)
    {
        tEscrituraLibreta w{ESCRITURA_EDITAR, p.e->href, p.etag, tabla[p.indice], p.e->ficha, false, false, ""};
        tEntradaPlan x;
        x.escritura = Escribir(w);
        x.hayBien = x.hayFalla = true;
        x.siBien = Par(p.e->href, "", tabla[p.indice], p.e->propia);
        x.siFalla = *p.e;
        plan.entradas.push_back(x);
    }

    // The removal of a pair's card; one of another maker's waits for the
    // user's yes unless --borrar-ajenas gave it, and is kept when refused.
    void Borrar(const tPar& p)
    {
        bool ajena = !p.e->propia;
        tEscrituraLibreta w{ESCRITURA_BORRAR, p.e->href, p.etag, p.e->ficha, {}, ajena, ajena && !op.borrarAjenas, ""};
        tEntradaPlan x;
        x.escritura = Escribir(w);
        x.hayFalla = true;
        x.siFalla = *p.e;
        x.siRechazo = *p.e;
        x.siRechazo.clase = ENTRADA_RETENIDA;
        x.siRechazo.etag = p.etag;
        x.hayRechazo = w.confirmar;
        plan.entradas.push_back(x);
    }

    void Ajena(const tTarjetaListada& t)
    {
        tEntradaSinc e;
        e.clase = ENTRADA_AJENA;
        e.href = t.href;
        e.etag = t.etag;
        Mantener(e);
        plan.ajenas++;
    }

    void Decidir(const tPar& p);
};

void tPlanificador::Decidir(const tPar& p)
{
    const tEntradaSinc& e = *p.e;
    bool retenida = e.clase == ENTRADA_RETENIDA;
    bool enTabla = p.indice >= 0;
    switch (p.libreta) {
    case LADO_IGUAL:
        if (!enTabla && retenida) {
            if (op.borrarAjenas) {
                Borrar(p);
            } else {
                tEntradaSinc r = e;
                r.etag = p.etag;
                Mantener(r);
                plan.retenidas++;
            }
        } else if (!enTabla) {
            Borrar(p);
        } else if (p.cambiada) {
            Editar(p);
        } else {
            Mantener(Par(e.href, p.etag, tabla[p.indice], e.propia));
            plan.iguales++;
        }
        return;
    case LADO_CAMBIADO:
        if (!enTabla) {
            altas.push_back({p.t, p.enLibreta});   // the change wins over the removal
        } else if (!p.cambiada) {
            cambiar.push_back({ARCHIVO_CAMBIAR, p.indice, p.enLibreta, e.href, tabla[p.indice], p.t->original});
            Mantener(Par(e.href, p.t->etag, p.enLibreta, p.t->propia));
        } else if (MismaFicha(normal[p.indice], p.enLibreta)) {
            Mantener(Par(e.href, p.t->etag, tabla[p.indice], p.t->propia));
            plan.iguales++;
        } else {
            // Both kept: the card's version as a record of its own, the
            // table's as a card of its own.
            plan.conflictos.push_back({tabla[p.indice], p.enLibreta, e.href});
            altas.push_back({p.t, p.enLibreta});
            Subir(p.indice);
        }
        return;
    case LADO_QUITADO:
        if (enTabla && (p.cambiada || retenida))
            Subir(p.indice);   // changed (or added again) in the table: the change wins
        else if (enTabla)
            quitar.push_back({ARCHIVO_QUITAR, p.indice, tabla[p.indice], "", {}, ""});
        return;
    case LADO_SIN_FECHA:
        // A card left without a birthday is never touched, and its record
        // is kept: the pair waits, as it was, for either side to settle it.
        if (!enTabla) {
            Ajena(*p.t);
        } else if (retenida) {
            Ajena(*p.t);
            Subir(p.indice);
        } else {
            Mantener(e);
            plan.sinFecha.push_back(tabla[p.indice]);
        }
        return;
    }
}

}   // namespace

bool EstadoVaciado(const tEstadoSinc& estado, bool tablaVacia, bool libretaVacia)
{
    return (tablaVacia || libretaVacia)
           && std::any_of(estado.entradas.begin(), estado.entradas.end(),
                          [](const tEntradaSinc& e) { return e.clase != ENTRADA_AJENA; });
}

bool TarjetaConocida(const tEstadoSinc& estado, const std::string& href, const std::string& etag)
{
    for (const tEntradaSinc& e : estado.entradas)
        if (e.href == href)
            return e.etag == etag && !etag.empty();
    return false;
}

tPlanSinc PlanearSincronizacion(const std::vector<tFicha>& tabla, const std::vector<tTarjetaListada>& tarjetas,
                                const tEstadoSinc& estado, const std::string& coleccion, const tOpcionesSinc& op)
{
    tPlanificador pl{tabla, coleccion, op, {}, {}, {}, {}, {}, std::vector<tFicha>(tabla.size())};
    std::vector<const tTarjetaListada*> listadas;
    std::map<std::string, const tTarjetaListada*> porHref;
    for (const tTarjetaListada& t : tarjetas)
        if (porHref.emplace(t.href, &t).second)
            listadas.push_back(&t);
    std::sort(listadas.begin(), listadas.end(),
              [](const tTarjetaListada* a, const tTarjetaListada* b) { return a->href < b->href; });
    for (const tEntradaSinc& e : estado.entradas)
        pl.hrefs.insert(e.href);
    for (const tTarjetaListada* t : listadas)
        pl.hrefs.insert(t->href);

    // The cards the state holds.
    std::vector<tPar> pares;
    std::set<std::string> vistas;   // cards settled by an entry
    bool vaciado = EstadoVaciado(estado, tabla.empty(), tarjetas.empty());
    for (const tEntradaSinc& e : estado.entradas) {
        auto i = porHref.find(e.href);
        const tTarjetaListada* t = i == porHref.end() ? nullptr : i->second;
        bool conocida = t != nullptr && t->etag == e.etag && !t->leida;
        if (e.clase == ENTRADA_AJENA) {
            // One changed is read again as new.
            if (conocida) {
                pl.Ajena(*t);
                vistas.insert(e.href);
            }
            continue;
        }
        // One side emptied whole (a data file gone, an address book made
        // anew) is not a removal of everyone: both are joined as at a first sync.
        if (vaciado)
            continue;
        tPar p{&e, t, LADO_IGUAL, e.etag};
        if (t != nullptr && t->leida)
            p.etag = t->etag;
        if (t == nullptr)
            p.libreta = LADO_QUITADO;
        else if (conocida || !t->leida)
            p.libreta = LADO_IGUAL;   // unread, it is taken as the state knew it
        else if (!t->enAlcance)
            p.libreta = LADO_SIN_FECHA;
        else if (!MismaFicha(t->ficha, FichaNormalizada(e.ficha))) {
            p.libreta = LADO_CAMBIADO;
            p.enLibreta = t->ficha;
        }
        if (t != nullptr)
            vistas.insert(e.href);
        pares.push_back(p);
    }
    pl.plan.vaciado = vaciado;

    std::vector<bool> tomada(tabla.size(), false);
    std::vector<int> sincronizables;
    for (std::size_t i = 0; i < tabla.size(); i++) {
        if (FichaSincronizable(tabla[i])) {
            sincronizables.push_back(static_cast<int>(i));
            pl.normal[i] = FichaNormalizada(tabla[i]);
        } else
            pl.plan.noSincronizables++;
    }
    auto buscar = [&](auto igual) {
        for (int i : sincronizables)
            if (!tomada[i] && igual(tabla[i])) {
                tomada[i] = true;
                return i;
            }
        return -1;
    };

    // First round: the record each pair held.
    for (tPar& p : pares)
        p.indice = buscar([&](const tFicha& f) { return MismaFicha(f, p.e->ficha); });
    // Second: new cards equal to a record.
    std::vector<const tTarjetaListada*> nuevas;
    for (const tTarjetaListada* t : listadas) {
        if (vistas.count(t->href) != 0 || !t->leida)
            continue;
        if (!t->enAlcance) {
            pl.Ajena(*t);
            continue;
        }
        int i = -1;
        for (int j : sincronizables)
            if (!tomada[j] && MismaFicha(pl.normal[j], t->ficha)) {
                tomada[j] = true;
                i = j;
                break;
            }
        if (i < 0) {
            nuevas.push_back(t);
            continue;
        }
        pl.Mantener(tPlanificador::Par(t->href, t->etag, tabla[i], t->propia));
        pl.plan.iguales++;
    }
    // Third: corrections, the surer first.
    for (int semejanza = 2; semejanza >= 1; semejanza--)
        for (tPar& p : pares)
            if (p.indice < 0 && p.e->clase == ENTRADA_PAR) {
                p.indice = buscar([&](const tFicha& f) { return Semejanza(p.e->ficha, f) == semejanza; });
                p.cambiada = p.indice >= 0;
            }

    for (const tPar& p : pares)
        pl.Decidir(p);
    for (int i : sincronizables)
        if (!tomada[i])
            pl.Subir(i);
    for (const tTarjetaListada* t : nuevas)
        pl.altas.push_back({t, t->ficha});

    // Records come in while the table has room, after its removals.
    int cuenta = static_cast<int>(tabla.size() - pl.quitar.size());
    std::vector<tCambioArchivo> agregar;
    for (const tPlanificador::tAlta& a : pl.altas) {
        if (cuenta >= op.capacidad) {
            pl.plan.sinLugar.push_back(*a.t);
            continue;
        }
        cuenta++;
        agregar.push_back({ARCHIVO_AGREGAR, -1, a.f, a.t->href, {}, a.t->original});
        pl.Mantener(tPlanificador::Par(a.t->href, a.t->etag, a.f, a.t->propia));
    }
    tPlanSinc& plan = pl.plan;
    plan.cambios = pl.cambiar;
    plan.cambios.insert(plan.cambios.end(), pl.quitar.begin(), pl.quitar.end());
    plan.cambios.insert(plan.cambios.end(), agregar.begin(), agregar.end());
    return plan;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The state of the run moves with what the server answered: an entry whose
// write was not done keeps what the last sync knew, so that the next pass
// or run finds the same difference again. Writes stop at the first failure
// of the connection itself, which the rest would meet too.
#include "contactos/sincronizar.h"

#include "calendar/orden.h"
#include "comun/globales.h"
#include "contactos/dav/etiquetas.h"
#include "contactos/exportacion.h"
#include "contactos/sincronizar_tarjeta.h"

#include <map>

namespace {

// Brings the record table and an address book into agreement, in at most this many passes. A pass
// lists the cards, plans against a copy of the table, sends the writes, changes the table, and
// builds the next state from how each write ended. That state feeds the next pass, which runs only
// when a write met a changed card. The passes work on the globals Ficha and Regs and talk to the
// server through SesionLibreta.
const int Pasadas = 3;

// FALLO_CAMBIADO is not among these, so one card changed on the server does not keep the other
// writes from being sent.
bool Cortada(tFallo f)
{
    return f == FALLO_INALCANZABLE || f == FALLO_TIEMPO || f == FALLO_CERTIFICADO || f == FALLO_CA_ILEGIBLE
           || f == FALLO_CREDENCIALES;
}

// The listed cards, those the state does not know read and taken apart.
tFallo LeerTarjetas(const std::string& coleccion, const tListado& listado, const tEstadoSinc& estado,
                    std::vector<tTarjetaListada>* tarjetas, std::string* detalle)
{
    // When EstadoVaciado says so, every card is read, even one whose ETag the state knows. Regs <
    // 0 is the empty table.
    bool todas = EstadoVaciado(estado, Regs < 0, listado.miembros.empty());
    std::map<std::string, std::size_t> porHref;
    std::vector<std::string> leer;
    for (const tMiembro& m : listado.miembros) {
        // The size before the push is the index the card is about to get: 0 for the first, 1 for
        // the second. A repeated href is refused by emplace and gets no second slot.
        if (!porHref.emplace(m.href, tarjetas->size()).second)
            continue;
        tTarjetaListada t;
        t.href = m.href;
        t.etag = m.etag;
        tarjetas->push_back(t);
        if (todas || !TarjetaConocida(estado, m.href, m.etag))
            leer.push_back(m.href);
    }
    if (leer.empty())
        return FALLO_NINGUNO;
    return SesionLibreta.traer(
        coleccion, leer,
        [&](const tTarjetaTraida& traida) {
            // The answer is matched by href, not by position; a card that was not listed has no
            // slot and is dropped.
            auto i = porHref.find(traida.href);
            if (i == porHref.end())
                return;
            tTarjetaListada& t = (*tarjetas)[i->second];
            tLecturaTarjeta l = LeerTarjetaSinc(traida.texto);
            t.leida = true;
            // The ETag that came with the text replaces the listed one, so that the plan and the
            // condition of a later write speak of the same version.
            t.etag = traida.etag;
            t.enAlcance = l.enAlcance;
            t.ficha = l.ficha;
            t.propia = l.propia;
            t.original = l.original;
        },
        detalle);
}

// The texts of the cards to edit, as the server holds them now, by URL.
std::map<std::string, tTarjetaTraida> TextosAEditar(const std::string& coleccion, const tPlanSinc& plan)
{
    // Only edits start from the old text; a new card is built from its record and a removal needs
    // just the ETag.
    std::vector<std::string> hrefs;
    for (const tEscrituraLibreta& w : plan.escrituras)
        if (w.tipo == ESCRITURA_EDITAR)
            hrefs.push_back(w.href);
    std::map<std::string, tTarjetaTraida> textos;
    if (hrefs.empty())
        return textos;
    std::string detalle;
    // A failure leaves the edits without their text: they wait for the next run.
    SesionLibreta.traer(
        coleccion, hrefs, [&](const tTarjetaTraida& t) { textos[t.href] = t; }, &detalle);
    return textos;
}

// Sends one write; its answer's ETag into *etag.
tEscrituraHecha Enviar(const tEscrituraLibreta& w, const std::map<std::string, tTarjetaTraida>& textos,
                       std::string* etag)
{
    tEscrituraHecha h{w, FALLO_NINGUNO, "", false};
    // A new card is exempt, having no ETag yet. For the others the refusal comes before anything
    // is sent, as the write could not be tied to the version that was planned on.
    if (w.tipo != ESCRITURA_NUEVA && !EsEtiquetaEntidad(w.etag)) {
        h.fallo = FALLO_RESPUESTA;
        h.detalle = "el servidor no dio una ETag válida de la tarjeta; no se escribe sin ella";
        return h;
    }
    tRespuesta r;
    if (w.tipo == ESCRITURA_NUEVA) {
        r = SesionLibreta.poner(w.href, TarjetaDeFicha(w.ficha, w.uid), "");
    } else if (w.tipo == ESCRITURA_BORRAR) {
        r = SesionLibreta.borrar(w.href, w.etag);
    } else {
        // The text was fetched after the planning: listed as "a1" and fetched as "a2", the card is
        // not the one planned on. FALLO_CAMBIADO makes SincronizarLibreta go for another pass if
        // one is left.
        auto t = textos.find(w.href);
        // Changed since it was listed: the next pass reads it again.
        if (t == textos.end() || t->second.etag != w.etag) {
            h.fallo = FALLO_CAMBIADO;
            return h;
        }
        r = SesionLibreta.poner(w.href, TarjetaEditada(t->second.texto, w.ficha), w.etag);
    }
    // The caller stores *etag in the state's entry, so an answer without a valid entity-tag leaves
    // it empty.
    h.fallo = r.fallo;
    h.detalle = r.detalle;
    *etag = EsEtiquetaEntidad(r.etag) ? r.etag : "";
    return h;
}

// The record of an ENTRADA_AJENA is not compared, since the state's text does not hold one for
// that class.
bool MismaEntrada(const tEntradaSinc& a, const tEntradaSinc& b)
{
    return a.clase == b.clase && a.href == b.href && a.etag == b.etag && a.propia == b.propia
           && (a.clase == ENTRADA_AJENA || MismaFicha(a.ficha, b.ficha));
}

// The order of the entries does not count. Equal sizes plus every entry of b found in a make the
// two equal, provided no href repeats within a state.
bool MismoEstado(const tEstadoSinc& a, const tEstadoSinc& b)
{
    if (a.libreta != b.libreta || a.entradas.size() != b.entradas.size())
        return false;
    std::map<std::string, const tEntradaSinc*> porHref;
    for (const tEntradaSinc& e : a.entradas)
        porHref[e.href] = &e;
    for (const tEntradaSinc& e : b.entradas) {
        auto i = porHref.find(e.href);
        if (i == porHref.end() || !MismaEntrada(*i->second, e))
            return false;
    }
    return true;
}

}   // namespace

// Indices in cambios refer to the table as planned, so nothing may move until every change and
// removal has been noted.
void AplicarCambiosTabla(const std::vector<tCambioArchivo>& cambios)
{
    // Regs is the last index, not the count: an empty table has -1, which gives n = 0.
    int n = Regs + 1;
    std::vector<bool> quitar(n > 0 ? n : 0, false);
    std::vector<int> cambiados;
    for (const tCambioArchivo& c : cambios) {
        // Additions wait for the last loop, when the removals have freed their places.
        if (c.tipo == ARCHIVO_AGREGAR || c.indice < 0 || c.indice >= n)
            continue;
        if (c.tipo == ARCHIVO_CAMBIAR) {
            Ficha[c.indice] = c.ficha;
            cambiados.push_back(c.indice);
        } else {
            quitar[c.indice] = true;
        }
    }
    // Old index to new one, -1 for a removed record. With four records and the second removed,
    // lugar is 0, -1, 1, 2 and Regs ends as 2.
    std::vector<int> lugar(quitar.size(), -1);
    int j = 0;
    for (int i = 0; i < n; i++)
        if (!quitar[i]) {
            Ficha[j] = Ficha[i];
            lugar[i] = j++;
        }
    Regs = j - 1;
    // Each changed record moves to its place; those still to move shift with it.
    std::vector<int> pos;
    for (int i : cambiados)
        if (lugar[i] >= 0)
            pos.push_back(lugar[i]);
    for (std::size_t k = 0; k < pos.size(); k++) {
        int desde = pos[k], hasta = UbicarFicha(desde);
        for (std::size_t m = k + 1; m < pos.size(); m++) {
            // Moving a record from 1 to 4 shifts 2 to 4 down by one, so a pending 3 becomes 2;
            // moving from 4 to 1 shifts 1 to 3 up. Without this the next turn would place the
            // wrong record.
            if (desde < hasta && pos[m] > desde && pos[m] <= hasta)
                pos[m]--;
            else if (hasta < desde && pos[m] >= hasta && pos[m] < desde)
                pos[m]++;
        }
    }
    // Regs + 1 is both the count and the next free index; the test stops the table at MAXFICHAS
    // records.
    for (const tCambioArchivo& c : cambios)
        if (c.tipo == ARCHIVO_AGREGAR && Regs + 1 < MAXFICHAS) {
            Regs++;
            Ficha[Regs] = c.ficha;
            UbicarFicha(Regs);
        }
    // The records may have moved, so the old current index means nothing now.
    FichaActual = Regs >= 0 ? 0 : -1;
}

tSincronizacion SincronizarLibreta(const std::string& coleccion, const tEstadoSinc& estado, const tOpcionesSinc& op,
                                   bool prueba, const tConfirmar& confirmar)
{
    tSincronizacion s;
    s.estado = estado;
    s.estado.libreta = coleccion;
    for (int pasada = 0; pasada < Pasadas; pasada++) {
        tListado listado = SesionLibreta.listar(coleccion);
        std::vector<tTarjetaListada> tarjetas;
        if (listado.fallo == FALLO_NINGUNO)
            listado.fallo = LeerTarjetas(coleccion, listado, s.estado, &tarjetas, &listado.detalle);
        // What earlier passes did stays in s, so the caller can get a failure together with
        // changes to save.
        if (listado.fallo != FALLO_NINGUNO) {
            s.fallo = listado.fallo;
            s.detalle = listado.detalle;
            break;
        }
        std::vector<tFicha> tabla(Ficha, Ficha + (Regs + 1));
        s.pasadas.push_back(PlanearSincronizacion(tabla, tarjetas, s.estado, coleccion, op));
        // A reference into s.pasadas, good until the next pass pushes its own plan.
        const tPlanSinc& plan = s.pasadas.back();
        if (prueba)
            break;

        std::vector<const tEscrituraLibreta*> ajenas;
        for (const tEscrituraLibreta& w : plan.escrituras)
            if (w.confirmar)
                ajenas.push_back(&w);
        // One answer covers all these removals. An empty confirmar counts as a no, and nothing is
        // asked when there are none.
        bool permitidas = !ajenas.empty() && confirmar && confirmar(ajenas);
        // Fetched after the question, which may wait long for its answer, so that Enviar notices a
        // card edited meanwhile.
        std::map<std::string, tTarjetaTraida> textos = TextosAEditar(coleccion, plan);

        // Both vectors run parallel to plan.escrituras, because x.escritura indexes them below: a
        // write that is not sent must still push one item into each.
        std::vector<tEscrituraHecha> hechas;
        std::vector<std::string> etags;
        tFallo cortada = FALLO_NINGUNO;
        bool cambiadas = false;
        for (const tEscrituraLibreta& w : plan.escrituras) {
            std::string etag;
            tEscrituraHecha h{w, FALLO_NINGUNO, "", false};
            // Tested before the cut connection, so a refused removal is always recorded as refused
            // and its entry takes siRechazo.
            if (w.confirmar && !permitidas)
                h.rechazada = true;
            else if (cortada != FALLO_NINGUNO)
                h.fallo = cortada;
            else
                h = Enviar(w, textos, &etag);
            h.pasada = pasada;
            if (Cortada(h.fallo))
                cortada = h.fallo;
            cambiadas = cambiadas || h.fallo == FALLO_CAMBIADO;
            hechas.push_back(h);
            etags.push_back(etag);
        }

        AplicarCambiosTabla(plan.cambios);
        s.cambios.insert(s.cambios.end(), plan.cambios.begin(), plan.cambios.end());
        tEstadoSinc nuevo;
        nuevo.libreta = coleccion;
        // An entry without a write counts as done. Otherwise the write's end picks siBien,
        // siRechazo or siFalla, and when the matching flag is false the card gets no entry in the
        // new state.
        for (const tEntradaPlan& x : plan.entradas) {
            const tEscrituraHecha* h = x.escritura >= 0 ? &hechas[x.escritura] : nullptr;
            if (h == nullptr || (!h->rechazada && h->fallo == FALLO_NINGUNO)) {
                if (!x.hayBien)
                    continue;
                nuevo.entradas.push_back(x.siBien);
                // The plan was made before the write, so the ETag can only come from the server's
                // answer.
                if (h != nullptr)
                    nuevo.entradas.back().etag = etags[x.escritura];
            } else if (h->rechazada ? x.hayRechazo : x.hayFalla) {
                nuevo.entradas.push_back(h->rechazada ? x.siRechazo : x.siFalla);
            }
        }
        s.estado = nuevo;
        s.escrituras.insert(s.escrituras.end(), hechas.begin(), hechas.end());
        if (!cambiadas || cortada != FALLO_NINGUNO)
            break;
    }
    // The given state's libreta is compared too: another collection URL alone counts as a change.
    s.estadoCambiado = !MismoEstado(s.estado, estado);
    return s;
}

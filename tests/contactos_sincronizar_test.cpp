// SPDX-License-Identifier: GPL-3.0-or-later
// The sync's passes against an address book kept in memory behind the
// session's rows, with two registers (two tables and their states) and a
// phone that writes cards of its own: random edits on every side between
// syncs, then A, B, A; a card changed between the reading and the write;
// a removal the user does not allow; and what a no-op sync asks.
#include "comun/globales.h"
#include "contactos/conversion850.h"
#include "contactos/sincronizar.h"
#include "contactos/sincronizar_tarjeta.h"
#include "tests/apoyo_datos.h"
#include "tests/contactos_prueba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

const char Col[] = "https://dav.example/ana/libreta/";

// The address book: cards by URL, each with its ETag; every request counted.
struct tServidor {
    std::map<std::string, std::pair<std::string, std::string>> tarjetas;   // href: ETag, text
    int etiqueta = 0;
    int pedidos = 0, escrituras = 0;
    // Run once before each PUT or DELETE is answered: another client's change.
    std::function<void(const std::string&)> antesDeEscribir;
    // The run is killed at this request (from 1): before the server does it, or after.
    int muereEn = 0;
    bool despues = false;

    std::string Etag() { return "\"" + std::to_string(++etiqueta) + "\""; }
    void Poner(const std::string& href, const std::string& texto) { tarjetas[href] = {Etag(), texto}; }
};
tServidor* Servidor = nullptr;

struct tMuerte { };

// Counts a request; the run dies here when it is the one chosen, before it is done.
void Pedido()
{
    if (++Servidor->pedidos == Servidor->muereEn && !Servidor->despues)
        throw tMuerte();
}
// After it was done, its answer never arriving.
void Hecho()
{
    if (Servidor->pedidos == Servidor->muereEn && Servidor->despues)
        throw tMuerte();
}

tListado Listar(const std::string&)
{
    Pedido();
    tListado l;
    for (const auto& [href, t] : Servidor->tarjetas)
        l.miembros.push_back({href, t.first});
    Hecho();
    return l;
}

tFallo Traer(const std::string&, const std::vector<std::string>& hrefs,
             const std::function<void(const tTarjetaTraida&)>& tomar, std::string*)
{
    for (std::size_t desde = 0; desde < hrefs.size(); desde += 100) {
        Pedido();
        for (std::size_t k = desde; k < hrefs.size() && k < desde + 100; k++) {
            auto i = Servidor->tarjetas.find(hrefs[k]);
            if (i != Servidor->tarjetas.end())
                tomar({hrefs[k], i->second.first, i->second.second});
        }
        Hecho();
    }
    return FALLO_NINGUNO;
}

tRespuesta Respuesta(tFallo f, int codigo, const std::string& etag = "")
{
    tRespuesta r;
    r.fallo = f;
    r.codigo = codigo;
    r.etag = etag;
    return r;
}

tRespuesta Poner(const std::string& href, const std::string& texto, const std::string& etag)
{
    Pedido();
    if (Servidor->antesDeEscribir)
        Servidor->antesDeEscribir(href);
    auto i = Servidor->tarjetas.find(href);
    if (etag.empty() ? i != Servidor->tarjetas.end() : i == Servidor->tarjetas.end() || i->second.first != etag)
        return Respuesta(FALLO_CAMBIADO, 412);
    Servidor->escrituras++;
    Servidor->Poner(href, texto);
    Hecho();
    return Respuesta(FALLO_NINGUNO, etag.empty() ? 201 : 204, Servidor->tarjetas[href].first);
}

tRespuesta Borrar(const std::string& href, const std::string& etag)
{
    Pedido();
    if (Servidor->antesDeEscribir)
        Servidor->antesDeEscribir(href);
    auto i = Servidor->tarjetas.find(href);
    if (i == Servidor->tarjetas.end())
        return Respuesta(FALLO_NINGUNO, 204);
    if (i->second.first != etag)
        return Respuesta(FALLO_CAMBIADO, 412);
    Servidor->escrituras++;
    Servidor->tarjetas.erase(i);
    Hecho();
    return Respuesta(FALLO_NINGUNO, 204);
}

std::string Texto(const tFicha& f)
{
    return std::string(f.Nom, strnlen(f.Nom, 32)) + " " + std::string(f.Ape, strnlen(f.Ape, 32)) + " "
           + std::to_string(f.FDia) + "/" + std::to_string(f.FMes) + "/" + std::to_string(f.FAnio);
}

// A phone's card: its own UID, a telephone, a photo and a note the register never writes.
std::string TarjetaTelefono(const tFicha& f, int n)
{
    char fecha[16];
    std::snprintf(fecha, sizeof fecha, "%04d-%02d-%02d", f.FAnio, f.FMes, f.FDia);
    std::string ape = Utf8DeCampo(f.Ape, 32), nom = Utf8DeCampo(f.Nom, 32);
    return "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:telefono-" + std::to_string(n) + "\r\nFN:" + nom + " " + ape
           + "\r\nN:" + ape + ";" + nom + ";;;\r\nTEL;TYPE=CELL:+34 600 " + std::to_string(n) + "\r\nBDAY:" + fecha
           + "\r\nPHOTO;ENCODING=b;TYPE=JPEG:/9j/4AAQSkZJRg" + std::to_string(n) + "\r\n X5Y6Z7==\r\nNOTE:nota "
           + std::to_string(n) + "\r\nEND:VCARD\r\n";
}

// The lines of a card the register does not write.
std::vector<std::string> Ajenas(const std::string& t)
{
    std::vector<std::string> r;
    for (std::size_t desde = 0; desde < t.size();) {
        std::size_t fin = t.find('\n', desde);
        std::string l = t.substr(desde, fin - desde);
        desde = fin == std::string::npos ? t.size() : fin + 1;
        std::string nombre = l.substr(0, l.find_first_of(";:"));
        if (nombre != "N" && nombre != "FN" && nombre != "BDAY" && !(l[0] == ' ' && r.empty()))
            r.push_back(l);
    }
    return r;
}

// One register: its table and its state, swapped into the globals to sync.
struct tRegistro {
    std::vector<tFicha> tabla;
    tEstadoSinc estado;
};

class Sincronizacion : public ConHoyFijo {
protected:
    tServidor servidor;
    tSesionLibreta antes{};

    void SetUp() override
    {
        ConHoyFijo::SetUp();
        antes = SesionLibreta;
        Servidor = &servidor;
        SesionLibreta = {Listar, Traer, Poner, Borrar};
    }
    void TearDown() override
    {
        SesionLibreta = antes;
        Servidor = nullptr;
        ConHoyFijo::TearDown();
    }

    tSincronizacion Sincronizar(tRegistro* r, bool permitir = true, bool prueba = false)
    {
        Regs = static_cast<int>(r->tabla.size()) - 1;
        std::copy(r->tabla.begin(), r->tabla.end(), Ficha);
        tOpcionesSinc op;
        tSincronizacion s = SincronizarLibreta(Col, r->estado, op, prueba,
                                               [&](const std::vector<const tEscrituraLibreta*>&) { return permitir; });
        if (!prueba) {
            r->tabla.assign(Ficha, Ficha + (Regs + 1));
            r->estado = s.estado;
        }
        return s;
    }

    // The people the address book holds, as the register reads them.
    std::multiset<std::string> EnLibreta()
    {
        std::multiset<std::string> r;
        for (const auto& [href, t] : servidor.tarjetas) {
            tLecturaTarjeta l = LeerTarjetaSinc(t.second);
            if (l.enAlcance)
                r.insert(Texto(l.ficha));
        }
        return r;
    }
};

std::multiset<std::string> Personas(const std::vector<tFicha>& tabla)
{
    std::multiset<std::string> r;
    for (const tFicha& f : tabla)
        r.insert(Texto(FichaNormalizada(f)));
    return r;
}

// A name a correction gives: one letter more or less.
std::string Corregido(const tFicha& f, std::mt19937& azar)
{
    std::string nom(f.Nom, strnlen(f.Nom, 32));
    if (nom.size() > 3 && azar() % 2 == 0)
        nom.pop_back();
    else
        nom += "abcdefgh"[azar() % 8];
    return nom;
}

const char* const Nombres[] = {"Ana", "Luis", "Rosa", "Pedro", "Marta", "Jose", "Lucia", "Tomas"};

}   // namespace

TEST_F(Sincronizacion, RandomEditsOnEverySideEndEqualAndLoseNothing)
{
    for (unsigned semilla = 1; semilla <= 60; semilla++) {
        std::mt19937 azar(semilla);
        servidor = tServidor();
        tRegistro a, b;
        int nuevo = 0;
        auto persona = [&]() {
            nuevo++;
            return Ficha850(Nombres[azar() % 8], "P" + std::to_string(nuevo), 1 + static_cast<int>(azar() % 28),
                            1 + static_cast<int>(azar() % 12), 1950 + static_cast<int>(azar() % 60));
        };
        for (int ronda = 0; ronda < 15; ronda++) {
            SCOPED_TRACE("seed " + std::to_string(semilla) + ", round " + std::to_string(ronda));
            std::vector<std::string> agregadas;                            // people added anywhere this round
            std::vector<std::pair<std::string, std::string>> conflictos;   // both versions of one person
            std::map<std::string, std::vector<std::string>> propiedades;   // a phone card's own lines, by URL
            for (const auto& [href, t] : servidor.tarjetas)
                propiedades[href] = Ajenas(t.second);

            // The same person changed on both sides in two ways.
            if (!a.tabla.empty() && azar() % 3 == 0) {
                tFicha x = a.tabla[azar() % a.tabla.size()];
                for (auto& [href, t] : servidor.tarjetas) {
                    tLecturaTarjeta l = LeerTarjetaSinc(t.second);
                    if (!l.enAlcance || !MismaFicha(l.ficha, FichaNormalizada(x)))
                        continue;
                    tFicha enA = x, enTel = x;
                    enA.FDia = static_cast<signed char>(x.FDia % 28 + 1);
                    std::string otro = Corregido(x, azar);
                    bool c = false, k = false;
                    NombreA850(otro, enTel.Nom, &c, &k);
                    *std::find_if(a.tabla.begin(), a.tabla.end(), [&](const tFicha& f) {
                        return MismaFicha(f, x);
                    }) = enA;
                    servidor.Poner(href, TarjetaEditada(t.second, enTel));
                    propiedades[href] = Ajenas(servidor.tarjetas[href].second);
                    conflictos.push_back({Texto(FichaNormalizada(enA)), Texto(FichaNormalizada(enTel))});
                    break;
                }
            }
            // Each register: correct a name or a date, remove; then add.
            for (tRegistro* r : {&a, &b}) {
                int altas = 0;
                for (int k = static_cast<int>(azar() % 3); k > 0; k--) {
                    unsigned que = azar() % 4;
                    if (que == 0 || r->tabla.empty()) {
                        altas++;
                        continue;
                    }
                    std::size_t i = azar() % r->tabla.size();
                    bool enConflicto = false;
                    for (const auto& c : conflictos)
                        enConflicto = enConflicto || c.first == Texto(FichaNormalizada(r->tabla[i]));
                    if (enConflicto)
                        continue;
                    bool c = false, cortado = false;
                    if (que == 1)
                        NombreA850(Corregido(r->tabla[i], azar), r->tabla[i].Nom, &c, &cortado);
                    else if (que == 2)
                        r->tabla[i].FDia = static_cast<signed char>(r->tabla[i].FDia % 28 + 1);
                    else
                        r->tabla.erase(r->tabla.begin() + static_cast<long>(i));
                }
                for (; altas > 0; altas--) {
                    r->tabla.push_back(persona());
                    agregadas.push_back(Texto(FichaNormalizada(r->tabla.back())));
                }
            }
            // The phone: a telephone added, a name corrected, a card removed; then a new contact.
            int altas = 0;
            for (int k = static_cast<int>(azar() % 3); k > 0; k--) {
                unsigned que = azar() % 4;
                if (que == 0 || servidor.tarjetas.empty()) {
                    altas++;
                    continue;
                }
                auto i = servidor.tarjetas.begin();
                std::advance(i, static_cast<long>(azar() % servidor.tarjetas.size()));
                std::string href = i->first, texto = i->second.second;
                tLecturaTarjeta l = LeerTarjetaSinc(texto);
                bool enConflicto = false;
                for (const auto& c : conflictos)
                    enConflicto = enConflicto || (l.enAlcance && c.second == Texto(l.ficha));
                if (enConflicto || !l.enAlcance)
                    continue;
                if (que == 1) {
                    texto.insert(texto.rfind("END:VCARD"),
                                 "TEL;TYPE=WORK:+34 91 " + std::to_string(azar() % 1000) + "\r\n");
                    servidor.Poner(href, texto);
                } else if (que == 2) {
                    tFicha f = l.ficha;
                    bool c = false, cortado = false;
                    NombreA850(Corregido(f, azar), f.Nom, &c, &cortado);
                    servidor.Poner(href, TarjetaEditada(texto, f));
                } else {
                    servidor.tarjetas.erase(href);
                    propiedades.erase(href);
                    continue;
                }
                propiedades[href] = Ajenas(servidor.tarjetas[href].second);
            }
            for (; altas > 0; altas--) {
                tFicha f = persona();
                std::string href = std::string(Col) + "telefono-" + std::to_string(nuevo) + ".vcf";
                servidor.Poner(href, TarjetaTelefono(f, nuevo));
                propiedades[href] = Ajenas(servidor.tarjetas[href].second);
                agregadas.push_back(Texto(f));
            }

            Sincronizar(&a);
            Sincronizar(&b);
            Sincronizar(&a);

            ASSERT_EQ(Personas(a.tabla), Personas(b.tabla));
            ASSERT_EQ(Personas(a.tabla), EnLibreta());
            std::multiset<std::string> todas = Personas(a.tabla);
            for (const std::string& p : agregadas)
                EXPECT_EQ(todas.count(p), 1u) << p;
            // Both versions kept (a version may also be another person's record already).
            for (const auto& [enA, enTel] : conflictos) {
                EXPECT_GE(todas.count(enA), 1u) << enA;
                EXPECT_GE(todas.count(enTel), 1u) << enTel;
            }
            for (const auto& [href, lineas] : propiedades) {
                auto t = servidor.tarjetas.find(href);
                if (t != servidor.tarjetas.end()) {
                    EXPECT_EQ(Ajenas(t->second.second), lineas) << href;
                }
            }
            // Nothing is left to do.
            tSincronizacion otra = Sincronizar(&b);
            EXPECT_TRUE(otra.escrituras.empty() && otra.cambios.empty());
        }
    }
}

TEST_F(Sincronizacion, ANoOpSyncListsAndAsksNothingElse)
{
    tRegistro a;
    for (int i = 0; i < MAXFICHAS; i++)
        a.tabla.push_back(Ficha850(Nombres[i % 8], "P" + std::to_string(i), 1 + i % 28, 1 + i % 12, 1950 + i % 60));
    std::sort(a.tabla.begin(), a.tabla.end(), [](const tFicha& x, const tFicha& y) {
        return std::make_pair(x.FMes, x.FDia) < std::make_pair(y.FMes, y.FDia);
    });
    tSincronizacion primera = Sincronizar(&a);
    EXPECT_EQ(servidor.tarjetas.size(), static_cast<std::size_t>(MAXFICHAS));
    EXPECT_TRUE(primera.estadoCambiado);
    servidor.pedidos = 0;
    tSincronizacion s = Sincronizar(&a);
    EXPECT_EQ(servidor.pedidos, 1);
    EXPECT_FALSE(s.estadoCambiado);
    EXPECT_TRUE(s.escrituras.empty() && s.cambios.empty());
}

TEST_F(Sincronizacion, ACardChangedBeforeTheWriteIsMergedOnTheNextPass)
{
    tRegistro a;
    a.tabla = {Ficha850("Ana", "Sur", 5, 3, 1960)};
    servidor.Poner(std::string(Col) + "t.vcf", TarjetaTelefono(a.tabla[0], 1));
    Sincronizar(&a);
    ASSERT_EQ(a.estado.entradas.size(), 1u);
    // The table corrects the name; meanwhile the phone adds a telephone,
    // just before the edit arrives.
    a.tabla[0] = Ficha850("Anabel", "Sur", 5, 3, 1960);
    int veces = 0;
    servidor.antesDeEscribir = [&](const std::string& href) {
        if (veces++ == 0) {
            std::string t = servidor.tarjetas[href].second;
            t.insert(t.rfind("END:VCARD"), "TEL;TYPE=HOME:+34 91 000\r\n");
            servidor.Poner(href, t);
        }
    };
    tSincronizacion s = Sincronizar(&a);
    EXPECT_EQ(s.pasadas.size(), 2u);
    ASSERT_EQ(s.escrituras.size(), 2u);
    EXPECT_EQ(s.escrituras[0].fallo, FALLO_CAMBIADO);
    EXPECT_EQ(s.escrituras[1].fallo, FALLO_NINGUNO);
    const std::string& t = servidor.tarjetas[std::string(Col) + "t.vcf"].second;
    EXPECT_NE(t.find("N:Sur;Anabel;;;"), std::string::npos) << t;
    EXPECT_NE(t.find("TEL;TYPE=HOME:+34 91 000"), std::string::npos) << t;
    EXPECT_NE(t.find("TEL;TYPE=CELL:+34 600 1"), std::string::npos) << t;
    EXPECT_EQ(servidor.tarjetas.size(), 1u);
}

TEST_F(Sincronizacion, AnotherMakersCardStaysUntilTheUserAllows)
{
    tRegistro a;
    tFicha ana = Ficha850("Ana", "Sur", 5, 3, 1960);
    std::string href = std::string(Col) + "t.vcf";
    servidor.Poner(href, TarjetaTelefono(ana, 1));
    Sincronizar(&a);
    ASSERT_EQ(a.tabla.size(), 1u);
    a.tabla.clear();
    a.tabla.push_back(Ficha850("Luis", "Soto", 6, 3, 1961));   // not empty: a removal, not a lost file

    tSincronizacion prueba = Sincronizar(&a, true, true);
    ASSERT_EQ(prueba.pasadas.size(), 1u);
    EXPECT_TRUE(prueba.escrituras.empty());
    EXPECT_EQ(servidor.escrituras, 0);

    tSincronizacion no = Sincronizar(&a, false);
    EXPECT_EQ(servidor.tarjetas.count(href), 1u);
    ASSERT_FALSE(no.escrituras.empty());
    EXPECT_TRUE(no.escrituras[0].rechazada);
    // Kept, it is neither taken back nor asked about again.
    tSincronizacion otra = Sincronizar(&a, true);
    EXPECT_EQ(servidor.tarjetas.count(href), 1u);
    EXPECT_TRUE(otra.escrituras.empty() && otra.cambios.empty());
    EXPECT_EQ(otra.pasadas[0].retenidas, 1);
    EXPECT_EQ(a.tabla.size(), 1u);
    // A change on the phone brings it back.
    servidor.Poner(href, TarjetaTelefono(Ficha850("Ana", "Sur", 6, 3, 1960), 1));
    Sincronizar(&a);
    EXPECT_EQ(a.tabla.size(), 2u);
}

TEST_F(Sincronizacion, ARunKilledAtAnyRequestIsCompletedByTheNext)
{
    // Synced once: Ana (ours), Luis and Rosa (the phone's), Pedro.
    tRegistro a;
    tFicha ana = Ficha850("Ana", "Sur", 5, 3, 1960), luis = Ficha850("Luis", "Soto", 6, 3, 1961),
           rosa = Ficha850("Rosa", "Vega", 7, 3, 1962), pedro = Ficha850("Pedro", "Gil", 8, 3, 1963);
    a.tabla = {ana, pedro};
    servidor.Poner(std::string(Col) + "luis.vcf", TarjetaTelefono(luis, 1));
    servidor.Poner(std::string(Col) + "rosa.vcf", TarjetaTelefono(rosa, 2));
    Sincronizar(&a);
    ASSERT_EQ(a.tabla.size(), 4u);
    // Then: Ana corrected, Pedro removed and Marta added in the table; Luis
    // changed both here and on the phone (a conflict); Rosa removed on the
    // phone; Tomas new on the phone.
    auto cambiar = [](std::vector<tFicha>* t, const tFicha& de, const tFicha& a) {
        *std::find_if(t->begin(), t->end(), [&](const tFicha& f) { return MismaFicha(f, de); }) = a;
    };
    cambiar(&a.tabla, ana, Ficha850("Anabel", "Sur", 5, 3, 1960));
    cambiar(&a.tabla, luis, Ficha850("Luis", "Soto", 16, 3, 1961));
    a.tabla.erase(std::find_if(a.tabla.begin(), a.tabla.end(), [&](const tFicha& f) { return MismaFicha(f, pedro); }));
    a.tabla.push_back(Ficha850("Marta", "Ruiz", 9, 3, 1964));
    servidor.Poner(std::string(Col) + "luis.vcf",
                   TarjetaEditada(servidor.tarjetas[std::string(Col) + "luis.vcf"].second,
                                  Ficha850("Luisito", "Soto", 6, 3, 1961)));
    servidor.tarjetas.erase(std::string(Col) + "rosa.vcf");
    servidor.Poner(std::string(Col) + "tomas.vcf", TarjetaTelefono(Ficha850("Tomas", "Paz", 10, 3, 1965), 3));

    const tServidor inicio = servidor;
    const tRegistro antes = a;
    tRegistro entero = antes;
    Sincronizar(&entero);
    const std::multiset<std::string> personas = Personas(entero.tabla), enLibreta = EnLibreta();
    ASSERT_EQ(personas, enLibreta);
    int pedidos = servidor.pedidos - inicio.pedidos;
    ASSERT_GT(pedidos, 3);
    for (int k = 1; k <= pedidos; k++)
        for (bool despues : {false, true}) {
            SCOPED_TRACE("killed at request " + std::to_string(k) + (despues ? ", after it" : ", before it"));
            servidor = inicio;
            servidor.muereEn = servidor.pedidos + k;
            servidor.despues = despues;
            tRegistro r = antes;
            EXPECT_THROW(Sincronizar(&r), tMuerte);
            // Nothing of the killed run was saved: the next starts from the files as they were.
            servidor.muereEn = 0;
            r = antes;
            Sincronizar(&r);
            EXPECT_EQ(Personas(r.tabla), personas);
            EXPECT_EQ(EnLibreta(), enLibreta);
            tSincronizacion otra = Sincronizar(&r);
            EXPECT_TRUE(otra.escrituras.empty() && otra.cambios.empty());
        }
    // Killed after the data file was saved, before the state was.
    servidor = inicio;
    tRegistro r = antes;
    Sincronizar(&r);
    r.estado = antes.estado;
    Sincronizar(&r);
    EXPECT_EQ(Personas(r.tabla), personas);
    EXPECT_EQ(EnLibreta(), enLibreta);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// A card is read with the import's own rules, so that the sync and the
// import take the same person from it. An edit replaces whole content lines
// by their byte spans in the card's text, so that what the register does not
// read is never rewritten, not even refolded.
#include "contactos/sincronizar_tarjeta.h"

#include "calendar/validez.h"
#include "comun/cadenas.h"
#include "contactos/contacto.h"
#include "contactos/conversion850.h"
#include "contactos/exportacion.h"
#include "contactos/importar.h"
#include "contactos/vcard.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

bool MismoCampo(const char* a, const char* b)
{
    std::size_t n = LargoCampo(a, 32);
    return n == LargoCampo(b, 32) && std::memcmp(a, b, n) == 0;
}

bool MismosNombres(const tFicha& a, const tFicha& b)
{
    return MismoCampo(a.Nom, b.Nom) && MismoCampo(a.Ape, b.Ape);
}

bool MismaFecha(const tFicha& a, const tFicha& b)
{
    return a.FDia == b.FDia && a.FMes == b.FMes && a.FAnio == b.FAnio;
}

const tPropiedad* Primera(const tTarjeta& t, const char* nombre)
{
    for (const tPropiedad& p : t.propiedades)
        if (p.nombre == nombre)
            return &p;
    return nullptr;
}

// The group of a property as written before its name ("item1."), "" when it has none.
std::string Grupo(const std::string& texto, const tPropiedad& p)
{
    std::size_t fin = texto.find_first_of(";:\r\n", p.desde);
    std::size_t punto = texto.rfind('.', fin == std::string::npos ? texto.size() : fin);
    return punto == std::string::npos || punto < p.desde ? "" : texto.substr(p.desde, punto + 1 - p.desde);
}

// The raw components of a structured value, split at every ";" that no "\" escapes.
std::vector<std::string> Partes(const std::string& valor)
{
    std::vector<std::string> r(1);
    for (std::size_t i = 0; i < valor.size(); i++) {
        if (valor[i] == '\\' && i + 1 < valor.size()) {
            r.back() += valor.substr(i, 2);
            i++;
        } else if (valor[i] == ';') {
            r.emplace_back();
        } else {
            r.back() += valor[i];
        }
    }
    return r;
}

bool EsAscii(const std::string& s)
{
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

struct tReemplazo {
    std::size_t desde, hasta;
    std::string texto;
};

// Writes content lines in the manner of the card they go into.
struct tRedaccion {
    bool v21, v40;
    std::string fin;   // the card's line end

    std::string Escapar(const std::string& s) const
    {
        if (!v21)
            return EscaparVcard(s);
        std::string r;
        for (char c : s)
            r += c == ';' ? std::string("\\;") : std::string(1, c);
        return r;
    }

    // One line: folded as vCard 3.0 and 4.0 fold (2.1 would keep the fold's
    // blank in the value), UTF-8 said so where 2.1 assumes ASCII.
    std::string Linea(const std::string& nombre, const std::string& valor) const
    {
        std::string l = nombre + (v21 && !EsAscii(valor) ? ";CHARSET=UTF-8" : "") + ":" + valor;
        std::string r;
        if (v21)
            r = l + "\r\n";
        else
            AgregarLineaVcard(&r, l);
        if (fin == "\r\n")
            return r;
        std::string otro;
        for (std::size_t i = 0; i < r.size(); i++) {
            if (r.compare(i, 2, "\r\n") == 0) {
                otro += fin;
                i++;
            } else {
                otro += r[i];
            }
        }
        return otro;
    }
};

}   // namespace

bool MismaFicha(const tFicha& a, const tFicha& b)
{
    return MismosNombres(a, b) && MismaFecha(a, b);
}

bool FichaSincronizable(const tFicha& f)
{
    return FechaNacimientoValida(f.FDia, f.FMes, f.FAnio);
}

tLecturaTarjeta LeerTarjetaSinc(const std::string& texto)
{
    tLecturaTarjeta r;
    std::vector<tTarjeta> tarjetas = LeerTarjetas(texto);
    if (tarjetas.empty())
        return r;
    bool cambiado = false, cortado = false;
    tContacto c = LeerContacto(tarjetas[0]);
    r.enAlcance = FichaDeContacto(c, &r.ficha, &cambiado, &cortado) == CANTIDAD_MOTIVOS;
    if (r.enAlcance && (cambiado || cortado))
        r.original = UnirConBlanco(c.nombres, c.apellidos);
    if (const tPropiedad* uid = Primera(tarjetas[0], "UID")) {
        std::size_t fin = uid->valor.find_last_not_of(" \t");
        r.propia = UidPropio(uid->valor.substr(0, fin == std::string::npos ? 0 : fin + 1));
    }
    return r;
}

tFicha FichaNormalizada(const tFicha& f)
{
    tLecturaTarjeta l = LeerTarjetaSinc(TarjetaDeFicha(f, "normalizada"));
    return l.enAlcance ? l.ficha : f;
}

std::string TarjetaEditada(const std::string& texto, const tFicha& f)
{
    std::vector<tTarjeta> tarjetas = LeerTarjetas(texto);
    if (tarjetas.empty() || tarjetas[0].propiedades.empty())
        return texto;
    const tTarjeta& t = tarjetas[0];
    const tPropiedad* n = Primera(t, "N");
    const tPropiedad* fn = Primera(t, "FN");
    const tPropiedad* bday = Primera(t, "BDAY");
    tFicha leida{};
    bool cambiado = false, cortado = false;
    bool enAlcance = FichaDeContacto(LeerContacto(t), &leida, &cambiado, &cortado) == CANTIDAD_MOTIVOS;
    bool nombres = !enAlcance || !MismosNombres(leida, FichaNormalizada(f));
    bool fecha = !enAlcance || !MismaFecha(leida, f);

    const tPropiedad* ultima = nullptr;
    for (const tPropiedad* p : {n, fn, bday})
        if (p != nullptr && (ultima == nullptr || p->hasta > ultima->hasta))
            ultima = p;
    if (ultima == nullptr)
        ultima = &t.propiedades.back();
    tRedaccion red{t.version == "2.1", t.version.rfind("4", 0) == 0, "\r\n"};
    if (ultima->hasta >= 2 && texto.compare(ultima->hasta - 1, 1, "\n") == 0
        && texto.compare(ultima->hasta - 2, 1, "\r") != 0)
        red.fin = "\n";

    std::string ape = NombreExportable(f.Ape), nom = NombreExportable(f.Nom);
    std::string valorN = red.Escapar(ape) + ";" + red.Escapar(nom) + ";";
    // Prefixes and suffixes are kept when they can be copied as written.
    std::vector<std::string> previas = n != nullptr && !EsQuotedPrintable(*n) && Parametro(*n, "CHARSET") == nullptr
                                           ? Partes(n->valor)
                                           : std::vector<std::string>();
    previas.resize(5);
    valorN += ";" + previas[3] + ";" + previas[4];
    std::string completo = NombreCompleto(f);
    std::string valorFn = red.Escapar(completo.empty() ? FnSinNombre : completo);
    char dia[16];
    std::snprintf(dia, sizeof dia, red.v40 ? "%04d%02d%02d" : "%04d-%02d-%02d", f.FAnio, f.FMes, f.FDia);

    std::vector<tReemplazo> cambios;
    std::string agregadas;   // after the last of N, FN and BDAY
    if (nombres) {
        std::string lineaN = red.Linea((n != nullptr ? Grupo(texto, *n) : "") + "N", valorN);
        std::string lineaFn = red.Linea((fn != nullptr ? Grupo(texto, *fn) : "") + "FN", valorFn);
        if (n != nullptr)
            cambios.push_back({n->desde, n->hasta, lineaN});
        else
            agregadas += lineaN;
        if (fn != nullptr)
            cambios.push_back({fn->desde, fn->hasta, lineaFn});
        else
            agregadas += lineaFn;
    }
    if (fecha) {
        std::string lineaBday = red.Linea((bday != nullptr ? Grupo(texto, *bday) : "") + "BDAY", dia);
        if (bday != nullptr)
            cambios.push_back({bday->desde, bday->hasta, lineaBday});
        else
            agregadas += lineaBday;
    }
    if (!agregadas.empty())
        cambios.push_back({ultima->hasta, ultima->hasta, agregadas});
    // From the end, so that the spans before stay where they were; an
    // insertion at the end of a replaced line goes after it.
    std::stable_sort(cambios.begin(), cambios.end(),
                     [](const tReemplazo& a, const tReemplazo& b) { return a.desde > b.desde; });
    std::string r = texto;
    for (const tReemplazo& c : cambios)
        r.replace(c.desde, c.hasta - c.desde, c.texto);
    return r;
}

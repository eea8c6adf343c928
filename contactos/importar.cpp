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

bool MismoCampo(const char* a, const char* b)
{
    std::size_t n = LargoCampo(a, 32);
    return n == LargoCampo(b, 32) && std::memcmp(a, b, n) == 0;
}

bool EstaEnLaTabla(const tFicha& f)
{
    for (int i = 0; i <= Regs && i < MAXFICHAS; i++)
        if (Ficha[i].FDia == f.FDia && Ficha[i].FMes == f.FMes && Ficha[i].FAnio == f.FAnio
            && MismoCampo(Ficha[i].Nom, f.Nom) && MismoCampo(Ficha[i].Ape, f.Ape))
            return true;
    return false;
}

// A text of a card as the summary shows it: on one line, without control
// characters, and at most `largo` bytes of it, not cutting a character in two.
std::string Mostrable(const std::string& s, std::size_t largo)
{
    std::string r;
    for (char c : s)
        r += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? ' ' : c;
    if (r.size() > largo) {
        std::size_t corte = largo;
        while (corte > 0 && (static_cast<unsigned char>(r[corte]) & 0xC0) == 0x80)
            corte--;
        r = r.substr(0, corte) + "…";
    }
    return r;
}

}   // namespace

tImportacion ImportarContactos(const std::string& vcard)
{
    tImportacion r;
    std::vector<tTarjeta> tarjetas = LeerTarjetas(vcard);
    r.tarjetas = static_cast<int>(tarjetas.size());
    for (const tTarjeta& t : tarjetas) {
        tContacto c = LeerContacto(t);
        std::string nombre = Mostrable(UnirConBlanco(c.nombres, c.apellidos), 160);
        std::string escrita = Mostrable(c.fecha, 40);
        if (c.bday == nullptr || c.fecha.find_first_not_of(" \t") == std::string::npos) {
            r.omitidos.push_back({OMITIDO_SIN_FECHA, c.linea, nombre, ""});
            continue;
        }
        int dia = 0, mes = 0, anio = 0;
        tLecturaFecha lectura = LeerFechaNacimiento(*c.bday, c.fecha, &dia, &mes, &anio);
        if (lectura == FECHA_SIN_ANIO) {
            r.omitidos.push_back({OMITIDO_SIN_ANIO, c.bday->linea, nombre, escrita});
            continue;
        }
        if (lectura == FECHA_ILEGIBLE || !FechaNacimientoValida(dia, mes, anio)) {
            r.omitidos.push_back({OMITIDO_FECHA_INVALIDA, c.bday->linea, nombre, escrita});
            continue;
        }

        tFicha f{};
        bool nomCambiado = false, nomCortado = false, apeCambiado = false, apeCortado = false;
        NombreA850(c.nombres, f.Nom, &nomCambiado, &nomCortado);
        NombreA850(c.apellidos, f.Ape, &apeCambiado, &apeCortado);
        f.FDia = static_cast<signed char>(dia);
        f.FMes = static_cast<signed char>(mes);
        f.FAnio = anio;
        std::string programa = Fecha2Txt(f.FDia, f.FMes, f.FAnio).c;
        if (EstaEnLaTabla(f)) {
            r.omitidos.push_back({OMITIDO_REPETIDO, c.linea, nombre, programa});
            continue;
        }
        if (Regs + 1 >= MAXFICHAS) {
            r.omitidos.push_back({OMITIDO_SIN_LUGAR, c.linea, nombre, programa});
            continue;
        }

        Regs++;
        Ficha[Regs] = f;
        UbicarFicha(Regs);
        r.agregados++;
        if (nomCambiado || nomCortado || apeCambiado || apeCortado)
            r.cambios.push_back({c.lineaNombre != 0 ? c.lineaNombre : c.linea, nombre,
                                 UnirConBlanco(Utf8DeCampo(f.Nom, 32), Utf8DeCampo(f.Ape, 32)),
                                 nomCortado || apeCortado});
    }
    return r;
}

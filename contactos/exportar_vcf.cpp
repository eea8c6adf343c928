// SPDX-License-Identifier: GPL-3.0-or-later
// vCard 4.0 cards: PRODID, UID (free text, the calendar's), FN, N (surnames;
// given names) and BDAY, lines ended by CRLF and folded at 75 bytes without
// cutting a UTF-8 character, as phones and webmail read them. Importing them
// back gives the same records.
#include "contactos/exportacion.h"

#include "contactos/contacto.h"

#include <cstdio>

std::string EscaparVcard(const std::string& s)
{
    std::string r;
    for (char c : s) {
        if (c == '\\' || c == ',' || c == ';')
            r += '\\';
        r += c;
    }
    return r;
}

void AgregarLineaVcard(std::string* t, const std::string& linea)
{
    std::size_t desde = 0, tope = 75;
    while (linea.size() - desde > tope) {
        std::size_t corte = desde + tope;
        while (corte > desde && (static_cast<unsigned char>(linea[corte]) & 0xC0) == 0x80)
            corte--;
        t->append(linea, desde, corte - desde);
        *t += "\r\n ";
        desde = corte;
        tope = 74;
    }
    t->append(linea, desde, std::string::npos);
    *t += "\r\n";
}

std::string TarjetaDeFicha(const tFicha& f, const std::string& uid)
{
    char fecha[16];
    std::snprintf(fecha, sizeof fecha, "%04d%02d%02d", f.FAnio, f.FMes, f.FDia);
    std::string t = "BEGIN:VCARD\r\nVERSION:4.0\r\n";
    AgregarLineaVcard(&t, std::string("PRODID:") + IdProducto);
    AgregarLineaVcard(&t, "UID;VALUE=text:" + uid);
    std::string nombre = NombreCompleto(f);
    AgregarLineaVcard(&t, "FN:" + EscaparVcard(nombre.empty() ? FnSinNombre : nombre));
    AgregarLineaVcard(&t, "N:" + EscaparVcard(NombreExportable(f.Ape)) + ";" + EscaparVcard(NombreExportable(f.Nom))
                              + ";;;");
    AgregarLineaVcard(&t, std::string("BDAY:") + fecha);
    return t + "END:VCARD\r\n";
}

tExportacion ExportarTarjetas()
{
    tExportacion r;
    std::vector<std::string> uids = UidsDeLaTabla();
    for (int i = 0; i <= Regs && i < MAXFICHAS; i++) {
        const tFicha& f = Ficha[i];
        if (!FechaDeCalendario(f)) {
            r.omitidas.push_back(i);
            continue;
        }
        r.texto += TarjetaDeFicha(f, uids[i]);
        r.escritas++;
    }
    return r;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the summary of an import: counts first, then one line per contact
// left out under its reason, then the names stored otherwise than written.
#include "contactos/resumen.h"

#include "contactos/contacto.h"

// The heading of each reason, in the order of tMotivo.
static const char* const Motivos[CANTIDAD_MOTIVOS] = {
    "Sin fecha de nacimiento",
    "Fecha de nacimiento sin año",
    "Fecha de nacimiento no válida o futura",
    "Juego de caracteres desconocido",
    "Ya están en el archivo (mismos nombres y fecha)",
    "No caben: el archivo ya tiene 452 fichas",
};

void EscribirResumen(const tImportacion& r, bool deLibreta, const std::function<void(const std::string&)>& escribir)
{
    std::string t = "Tarjetas leídas: " + std::to_string(r.tarjetas) + "\n";
    if (r.tarjetas == 0)
        t += deLibreta ? "  La libreta de direcciones no tiene ninguna tarjeta.\n"
                       : "  El archivo no tiene ninguna tarjeta (BEGIN:VCARD ... END:VCARD): ¿es un archivo vCard?\n";
    t += "Añadidas: " + std::to_string(r.agregados) + "\n";
    t += "Omitidas: " + std::to_string(r.omitidos) + "\n";
    escribir(t);
    // The lines of the contacts left out may be many: they go as they are.
    for (int m = 0; m < CANTIDAD_MOTIVOS; m++)
        if (r.porMotivo[m] > 0) {
            escribir("  " + std::string(Motivos[m]) + ": " + std::to_string(r.porMotivo[m]) + "\n");
            escribir(r.lineas[m]);
        }
    if (!r.cambios.empty()) {
        t = "Nombres cambiados para guardarlos: " + std::to_string(r.cambios.size()) + "\n";
        for (const tCambioNombre& c : r.cambios) {
            t += "  línea " + std::to_string(c.linea) + ": «" + c.original + "» se guardó como «" + c.guardado + "»";
            t += c.cortado ? " (cortado a 32 caracteres)\n" : "\n";
        }
        escribir(t);
    }
}

std::string TextoResumen(const tImportacion& r, bool deLibreta)
{
    std::string t;
    EscribirResumen(r, deLibreta, [&t](const std::string& s) { t += s; });
    return t;
}

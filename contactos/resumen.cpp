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

// An omitted contact without a name is listed as FnSinNombre, so its line never ends in a blank.
static std::string Nombre(const std::string& s)
{
    return s.empty() ? FnSinNombre : s;
}

// deLibreta changes only the sentence for zero cards; the counts follow in either case, even when
// they are 0.
std::string TextoResumen(const tImportacion& r, bool deLibreta)
{
    std::string t = "Tarjetas leídas: " + std::to_string(r.tarjetas) + "\n";
    if (r.tarjetas == 0)
        t += deLibreta ? "  La libreta de direcciones no tiene ninguna tarjeta.\n"
                       : "  El archivo no tiene ninguna tarjeta (BEGIN:VCARD ... END:VCARD): ¿es un archivo vCard?\n";
    t += "Añadidas: " + std::to_string(r.agregados) + "\n";
    t += "Omitidas: " + std::to_string(r.omitidos.size()) + "\n";
    // One pass over the omitted contacts per reason, so groups come in the order of tMotivo and
    // contacts keep their list order within each.
    for (int m = 0; m < CANTIDAD_MOTIVOS; m++) {
        // Lines are gathered before the heading is written because the heading carries their
        // count: two contacts of reason 0 give "Sin fecha de nacimiento: 2" and then both lines. A
        // reason without contacts prints nothing.
        std::string lineas;
        int cantidad = 0;
        for (const tOmitido& o : r.omitidos) {
            if (o.motivo != m)
                continue;
            cantidad++;
            lineas += "    línea " + std::to_string(o.linea) + ": " + Nombre(o.nombre);
            lineas += o.fecha.empty() ? "\n" : " (" + o.fecha + ")\n";
        }
        if (cantidad > 0)
            t += "  " + std::string(Motivos[m]) + ": " + std::to_string(cantidad) + "\n" + lineas;
    }
    if (!r.cambios.empty()) {
        t += "Nombres cambiados para guardarlos: " + std::to_string(r.cambios.size()) + "\n";
        for (const tCambioNombre& c : r.cambios) {
            t += "  línea " + std::to_string(c.linea) + ": «" + c.original + "» se guardó como «" + c.guardado + "»";
            // A cut name gets the extra note; other changes show only both spellings.
            t += c.cortado ? " (cortado a 32 caracteres)\n" : "\n";
        }
    }
    return t;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// An import holds the data file's lock, as the program's main window does,
// from before it loads the file until after it saves it.
#include "contactos/orden_importar.h"

#include "comun/globales.h"
#include "contactos/conversion850.h"
#include "contactos/dav/libreta.h"
#include "contactos/dav/mensajes.h"
#include "contactos/importar.h"
#include "contactos/orden_datos.h"
#include "contactos/orden_servidor.h"
#include "contactos/resumen.h"
#include "contactos/vcard.h"
#include "store/bloqueo.h"
#include "store/ficha.h"
#include "store/temporal.h"

#include <cstdio>
#include <string>

namespace {

// Where the cards come from: a vCard file read in pieces, or an address
// book a batch at a time. Opened before the data file is loaded, so that a
// missing file or a wrong address is told first.
struct tOrigenContactos {
    bool red = false;
    tEntrada archivo;
    tLibreta libreta;
    std::vector<std::string> tanda;   // the batch being read
    std::size_t enTanda = 0;
};

bool AbrirContactos(const tOrden& o, const tRutaArchivo& vcf, tOrigenContactos* c)
{
    c->red = EsDireccion(o.archivo);
    if (!c->red) {
        tLectura leido = AbrirEntrada(vcf, &c->archivo);
        if (leido == LEIDO)
            return true;
        std::string nombre = Comillas(o.archivo);
        ErrorDeArchivo(leido == NO_EXISTE ? "no existe el archivo de contactos " + nombre + "."
                       : leido == NO_LEGIBLE
                           ? "no se pudo leer el archivo de contactos " + nombre + "."
                           : "el archivo de contactos " + nombre + " es demasiado grande (más de 64 MiB).");
        return false;
    }
    std::string coleccion;
    if (!AbrirServidor(o.archivo, o.ca, o.espera) || !HallarColeccion(o.archivo, TIPO_LIBRETA, &coleccion))
        return false;
    c->libreta = AbrirLibreta(coleccion);
    if (c->libreta.fallo == FALLO_NINGUNO)
        return true;
    Decir(MensajeFallo(c->libreta.fallo, coleccion, c->libreta.detalle, TIPO_LIBRETA));
    return false;
}

// The next piece of the cards' text; each batch of cards is dropped once read.
bool TraerTrozo(tOrigenContactos* c, std::string* texto)
{
    if (!c->red)
        return LeerTrozo(&c->archivo, texto);
    while (c->enTanda >= c->tanda.size()) {
        c->enTanda = 0;
        if (!SiguienteTanda(&c->libreta, &c->tanda))
            return false;
    }
    *texto += c->tanda[c->enTanda];
    std::string().swap(c->tanda[c->enTanda++]);
    return true;
}

// False, after saying why, when the cards could not be read to their end.
bool LeidosEnteros(const tOrden& o, const tOrigenContactos& c)
{
    if (!c.red && c.archivo.fallo)
        ErrorDeArchivo("no se pudo leer el archivo de contactos " + Comillas(o.archivo) + ". No se cambió nada.");
    else if (c.red && c.libreta.fallo != FALLO_NINGUNO)
        Decir(MensajeFallo(c.libreta.fallo, c.libreta.coleccion, c.libreta.detalle, TIPO_LIBRETA));
    else
        return true;
    return false;
}

void CerrarContactos(tOrigenContactos* c)
{
    if (c->red)
        CerrarServidor();
    else
        CerrarEntrada(&c->archivo);
}

int ImportarDesde(const tOrden& o, tOrigenContactos* c)
{
    bool nuevo = false, demasiadas = false;
    if (!CargarDatos(true, &nuevo, &demasiadas))
        return SALIDA_ARCHIVO;
    std::string datos = RutaDatosHost();
    if (!DatosParaEscribir(demasiadas, "no se importa nada"))
        return SALIDA_ARCHIVO;

    int antes = Regs + 1;
    tImportacion r = EmpezarImportacion();
    LeerTarjetas([c](std::string* texto) { return TraerTrozo(c, texto); },
                 [&r](tTarjeta& t) { ImportarTarjeta(&r, t); });
    if (!LeidosEnteros(o, *c))
        return SALIDA_ARCHIVO;
    std::printf("Importación de %s en %s%s\n", Comillas(o.archivo).c_str(), Comillas(datos.c_str()).c_str(),
                nuevo ? " (archivo nuevo)" : "");
    EscribirResumen(r, c->red, [](const std::string& s) { std::fputs(s.c_str(), stdout); });
    if (c->red && !c->libreta.fuera.empty()) {
        std::printf("Fuera de la libreta, que no se leen: %zu\n", c->libreta.fuera.size());
        for (const std::string& h : c->libreta.fuera)
            std::printf("  %s\n", Mostrable(h, 300).c_str());
    }
    // Bytes with no card in them are no vCard file.
    if (r.tarjetas == 0 && !c->red && c->archivo.largo > 0)
        return ErrorDeArchivo(Comillas(o.archivo) + " no tiene ninguna tarjeta vCard; no se importó nada.");
    if (o.prueba) {
        std::printf("Prueba: no se escribió nada. El archivo tendría %s.\n", Fichas(Regs + 1).c_str());
        return SALIDA_BIEN;
    }
    if (r.agregados == 0) {
        std::printf("No hay fichas nuevas: el archivo de datos no cambió (%s).\n", Fichas(antes).c_str());
        return SALIDA_BIEN;
    }
    return GuardarDatosCambiados(datos, "No se cambió nada.");
}

}   // namespace

int Importar(const tOrden& o, const tRutaArchivo& vcf, const char* datosAbsoluto)
{
    int estado = PrepararCambioDeDatos(o, datosAbsoluto, vcf);
    if (estado != SALIDA_BIEN)
        return estado;
    tOrigenContactos c;
    estado = AbrirContactos(o, vcf, &c) ? ImportarDesde(o, &c) : SALIDA_ARCHIVO;
    CerrarContactos(&c);
    return estado;
}

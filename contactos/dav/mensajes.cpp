// SPDX-License-Identifier: GPL-3.0-or-later
// The failures' texts, one each, in the order of tFallo.
#include "contactos/dav/mensajes.h"

namespace {

// Brings its own leading space, so callers append it straight to a word: "error" stays "error"
// without a detail and becomes "error (x)" with one.
std::string Con(const std::string& detalle)
{
    return detalle.empty() ? "" : " (" + detalle + ")";
}

}   // namespace

std::string MensajeFallo(tFallo f, const std::string& url, const std::string& detalle, tTipoColeccion tipo)
{
    std::string u = "«" + url + "»";
    // There is no default on purpose of coverage: each value of tFallo returns from its own case,
    // so a compiler that warns about unhandled enumerators can point out a new one.
    switch (f) {
    case FALLO_NINGUNO: return u + ": sin error.";
    case FALLO_DIRECCION:
        return u
               + " no es una dirección http:// o https:// válida, o lleva usuario o contraseña: "
                 "póngalos en ~/.netrc o en el llavero, nunca en la orden.";
    case FALLO_INSEGURO:
        return u + ": http:// sin cifrar solo se admite hacia esta misma máquina (localhost, 127.0.0.1); use https://.";
    case FALLO_CREDENCIALES:
        return u + ": el servidor no aceptó el usuario y la contraseña (se toman del llavero o de ~/.netrc).";
    case FALLO_PERMISO: return u + ": el servidor no da permiso para esto a este usuario.";
    case FALLO_NO_EXISTE: return u + ": no existe en el servidor.";
    // The one case that looks at tipo; any value other than TIPO_CALENDARIO gets the address
    // book's wording.
    case FALLO_NO_COLECCION:
        return tipo == TIPO_CALENDARIO ? u + " no es un calendario de eventos ni lleva a ninguno."
                                       : u + " no es una libreta de direcciones ni lleva a ninguna.";
    case FALLO_CAMBIADO: return u + ": otra persona lo cambió mientras tanto.";
    case FALLO_CUOTA: return u + ": el servidor no tiene espacio para más (cuota llena).";
    case FALLO_SERVIDOR: return u + ": el servidor respondió con un error" + Con(detalle) + ".";
    case FALLO_INALCANZABLE: return "no se pudo hablar con el servidor de " + u + Con(detalle) + ".";
    // With --ca the user has already named a certificate, so the text says it does not match;
    // without it, the text suggests the option.
    case FALLO_CERTIFICADO:
        if (HayCaPropia())
            return u + ": el certificado del servidor no es el indicado con --ca, o no es el de ese nombre de servidor"
                   + Con(detalle) + ".";
        return u + ": el certificado del servidor no es de confianza" + Con(detalle)
               + "; si es el de un servidor propio, indíquelo con --ca ARCHIVO.";
    case FALLO_CA_ILEGIBLE:
        return u
               + (HayCaPropia() ? ": no se pudo leer el certificado indicado con --ca"
                                : ": no se pudieron leer los certificados del sistema")
               + Con(detalle) + ".";
    case FALLO_TIEMPO: return u + ": el servidor no respondió a tiempo.";
    case FALLO_DEMASIADO:
        // These figures are written by hand and follow LargoMaximoRespuesta (64 MiB for the run,
        // half of it for one answer), so a change there needs one here.
        return u + ": el servidor envió demasiado (más de 32 MiB en una respuesta, o de 64 MiB en una orden).";
    case FALLO_RESPUESTA: return u + ": la respuesta no es la de un servidor CalDAV o CardDAV" + Con(detalle) + ".";
    }
    // Reached only by a value outside the enumeration; the bare URL is then the whole message.
    return u;
}

// Gives a fragment without URL, transport detail or final full stop, for the caller to place in a
// line of its own.
std::string MotivoBreve(tFallo f)
{
    switch (f) {
    case FALLO_CAMBIADO: return "otra persona lo cambió mientras tanto; se pondrá al día la próxima vez";
    case FALLO_CUOTA: return "el servidor no tiene espacio (cuota llena)";
    case FALLO_PERMISO: return "sin permiso";
    case FALLO_CREDENCIALES: return "usuario o contraseña no aceptados";
    case FALLO_INALCANZABLE: return "se perdió la conexión con el servidor";
    case FALLO_TIEMPO: return "el servidor no respondió a tiempo";
    case FALLO_CERTIFICADO: return "certificado no aceptado";
    case FALLO_CA_ILEGIBLE: return "no se pudo leer el certificado de --ca";
    // Takes in the remaining values, FALLO_NINGUNO among them, so call this only after a failure.
    // A value added to tFallo lands here silently unless it gets a case.
    default: return "el servidor lo rechazó";
    }
}

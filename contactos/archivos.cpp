// SPDX-License-Identifier: GPL-3.0-or-later
// Command-line file names into the program's drive form, through the same
// code page 850 conversion the program uses for its own names, and whole
// files read and written through the host services.
#include "contactos/archivos.h"

#include "comun/cadenas.h"
#include "contactos/conversion850.h"
#include "platform/os/os.h"
#include "store/ficha.h"
#include "store/nombres.h"
#include "store/reemplazo.h"

#include <cstring>

bool RutaAbsoluta(const char* host, char* buf, std::size_t tam)
{
    if (tam > 0)
        buf[0] = '\0';
    char actual[4096] = "";
    if (host[0] == '\0' || (host[0] != '/' && !OsDirectorioActualHost(actual, sizeof actual)))
        return false;
    // The directories one by one, "." and ".." taken as a shell's cd takes
    // them (by the name, not through links), so that the names of one file
    // written two ways are one text.
    std::string completo = std::string(actual) + "/" + host, r;
    std::size_t desde = 0;
    while (desde <= completo.size()) {
        std::size_t fin = completo.find('/', desde);
        if (fin == std::string::npos)
            fin = completo.size();
        std::string parte = completo.substr(desde, fin - desde);
        if (parte == "..")
            r.erase(r.empty() ? 0 : r.rfind('/'));
        else if (!parte.empty() && parte != ".")
            r += "/" + parte;
        desde = fin + 1;
    }
    if (r.empty())
        return CopiarTexto(buf, tam, "C:\\");
    // A directory without a form on C: is a drive of its own.
    return OsNombreDesdeHost(r.c_str(), buf, tam);
}

bool PartirRuta(const char* absoluta, tRutaArchivo* r)
{
    const char* barra = std::strrchr(absoluta, '\\');
    if (barra == nullptr || barra[1] == '\0' || absoluta[0] == '\0' || absoluta[1] != ':')
        return false;
    std::size_t largo = static_cast<std::size_t>(barra - (absoluta + 2));
    if (largo >= sizeof r->directorio)
        return false;
    r->unidad[0] = absoluta[0];
    r->unidad[1] = ':';
    r->unidad[2] = '\0';
    std::memcpy(r->directorio, absoluta + 2, largo);
    r->directorio[largo] = '\0';
    return CopiarTexto(r->nombre, sizeof r->nombre, barra + 1);
}

tLectura AbrirEntrada(const tRutaArchivo& r, tEntrada* e)
{
    if (!EntrarDirectorio(r.unidad, r.directorio) || !OsExiste(r.nombre))
        return NO_EXISTE;
    e->archivo = OsAbrirLectura(r.nombre);
    if (e->archivo == nullptr)
        return NO_LEGIBLE;
    e->largo = OsLongitud(e->archivo);
    if (e->largo >= 0 && e->largo <= LargoMaximoEntrada)
        return LEIDO;
    CerrarEntrada(e);
    return e->largo < 0 ? NO_LEGIBLE : DEMASIADO_GRANDE;
}

bool LeerTrozo(tEntrada* e, std::string* texto)
{
    char trozo[64 * 1024];
    std::size_t n = e->archivo != nullptr && e->leidos < e->largo ? OsLeer(e->archivo, trozo, sizeof trozo) : 0;
    texto->append(trozo, n);
    e->leidos += static_cast<long>(n);
    if (n == 0 && e->leidos < e->largo)
        e->fallo = true;
    return n > 0;
}

void CerrarEntrada(tEntrada* e)
{
    if (e->archivo != nullptr)
        OsCerrar(e->archivo);
    e->archivo = nullptr;
}

bool EscribirArchivoEntero(const tRutaArchivo& r, const std::string& texto)
{
    return EntrarDirectorio(r.unidad, r.directorio) && GuardarReemplazando(r.nombre, texto.data(), texto.size());
}

std::string RutaDatosHost()
{
    char completo[sizeof Drive + sizeof Path + sizeof NombArch + sizeof Extension + 1];
    CopiarTexto(completo, sizeof completo, Drive);
    AgregarTexto(completo, sizeof completo, Path);
    AgregarTexto(completo, sizeof completo, "\\");
    AgregarParte(completo, sizeof completo, NombArch, sizeof NombArch);
    AgregarParte(completo, sizeof completo, Extension, sizeof Extension);
    // The data directory may be a drive of its own: the host names it.
    char host[4096];
    return OsNombreHost(completo, host, sizeof host) ? host : Utf8DeCampo(completo, sizeof completo);
}

std::string DirectorioDatosHost()
{
    char completo[sizeof DriveTemporal + sizeof PathTemporal];
    CopiarTexto(completo, sizeof completo, DriveTemporal);
    AgregarTexto(completo, sizeof completo, PathTemporal[0] != '\0' ? PathTemporal : "\\");
    char host[4096];
    std::string r = OsNombreHost(completo, host, sizeof host) ? host : Utf8DeCampo(completo, sizeof completo);
    // A drive of its own names its root with a final "/".
    if (r.size() > 1 && r.back() == '/')
        r.pop_back();
    return r;
}

long BytesSueltosDatos()
{
    char archivo[sizeof NombArch + sizeof Extension];
    OsArchivo* a = EntrarDirectorioDatos() && NombreArchivoDatos(archivo, sizeof archivo) ? OsAbrirLectura(archivo)
                                                                                          : nullptr;
    if (a == nullptr)
        return 0;
    long largo = OsLongitud(a);
    OsCerrar(a);
    return largo > 0 ? largo % static_cast<long>(sizeof(tFicha)) : 0;
}

std::string ParteDemasiadoLarga(const char* absoluta)
{
    // Taken apart as the location fields are filled: the directory up to the
    // last "\", the extension from the last "." after it.
    std::string s = absoluta;
    std::size_t barra = s.rfind('\\');
    if (s.size() < 2 || barra == std::string::npos || barra < 2)
        return "";
    std::size_t punto = s.find('.', barra);
    for (std::size_t i = punto; i != std::string::npos; i = s.find('.', i + 1))
        punto = i;
    if (punto == std::string::npos)
        punto = s.size();
    // The length of a part against the most its field holds.
    auto exceso = [](std::size_t largo, std::size_t maximo, const char* parte, const char* unidad) {
        return largo <= maximo ? std::string()
                               : std::string(parte) + " admite " + std::to_string(maximo) + unidad
                                     + " como máximo, y tiene " + std::to_string(largo);
    };
    std::string r = exceso(punto - barra - 1, sizeof NombArch - 1, "sin la extensión", " caracteres");
    if (r.empty() && punto < s.size())
        r = exceso(s.size() - punto - 1, sizeof Extension - 2, "su extensión", " caracteres después del punto");
    if (r.empty())
        r = exceso(barra - 2, sizeof Path - 1, "su directorio", " caracteres");
    return r;
}

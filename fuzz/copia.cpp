// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up check of the temporary copy on any bytes, answered with Yes and
// then with No. A copy of a table's length whose name is not the copy's own
// is offered: Yes takes its records (as many as the table holds) and its name
// fields as texts that end inside them, and the copy stays until they are
// saved; No keeps the data file's table and deletes the copy. Any other copy
// is never offered: it is set aside byte for byte and the data file's table
// stays.
#include "fuzz/fuzz.h"

#include "comun/globales.h"
#include "fuzz/sin_pantalla.h"
#include "platform/cp850.h"
#include "platform/os/os.h"
#include "store/ficha.h"
#include "store/temporal.h"

#include <algorithm>
#include <cstring>

// The data file of the start: two records.
static std::string Datos()
{
    tFicha f[2]{};
    std::strcpy(f[0].Nom, "Ana");
    std::strcpy(f[0].Ape, "Sur");
    f[0].FDia = 5;
    f[0].FMes = 3;
    f[0].FAnio = 1960;
    std::strcpy(f[1].Nom, "Luis");
    f[1].FDia = 1;
    f[1].FMes = 11;
    f[1].FAnio = 1986;
    return std::string(reinterpret_cast<const char*>(f), sizeof f);
}

static const char Apartada[] = "Festin.TMP.dañada";

// The name fields lead back to the copy itself, which then holds no table.
static bool NombraLaCopia(const std::uint8_t* datos)
{
    const char* campos = reinterpret_cast<const char*>(datos);
    std::string nombre = std::string(campos, strnlen(campos, 32)) + std::string(campos + 33, strnlen(campos + 33, 4));
    OsIdentidad archivo, copia;
    return OsIdentificar(nombre.c_str(), &archivo) && OsIdentificar("Festin.TMP", &copia)
           && OsMismaIdentidad(&archivo, &copia);
}

static void Revisar(const std::uint8_t* datos, std::size_t n, ULONG respuesta)
{
    EscribirArchivo("Festin.TMP", datos, n);
    BorrarArchivo(Apartada);
    Apuntar();
    AbrirArchivo();
    Modificado = 0;
    const std::string delArchivo = BytesTabla();
    const bool entera = n >= 38 && (n - 38) % sizeof(tFicha) == 0 && !NombraLaCopia(datos);

    std::string texto;
    IniciarSinPantalla();
    CuandoCaja([&texto, respuesta](const std::string& t, ULONG estilo) {
        texto = t;
        return (estilo & MB_YESNO) == MB_YESNO ? respuesta : MBID_OK;
    });
    RevisarTmp();

    Comprobar(!texto.empty(), "the check shows a box");
    const bool tomada = entera && respuesta == MBID_YES;
    Comprobar(tomada ? LeerArchivo("Festin.TMP") == std::string(reinterpret_cast<const char*>(datos), n)
                     : !ExisteArchivo("Festin.TMP"),
              "the copy stays, whole, after Yes until the records are saved, and goes after No");
    Comprobar(Terminado(NombArch, sizeof NombArch) && Terminado(Extension, sizeof Extension),
              "the name fields end inside them");
    if (tomada) {
        std::size_t fichas = std::min<std::size_t>((n - 38) / sizeof(tFicha), MAXFICHAS);
        Comprobar(Regs + 1 == static_cast<int>(fichas), "Yes takes as many records as the copy holds");
        Comprobar(BytesTabla() == std::string(reinterpret_cast<const char*>(datos) + 38, fichas * sizeof(tFicha)),
                  "Yes takes the copy's records");
        Comprobar(std::strncmp(NombArch, reinterpret_cast<const char*>(datos), 32) == 0
                      && std::strncmp(Extension, reinterpret_cast<const char*>(datos) + 33, 4) == 0,
                  "Yes takes the copy's name");
        Comprobar(Modificado == 1, "the recovered table is unsaved");
    } else {
        Comprobar(BytesTabla() == delArchivo && Modificado == 0 && std::strcmp(NombArch, "Festin") == 0,
                  "the data file's table stays");
    }
    Comprobar(entera == (texto.find("no finalizó adecuadamente"_850) != std::string::npos),
              "only a copy of a table's length, naming another file, is offered");
    if (!entera) {
        Comprobar(LeerArchivo(Apartada) == std::string(reinterpret_cast<const char*>(datos), n),
                  "a damaged copy is set aside byte for byte");
    }
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n)
{
    Corrida corrida;
    static const std::string datosDelArchivo = Datos();
    EscribirArchivo("Festin.AGD", datosDelArchivo.data(), datosDelArchivo.size());
    Revisar(datos, n, MBID_YES);
    Revisar(datos, n, MBID_NO);
    return 0;
}

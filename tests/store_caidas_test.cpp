// SPDX-License-Identifier: GPL-3.0-or-later
// A run that dies at each single step that changes the disk, while the
// temporary copy is written after a change or while the data file is saved;
// then the start of the next run as the program makes it. Whatever that start
// offers and loads must be the whole table of before the change or the whole
// table of after it, and saving it must never leave fewer records than the
// data file held.
#include "comun/globales.h"
#include "platform/auto/pmauto.h"
#include "store/ficha.h"
#include "store/nombres.h"
#include "store/temporal.h"
#include "tests/apoyo_ventanas.h"
#include "tests/fallas_os.h"
#include "tests/store_prueba.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

typedef std::vector<tFicha> Tabla;

const Tabla Cinco = {Persona("Ana", "Gómez", 3, 1, 1970), Persona("Luis", "Peña", 9, 2, 1985),
                     Persona("Eva", "Sol", 5, 3, 1990), Persona("Juan", "Ruiz", 20, 7, 1961),
                     Persona("Rosa", "Vidal", 1, 11, 2001)};
// Cinco with a new record in its place.
const Tabla Seis = {Cinco[0], Cinco[1], Persona("Nueva", "Persona", 15, 4, 1999), Cinco[2], Cinco[3], Cinco[4]};
// Seis with its first record deleted.
const Tabla CincoOtros = {Seis[1], Seis[2], Seis[3], Seis[4], Seis[5]};

struct Escena {
    const char* nombre;
    std::optional<Tabla> copia;   // the copy the run left before the step, if any
    Tabla tabla;                  // the table in memory
    bool guardar;                 // saving the data file; else writing the copy
    bool enlace;                  // the data file is a link to real/agenda.agd
    std::vector<Tabla> validas;   // what the next start may offer, taken with Yes
};

const Escena Escenas[] = {
    {"the first change", std::nullopt, Seis, false, false, {Cinco, Seis}},
    {"a later change", Seis, CincoOtros, false, false, {Seis, CincoOtros}},
    {"a save", Seis, Seis, true, false, {Seis}},
    {"a save through a link", Seis, Seis, true, true, {Seis}},
};

class Caidas : public PruebaAlmacen {
protected:
    // The data file as the program reaches it: the link's target, or itself.
    std::string Real(const Escena& e) const { return e.enlace ? dir + "/real/agenda.agd" : Datos(); }

    // The disk as the run found it: the data file of five records, and the
    // copy of the changes made before the step, if any.
    void Preparar(const Escena& e)
    {
        for (const auto& entrada : fs::directory_iterator(dir))
            fs::remove_all(entrada.path());
        if (e.enlace) {
            fs::create_directory(dir + "/real");
            fs::create_symlink("real/agenda.agd", Datos());
        }
        EscribirBytes(Real(e), Imagen(Cinco));
        if (e.copia) {
            Bytes copia(38 + 72 * e.copia->size(), 0);
            std::memcpy(copia.data(), "Festin", 6);
            std::memcpy(copia.data() + 33, ".AGD", 4);
            std::memcpy(copia.data() + 38, Imagen(*e.copia).data(), 72 * e.copia->size());
            EscribirBytes(Copia(), copia);
        }
        CargarTabla(e.tabla);
        Modificado = 1;
    }

    // The step of the run: the copy written after the change, or the save.
    // The steps it took.
    std::string Correr(const Escena& e, bool caera)
    {
        Caja aviso;
        if (caera && !e.guardar)
            ResponderCaja(&aviso, MBID_OK);   // the copy could not be written
        if (e.guardar)
            GuardarDefinitivo();
        else
            GuardarTemp();
        std::string pasos = Pasos();
        RestaurarLlamadas();
        EXPECT_EQ(caera && !e.guardar, aviso.vista);
        return pasos;
    }

    // The next run's start in the same directory: the default data file,
    // then the copy check with that answer. The table it leaves.
    Tabla Arrancar(ULONG respuesta)
    {
        std::memset(Ficha, 0, sizeof Ficha);
        Regs = FichaActual = -1;
        Modificado = 0;
        ApuntarCampos(dir);
        EntrarDirectorioTemporal();
        AbrirArchivo();
        Caja pregunta;
        bool hayCopia = Existe(Copia());
        if (hayCopia)
            ResponderCaja(&pregunta, respuesta);
        RevisarTmp();
        EXPECT_EQ(0, PmAutoPasosPendientes());
        if (hayCopia) {
            EXPECT_EQ(0u, pregunta.texto.find("La última ejecución")) << pregunta.texto;
        }
        Tabla t(Regs + 1);
        if (Regs >= 0)
            std::memcpy(t.data(), Ficha, 72 * t.size());
        return t;
    }
};

bool Iguales(const Tabla& a, const Tabla& b)
{
    return Imagen(a) == Imagen(b);
}

std::string Describir(const Tabla& t)
{
    std::string r = std::to_string(t.size()) + " records:";
    for (const tFicha& f : t)
        r += std::string(" ") + f.Nom;
    return r;
}

}   // namespace

TEST_F(Caidas, CadaPasoDejaLaTablaEnteraDeAntesODespues)
{
    for (const Escena& e : Escenas) {
        // A run without a crash, to count its steps.
        Preparar(e);
        CaerEnPaso(0, false);
        const std::string pasos = Correr(e, false);
        for (char tipo : {'a', 'e', 's', 'r'})
            EXPECT_NE(std::string::npos, pasos.find(tipo)) << e.nombre << ": " << pasos;

        for (std::size_t paso = 1; paso <= pasos.size() + 1; paso++)
            for (bool aMedias : {false, true}) {
                if (aMedias && (paso > pasos.size() || pasos[paso - 1] != 'e'))
                    continue;
                std::string donde = std::string(e.nombre) + ", step " + std::to_string(paso) + " of " + pasos
                                    + (aMedias ? ", half written" : "");
                bool caera = paso <= pasos.size();
                Preparar(e);
                CaerEnPaso(static_cast<int>(paso), aMedias);
                Correr(e, caera);

                // Taken with No, the data file alone: whole, before or after.
                Bytes copia = LeerBytes(Copia());
                Tabla cargada = Arrancar(MBID_NO);
                EXPECT_TRUE(Iguales(cargada, Cinco) || (e.guardar && Iguales(cargada, e.tabla)))
                    << donde << ": " << Describir(cargada);
                if (!copia.empty())
                    EscribirBytes(Copia(), copia);

                // Taken with Yes, and saved as the user would.
                Tabla ofrecida = Arrancar(MBID_YES);
                bool valida = false;
                for (const Tabla& t : e.validas)
                    valida = valida || Iguales(ofrecida, t);
                EXPECT_TRUE(valida) << donde << ": " << Describir(ofrecida);
                EXPECT_TRUE(GuardarDefinitivo()) << donde;
                Tabla guardada = Arrancar(MBID_NO);
                EXPECT_TRUE(Iguales(guardada, ofrecida)) << donde << ": " << Describir(guardada);
                EXPECT_GE(guardada.size(), Cinco.size()) << donde;
                if (e.enlace) {
                    EXPECT_TRUE(fs::is_symlink(Datos())) << donde;
                }
            }
    }
}

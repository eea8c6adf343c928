// SPDX-License-Identifier: GPL-3.0-or-later
// A sync of the record table (Ficha, Regs) with an address book, in passes:
// each lists the cards, reads those the state does not know, plans, makes
// the writes and changes the table. A card changed on the server between
// the reading and the write (412) is read again and planned anew by the
// next pass, three passes at most. Saving the table and the state is the
// caller's, once the passes are over.
#pragma once

#include "contactos/sincronizar_plan.h"
#include "contactos/sincronizar_sesion.h"

#include <functional>
#include <string>
#include <vector>

struct tEscrituraHecha {
    tEscrituraLibreta escritura;
    tFallo fallo = FALLO_NINGUNO;   // FALLO_NINGUNO: done
    std::string detalle;
    bool rechazada = false;   // a removal the user did not allow: not sent
    int pasada = 0;           // from 0
};

struct tSincronizacion {
    tFallo fallo = FALLO_NINGUNO;   // a listing or a reading that failed, which ended the passes
    std::string detalle;
    std::vector<tPlanSinc> pasadas;            // the plan of each pass
    std::vector<tEscrituraHecha> escrituras;   // of every pass, in order
    std::vector<tCambioArchivo> cambios;       // made to the table, every pass
    tEstadoSinc estado;                        // the state after what was done
    bool estadoCambiado = false;               // it differs from the one given
};

// Asks whether the removals of cards another program made may go ahead.
using tConfirmar = std::function<bool(const std::vector<const tEscrituraLibreta*>&)>;

// The sync with the address book at coleccion from the state of the last one.
// With prueba one pass is planned and nothing is written.
tSincronizacion SincronizarLibreta(const std::string& coleccion, const tEstadoSinc& estado, const tOpcionesSinc& op,
                                   bool prueba, const tConfirmar& confirmar);

// Makes the changes of a plan to the table that plan was made on: records
// changed in place and removed, then the new ones added; each placed by
// birthday as the edit dialog places a record.
void AplicarCambiosTabla(const std::vector<tCambioArchivo>& cambios);

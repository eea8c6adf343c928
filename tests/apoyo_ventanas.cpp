// SPDX-License-Identifier: GPL-3.0-or-later
// Shared fixtures of the window tests; see apoyo_ventanas.h.
#include "tests/apoyo_ventanas.h"

#include "comun/avisos.h"
#include "comun/globales.h"
#include "platform/auto/pmauto.h"
#include "platform/os/os.h"
#include "shell/ventana.h"

void ResponderCaja(Caja* caja, ULONG mbid)
{
    PmAutoCuandoAbra([caja, mbid](HWND hwnd) {
        caja->vista = true;
        caja->texto = PmAutoCajaTexto(hwnd);
        caja->titulo = PmAutoTitulo(hwnd);
        caja->estilo = PmAutoCajaEstilo(hwnd);
        PmAutoResponderCaja(hwnd, mbid);
    });
}

void LevantarVentanas(int dia, int mes, int anio, long cx, long cy, int tiempoMaximoMs)
{
    OsFijarHoy(dia, mes, anio);
    OsHoy(&Fecha);
    PmAutoFijarPantalla(cx, cy);
    LeerTamanoPantalla();
    PmAutoIniciar(tiempoMaximoMs);
    InicializarVentana();
}

void BajarVentanas()
{
    FinalizarVentana();
    EXPECT_EQ(PmAutoPasosPendientes(), 0);
    EXPECT_TRUE(PmAutoInesperadas().empty()) << "first: " << PmAutoInesperadas().front();
    EXPECT_TRUE(PmAutoVentanasAbiertas().empty());
    PmReiniciarEstado();   // the next case of a whole run starts as a run does
}

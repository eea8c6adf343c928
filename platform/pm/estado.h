// SPDX-License-Identifier: GPL-3.0-or-later
// The core's own state, all of it in one place, as comun/globales.h keeps the
// program's: each concern's part is its file's (the window table tabla.cpp,
// the queue mensajes.cpp, the screen and the resources aplicacion.cpp, the
// driver table carga.cpp), and PmReiniciarEstado puts the whole back as a
// run starts. The observers' rows are the automation's (observador.cpp).
#pragma once

#include "platform/pm/controlador.h"

#include <chrono>
#include <deque>
#include <map>
#include <string>
#include <vector>

struct PmEstado {
    // The window table: entries by handle (ordered: creation order) and by
    // place (handle - primero; null once destroyed), the handle of the first
    // place, the registered classes, the stacking keys given so far.
    struct {
        std::map<HWND, Ventana*> ventanas;
        std::vector<Ventana*> porHandle;
        HWND primero = 0x100;   // below it: HWND_DESKTOP, HWND_TOP...
        std::map<std::string, PFNWP> clases;
        double arriba = 0, abajo = 0;
    } tabla;
    // The message queue and the time its messages are stamped from.
    struct {
        std::deque<QMSG> mensajes;
        std::chrono::steady_clock::time_point inicio = std::chrono::steady_clock::now();
    } cola;
    // A screen size fixed instead of the real one (0: the real one).
    LONG pantallaX = 0, pantallaY = 0;
    // The program's resources and the others given a handle (index + 1).
    const RECURSOS_RC* programa = nullptr;
    std::vector<const RECURSOS_RC*> modulos;
    // The driver table in use, and whether one was put in use (linked,
    // loaded or given).
    PmControlador controlador = PmControladorNulo;
    bool controladorElegido = false;
};

PmEstado& PmElEstado();
// PmReiniciarEstado (pm.h): every window destroyed, the queue emptied, the
// classes, a fixed screen and the extra resources forgotten, and the toolkit
// half's own state put back (its reiniciar row). Handles stay unused from
// before (a stale one never names a new window), and so does the driver
// table: a loaded toolkit cannot be unloaded.

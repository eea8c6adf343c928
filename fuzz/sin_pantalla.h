// SPDX-License-Identifier: GPL-3.0-or-later
// The fuzz targets' windows, with no screen and no toolkit: the window
// layer's do-nothing driver (a 1024 x 768 screen), over which waiting for input runs the next
// queued step on the innermost modal window, and a message box takes its
// answer from the next queued one. A modal window or box that nothing was
// queued for is recorded and cancelled, as a user who did not want it would.
// The tests' automation does the same through Qt's widgets; here it is done
// on the window table, at once.
#pragma once

#include "platform/pm/pm.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// Installs the driver (once, before any window) and empties the queues and
// the record.
void IniciarSinPantalla();

// A step for when a modal loop waits: it gets the innermost modal window.
void CuandoEspere(std::function<void(HWND)> paso);
// The answer to the next message box, from its text and style.
void CuandoCaja(std::function<ULONG(const std::string& texto, ULONG estilo)> respuesta);
// Steps and answers not used yet.
std::size_t PasosPendientes();
// What nothing was queued for, in order: a box's text, a dialog's title.
const std::vector<std::string>& Inesperadas();

// A click on a dialog's push button: its command posted to the dialog.
void Presionar(HWND dlg, USHORT id);
// The texts of an entry field and the value of a spin button, as a user
// leaves them: the entry keeps at most its limit, the spin stays within its
// limits.
void Escribir(HWND dlg, USHORT id, const std::string& cp850);
void FijarSpin(HWND dlg, USHORT id, LONG valor);

// The top-level windows that exist.
std::vector<HWND> VentanasAbiertas();

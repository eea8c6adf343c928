// SPDX-License-Identifier: GPL-3.0-or-later
// The data file every order works on: the program's default one
// ("Festin.AGD" in the program's directory) or the one --datos names, loaded
// by the record store as the program does, and kept apart from the file the
// order reads or writes and from the program's temporary copy.
#pragma once

#include "contactos/archivos.h"
#include "contactos/orden_argumentos.h"

#include <string>

// Fixes the data file: Festin.AGD in the program's directory, or --datos
// (datosAbsoluto, its absolute drive form). False, after saying why, when its
// name cannot be used, or the program's directory when it is the file's.
bool FijarArchivoDatos(const tOrden& o, const char* datosAbsoluto);

// Loads the data file; false, after saying why, when it cannot be used. A
// missing file is an empty table when `nuevoVale`, as the program takes it.
bool CargarDatos(bool nuevoVale, bool* nuevo, bool* demasiadas);

// Takes the data file's lock for an order that changes it, as the program's
// main window does; false, after saying why, when another editor holds it
// or it cannot be had for another reason, which is as good as held.
bool TomarBloqueoDatos();

// Whether an order that saves the data file loaded may do so without losing
// what it could not load: records beyond the table's 452 slots, or the bytes
// of one cut short. False, after saying why and that `nada` ("no se importa
// nada"), when it may not.
bool DatosParaEscribir(bool demasiadas, const char* nada);

// The file read or written besides the data file must be another file, and
// so must the data file an import writes and the temporary copy; "" when they
// are, else what is wrong.
std::string ProblemaDeArchivos(const tOrden& o, const tRutaArchivo& r);

// Why an import does not write while the program has unsaved changes, naming
// the data directory that holds the copy.
std::string MensajeCopia();

// Saves the table an order changed, unless the program began editing the
// file meanwhile (its temporary copy appeared), and says so; `siFalla` ends
// the message when the save fails ("No se cambió nada."). The exit status.
int GuardarDatosCambiados(const std::string& datos, const char* siFalla);

// What an order that changes the data file checks first: the data file's
// name, that r (the file read, or none) is another file, that the program
// has no unsaved changes, and, unless it is a trial, the data file's lock,
// then held to the end. SALIDA_BIEN when it may go on, else the exit status,
// after saying why.
int PrepararCambioDeDatos(const tOrden& o, const char* datosAbsoluto, const tRutaArchivo& r);

// Export and publish go on while the program has unsaved changes, saying so
// with the verb: "se <verbo> el archivo tal como está guardado".
void AvisarCopia(const char* verbo);

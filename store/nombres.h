// SPDX-License-Identifier: GPL-3.0-or-later
// Where the data file and the temporary copy live: drive, directory, name and
// extension fields, filled from a fully qualified name or from the /F:
// switch; entering a directory before a file is touched; the frame title.
#pragma once

#include "comun/globales.h"

// Splits a fully qualified name ("C:\DATOS\AGENDA.AGD"). False, with no field
// changed, when a part does not fit its field or it holds a control character.
bool DeterminarDrvPath(const char* archivo);
// Fills the fields from a whole /F: switch. False, with no field changed, when
// a part does not fit its field or it holds a control character.
bool NombreArchivo(const char* Param);
// The box that refuses a name or directory that does not fit its field, or
// that has no code page 850 form.
void AvisarNombreInvalido();

// The program's directory for its data (its own, or the user's XDG data
// directory when it may not write there) becomes the temporary directory,
// the current one and the data directory, with the default data file
// "Festin.AGD". False when it cannot be had or does not fit the fields.
bool TomarDirectorioPrograma();

// The four location fields of the data file, kept while another name is tried.
struct tUbicacion {
    char Drive[3], Path[80], NombArch[33], Extension[5];
};
void GuardarUbicacion(tUbicacion* u);
void RestaurarUbicacion(const tUbicacion* u);

// Archivo = NombArch followed by Extension; false when that is empty or does
// not fit tam bytes.
bool NombreArchivoDatos(char* Archivo, std::size_t tam);

// Selects the drive and makes the directory current. False when either
// cannot be done; the current drive and directory are then as they were.
bool EntrarDirectorio(const char* unidad, const char* dir);
bool EntrarDirectorioDatos();      // Drive and Path
bool EntrarDirectorioTemporal();   // DriveTemporal and PathTemporal

// "Zevizovozi - " or "Zevizovozi - *" and the file name, on the main frame;
// " (solo consulta)" after it while another editor holds the file.
void EscribirTitulo();

// The record type, the record table with its bookkeeping, and the data file:
// raw 72-byte records in table order, no header.
#pragma once

#include <cstdint>

#pragma pack(push, 1)
struct tFicha {
    char Nom[33];        // given names, NUL-terminated inside the field
    char Ape[33];        // surnames, the same
    signed char FDia;    // day of birth
    signed char FMes;    // month of birth
    int32_t FAnio;       // year of birth, little-endian on disk
};
#pragma pack(pop)
static_assert(sizeof(tFicha) == 72, "a record is 72 bytes on disk and in memory");

#define MAXFICHAS 452          // slots of the table
#define MAXFICHAS_NUEVAS 450   // records the main window creates at most

// ----------------------------------------------------------------- globals
extern tFicha Ficha[MAXFICHAS];
extern int Regs;          // index of the last record, -1 when empty
extern int FichaActual;   // the record shown in the main window
extern int FichaAnt;      // a saved FichaActual
extern char Modificado;   // 1 while changes are unsaved

// Bytes of the records 0..Regs, as the data file and the temporary copy hold them.
unsigned long BytesFichas();
// Loads the data file named by Drive, Path, NombArch and Extension. At most
// MAXFICHAS records are taken; the user is told when the file holds more.
void AbrirArchivo();
// The box that tells the user a file held more records than the table takes.
void AvisarDemasiadasFichas(unsigned long dueno);
// Writes the table to the data file, then deletes the temporary copy. False
// (and the old file and the copy left as they were) when it could not be written.
bool GuardarDefinitivo();
// The box that tells the user the data file could not be written and the
// changes are still unsaved.
void AvisarGuardadoFallido();

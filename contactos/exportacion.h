// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the record table for other programs: an iCalendar file with one
// yearly all-day event per person, or vCard 4.0 cards with N, FN and BDAY.
#pragma once

#include "comun/globales.h"

#include <string>
#include <vector>

struct tExportacion {
    std::string texto;           // the whole file
    int escritas = 0;            // records written
    std::vector<int> omitidas;   // indexes of records whose date no calendar holds
};

// True when the record's date is a day of the calendar (years 1 to 9999).
bool FechaDeCalendario(const tFicha& f);
// A name field as UTF-8, without the control characters a file may hold.
std::string NombreExportable(const char* campo);

// The record's names as one UTF-8 text.
std::string NombreCompleto(const tFicha& f);

// The product that writes both files, as PRODID names it.
extern const char IdProducto[];
// The UID of each record 0..Regs whose date is a day of the calendar, "" for
// the others: the same from one export to the next, and the same in both
// files; a record equal in names and date to one before it gets "-2", "-3"...
std::vector<std::string> UidsDeLaTabla();
// The UID of a record that is the vez-th (from 1) of its names and date.
std::string UidDeFicha(const tFicha& f, int vez);

// A text escaped for a vCard value: "\", "," and ";" behind a "\".
std::string EscaparVcard(const std::string& s);
// One content line into *t, folded at 75 bytes without cutting a UTF-8
// character, continuations opened by a blank, ended by CRLF.
void AgregarLineaVcard(std::string* t, const std::string& linea);
// The vCard 4.0 card of one record whose date is a day of the calendar, with that UID.
std::string TarjetaDeFicha(const tFicha& f, const std::string& uid);

// Records 0..Regs of Ficha, in table order.
tExportacion ExportarCalendario();
tExportacion ExportarTarjetas();

// The events of ExportarCalendario one by one, each as an iCalendar object of
// its own (a VCALENDAR with that VEVENT), as CalDAV stores them.
struct tEventoCumple {
    std::string uid;
    std::string texto;
};
std::vector<tEventoCumple> EventosCumple(std::vector<int>* omitidas);
// Whether a UID is of an event this program wrote.
bool UidPropio(const std::string& uid);

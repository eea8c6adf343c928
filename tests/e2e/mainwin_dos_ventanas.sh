#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Two main windows on one data file, as two real processes: the first adds a
# record and so holds its changes in the temporary copy; a second start on the
# same file is told so and, at the user's choice, shows the file read-only
# (where a change is refused) or does not open at all, and touches neither the
# copy nor the file; a report from the command line still works meanwhile.
# The first window's save keeps its record; once it is killed, its lock is
# gone with it and the next start edits the file.
source "$(dirname "$0")/lib/comun.bash"
preparar "${1:-}"

nueva_ficha
primera=$PRINCIPAL
alta_sin_guardar "$EDICION" Luis Soto
copia=$(od -An -tx1 "$DIR/Festin.TMP" | tr -d ' \n')
[ -e "$DIR/.Festin.AGD.bloqueo" ] || falla "the editing window has no lock file beside its data file"
pid_primera=$PROG_PID
PROG_PID=""

# The second window: read-only.
arrancar "$HOY_E2E"
aviso=$(esperar_ventana 'ATENCION') || falla "a second main window on the same file was not told anything"
comprobar_texto "the second window's box" "¡ATENCION!" "El archivo Festin.AGD ya está abierto en otra ventana de Festin, que puede estar modificándolo: si lo modificara también aquí, una ventana borraría al guardar lo que guardó la otra.

¿Desea abrirlo solo para consulta?

(Sí: lo muestra sin permitir cambios. No: no lo abre.)"
tecla "$aviso" Return
segunda=$(esperar_ventana '^Zevizovozi - Festin\.AGD \(solo consulta\)$') || falla "Yes did not open the file read-only"
tecla "$segunda" Insert
aviso=$(esperar_ventana 'ATENCION') || falla "a new record in the read-only window was not refused"
comprobar_texto "the read-only refusal" "¡ATENCION!" "El archivo Festin.AGD está abierto solo para consulta, porque otra ventana de Festin lo está editando.
Para modificarlo, ciérrelo en la otra ventana y vuelva a abrirlo en esta."
tecla "$aviso" Return
tecla "$segunda" F3
esperar_fin_bien "F3 in the read-only window"

# The third: not at all.
arrancar "$HOY_E2E"
aviso=$(esperar_ventana 'ATENCION') || falla "a third main window on the same file was not told anything"
tecla "$aviso" Tab Return
esperar_fin_bien "No in the box of the third window"
[ "$(od -An -tx1 "$DIR/Festin.TMP" 2>/dev/null | tr -d ' \n')" = "$copia" ] \
  || falla "the other windows changed or deleted the first window's temporary copy"
[ -e "$DIR/Festin.AGD" ] && falla "the other windows wrote the data file"

# A report from the command line only reads: it works as before.
arrancar "$HOY_E2E" /V:S /D
informe=$(esperar_ventana '^Zevizovozi del Día') || falla "/V:S /D did not show its report while a main window was open"
tecla "$informe" Return
esperar_fin_bien "the day report while a main window was open"

PROG_PID=$pid_primera
tecla "$primera" alt+g
esperar_ventana '^Zevizovozi - Festin\.AGD$' >/dev/null || falla "the first window's title keeps the unsaved mark after Alt+G"
esperar_largo "$DIR/Festin.AGD" 72
comprobar_ficha "$DIR/Festin.AGD" 0 "Luis" "Soto" 1 1 1990
[ -e "$DIR/Festin.TMP" ] && falla "the temporary copy is still there after saving"
matar

arrancar "$HOY_E2E"
principal=$(esperar_ventana '^Zevizovozi - Festin\.AGD$') || falla "the lock of a killed window still stood in the way"
tecla "$principal" F3
esperar_fin_bien "F3 after the first window was killed"
[ -e "$DIR/.Festin.AGD.bloqueo" ] && falla "a window that ended properly left its lock file"
echo "mainwin_dos_ventanas: OK"

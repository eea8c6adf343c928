#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A record added, then the process killed: a start that only shows a report
# leaves the temporary copy alone; the next start that opens the main window
# offers it back, Enter takes it (Yes is the box's default), the title
# shows the unsaved mark, and the copy stays: killed again right then, the
# start after offers the same records once more. Alt+G writes the recovered
# record and deletes the copy.
source "$(dirname "$0")/lib/comun.bash"
preparar "${1:-}"

nueva_ficha
principal=$PRINCIPAL
alta_sin_guardar "$EDICION" Luis Soto
matar
[ -e "$DIR/Festin.AGD" ] && falla "the data file was written without saving"
copia=$(od -An -tx1 "$DIR/Festin.TMP" | tr -d ' \n')

arrancar "$HOY_E2E" /D
esperar_fin_bien "/D with nobody's birthday today"
[ "$(od -An -tx1 "$DIR/Festin.TMP" 2>/dev/null | tr -d ' \n')" = "$copia" ] \
  || falla "a start that only showed a report changed or deleted the temporary copy"

arrancar "$HOY_E2E"
aviso=$(esperar_ventana 'ATENCION') || falla "the left-over temporary copy was not offered back"
tecla "$aviso" Return
principal=$(esperar_ventana '^Zevizovozi - \*Festin\.AGD$') || falla "the recovered table has no unsaved mark in the title"
[ "$(od -An -tx1 "$DIR/Festin.TMP" 2>/dev/null | tr -d ' \n')" = "$copia" ] \
  || falla "the temporary copy did not stay as it was after Yes"
matar

arrancar "$HOY_E2E"
aviso=$(esperar_ventana 'ATENCION') || falla "a kill right after Yes lost the recovered records: no prompt at the next start"
tecla "$aviso" Return
principal=$(esperar_ventana '^Zevizovozi - \*Festin\.AGD$') || falla "the records recovered twice have no unsaved mark"
tecla "$principal" alt+g
esperar_ventana '^Zevizovozi - Festin\.AGD$' >/dev/null || falla "the title keeps the unsaved mark after Alt+G"
esperar_largo "$DIR/Festin.AGD" 72
comprobar_ficha "$DIR/Festin.AGD" 0 "Luis" "Soto" 1 1 1990
[ -e "$DIR/Festin.TMP" ] && falla "the temporary copy is still there after saving the recovered records"
tecla "$principal" F3
esperar_fin_bien "F3 after the recovery"
echo "mainwin_recuperacion: OK"

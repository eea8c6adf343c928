#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A record typed in with the keyboard alone (Insert, the fields, Tab to the
# date, Enter), saved with Alt+G, the program left with F3; the next start
# finds it, and the data file holds exactly its 72 bytes.
source "$(dirname "$0")/lib/comun.bash"
preparar "${1:-}"

nueva_ficha
alta_guardada "$PRINCIPAL" "$EDICION" "$DIR" "Ana Maria" "Perez Gil" 5 3 1980

arrancar "$HOY_E2E"
principal=$(esperar_ventana '^Zevizovozi - Festin\.AGD$') || falla "the main window did not appear on the second start"
sleep 1
titulos | grep -q 'ATENCION' && falla "a clean run was taken for an interrupted one"
tecla "$principal" F3
esperar_fin_bien "F3 on the second start"
comprobar_ficha "$DIR/Festin.AGD" 0 "Ana Maria" "Perez Gil" 5 3 1980
echo "mainwin_alta_teclado: OK"

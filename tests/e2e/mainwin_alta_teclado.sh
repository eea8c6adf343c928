#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A record typed in with the keyboard alone (Insert, the fields, Tab to the
# date, Enter), saved with Alt+G, the program left with F3; the next start
# finds it, and the data file holds exactly its 72 bytes. Names typed in other
# scripts are stored readable.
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

# Names typed in other scripts are stored in their readable code page 850 form.
rm "$DIR/Festin.AGD"
nueva_ficha
escribir "Łukasz Γιώργος"
tecla "$EDICION" Tab
escribir "Шостакович"
for campo in 5 3 1980; do
  tecla "$EDICION" Tab
  escribir "$campo"
done
tecla "$EDICION" Return
esperar_ventana '^Zevizovozi - \*Festin\.AGD$' >/dev/null || falla "the record in other scripts was not accepted"
tecla "$PRINCIPAL" alt+g
esperar_largo "$DIR/Festin.AGD" 72
tecla "$PRINCIPAL" F3
esperar_fin_bien "F3 after the record in other scripts"
comprobar_ficha "$DIR/Festin.AGD" 0 "Lukasz Giorgos" "Sostakovic" 5 3 1980
echo "mainwin_alta_teclado: OK"

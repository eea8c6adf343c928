#!/bin/bash
# A record typed in with the keyboard alone (Insert, the fields, Tab to the
# date, Enter), saved with Alt+G, the program left with F3; the next start
# finds it, and the data file holds exactly its 72 bytes.
set -u
source "$(dirname "$0")/mainwin_comun.bash"
iniciar_entorno "${1:-}"

lanzar_festin
principal=$(esperar_ventana '^Zevizovozi - Festin\.AGD$')
teclas "$principal" Insert
edicion=$(esperar_ventana '^Edici')
escribir "Ana Maria"
teclas "$edicion" Tab
escribir "Perez Gil"
teclas "$edicion" Tab
escribir "5"
teclas "$edicion" Tab
escribir "3"
teclas "$edicion" Tab
escribir "1980"
teclas "$edicion" Return
esperar_ventana '^Zevizovozi - \*Festin\.AGD$' >/dev/null
esperar_largo "$DIR_E2E/Festin.TMP" 110

teclas "$principal" alt+g
esperar_ventana '^Zevizovozi - Festin\.AGD$' >/dev/null
esperar_largo "$DIR_E2E/Festin.AGD" 72
[ -e "$DIR_E2E/Festin.TMP" ] && falla "the temporary copy is still there after saving"
comprobar_ficha "$DIR_E2E/Festin.AGD" 0 "Ana Maria" "Perez Gil" 5 3 1980

teclas "$principal" F3
esperar_fin_festin

lanzar_festin
principal=$(esperar_ventana '^Zevizovozi - Festin\.AGD$')
sleep 1
titulos | grep -q 'ATENCION' && falla "a clean run was taken for an interrupted one"
teclas "$principal" F3
esperar_fin_festin
comprobar_ficha "$DIR_E2E/Festin.AGD" 0 "Ana Maria" "Perez Gil" 5 3 1980
echo "mainwin_alta_teclado: OK"

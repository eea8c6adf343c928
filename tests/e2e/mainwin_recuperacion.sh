#!/bin/bash
# A record added, then the process killed: the next start offers the
# temporary copy back, Enter takes it (Yes is the box's default), the title
# shows the unsaved mark, and Alt+G writes the recovered record.
set -u
source "$(dirname "$0")/mainwin_comun.bash"
iniciar_entorno "${1:-}"

lanzar_festin
principal=$(esperar_ventana '^Zevizovozi - Festin\.AGD$')
teclas "$principal" Insert
edicion=$(esperar_ventana '^Edici')
escribir "Luis"
teclas "$edicion" Tab
escribir "Soto"
teclas "$edicion" Return
esperar_ventana '^Zevizovozi - \*Festin\.AGD$' >/dev/null
esperar_largo "$DIR_E2E/Festin.TMP" 110
{ kill -9 "$PID_FESTIN"; wait "$PID_FESTIN"; } 2>/dev/null
PID_FESTIN=
[ -e "$DIR_E2E/Festin.AGD" ] && falla "the data file was written without saving"

lanzar_festin
aviso=$(esperar_ventana 'ATENCION')
teclas "$aviso" Return
principal=$(esperar_ventana '^Zevizovozi - \*Festin\.AGD$')
[ -e "$DIR_E2E/Festin.TMP" ] && falla "the temporary copy is still there after the recovery"
teclas "$principal" alt+g
esperar_ventana '^Zevizovozi - Festin\.AGD$' >/dev/null
esperar_largo "$DIR_E2E/Festin.AGD" 72
comprobar_ficha "$DIR_E2E/Festin.AGD" 0 "Luis" "Soto" 1 1 1990
teclas "$principal" F3
esperar_fin_festin
echo "mainwin_recuperacion: OK"

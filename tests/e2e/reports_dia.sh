#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The day report as a user opens it from the command line: "/V:S /D" on a day
# with birthdays and on a day without, with today's date set by faketime, on
# a data file written here. Checks the window's title and, through the
# accessibility bus, its lines; Enter closes it and the program must end with
# status 0.
source "$(dirname "$0")/lib/comun.bash"
preparar "${1:-}"

escribir_fichas "$DIR/Festin.AGD" \
  "Ana|Sur|5|3|1960" \
  "Luis|Norte|5|3|1995" \
  "Sol|Este|5|3|1996" \
  "Eva|Oeste|8|3|1970"

# caso_reporte <what> <date> <expected title> <expected lines> <switches...>
caso_reporte() {
  local caso=$1 fecha=$2 titulo=$3 lineas=$4
  shift 4
  arrancar "$fecha" "$@"
  local id
  id=$(esperar_ventana "^Zevizovozi del Día") || falla "$caso: no window titled \"Zevizovozi del Día ...\" appeared"
  comprobar_titulo "$caso" "$id" "$titulo"
  comprobar_lista "$caso" "$titulo" "$lineas"
  tecla "$id" Return
  esperar_fin_bien "$caso"
}

caso_reporte "day with birthdays" "1996-03-05 12:00:00" "Zevizovozi del Día 05/03/1996" \
"Sol Este nació hoy
Luis Norte festin 1 año
Ana Sur festin 36 años" /V:S /D

caso_reporte "day without birthdays" "1996-03-06 12:00:00" "Zevizovozi del Día 06/03/1996" "" /V:S /D

# Without /V:S an empty day shows nothing and the program ends by itself.
arrancar "1996-03-06 12:00:00" /D
esperar_fin_bien "/D on a day without birthdays"
echo "reports_dia: OK"

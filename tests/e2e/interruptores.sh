#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The command-line switches as a user types them, today being Saturday
# 19/07/2031, on data files written here: /M, /D /S one after the other,
# /F: with another file of the program's directory, and the two refusals
# (/P:0, a /F: name too long for the name field). Titles are read from the
# windows, list lines and box texts through the accessibility bus; every run
# must end with status 0.
source "$(dirname "$0")/lib/comun.bash"
preparar "${1:-}"

HOY="2031-07-19 12:00:00"

# Table order: month, day, year of birth. Futuro Lejano, born after the
# reference year, gives no line anywhere.
escribir_fichas "$DIR/Festin.AGD" \
  "Año|Nuevo|1|1|1950" \
  "Ana|Sur|10|7|1990" \
  "Futuro|Lejano|13|7|2040" \
  "Luis|Norte|14|7|1980" \
  "José|Peña|19|7|1961" \
  "Sol|Este|19|7|2031" \
  "Paz|Centro|20|7|1970" \
  "Eva|Oeste|25|7|2000" \
  "Río|Alto|12|8|1975"
escribir_fichas "$DIR/otro.agd" \
  "Otra|Persona|19|7|1999" \
  "Más|Gente|19|7|2020"

# informe <what> <title regexp> <expected title> <expected lines> <key>:
# the report window shown now, its title and lines; the key closes it.
informe() {
  local caso=$1 patron=$2 titulo=$3 lineas=$4 tecla_cierre=$5 id
  id=$(esperar_ventana "$patron") || falla "$caso: no window titled like '$patron' appeared"
  comprobar_titulo "$caso" "$id" "$titulo"
  comprobar_lista "$caso" "$titulo" "$lineas"
  tecla "$id" "$tecla_cierre"
}

# rechazo <what> <expected box text>: the "¡ATENCION!" box shown now, with
# that text; Enter closes it and the program must end with status 0.
rechazo() {
  local caso=$1 texto=$2 id
  id=$(esperar_ventana '^¡ATENCION!$') || falla "$caso: no \"¡ATENCION!\" box appeared"
  comprobar_texto "$caso" "¡ATENCION!" "$texto"
  tecla "$id" Return
  esperar_fin_bien "$caso" 10
}

# ------------------------------------------------------------------- /M
arrancar "$HOY" /M
informe "/M" '^Zevizovozi del Mes' "Zevizovozi del Mes de Julio de 2031" \
"Ana Sur cumplió 41 años el día 10
Luis Norte cumplió 51 años el día 14
José Peña festin 70 años hoy
Sol Este nació hoy
Paz Centro festin 61 años el día 20
Eva Oeste festin 31 años el día 25" Escape
esperar_fin_bien "/M closed with Esc" 10

# ---------------------------------------------------------------- /D /S
arrancar "$HOY" /D /S
informe "/D of /D /S" '^Zevizovozi del Día' "Zevizovozi del Día 19/07/2031" \
"Sol Este nació hoy
José Peña festin 70 años" Return
# The week of a Saturday runs from the Sunday before to that very day.
informe "/S of /D /S" '^Zevizovozi de la Semana' "Zevizovozi de la Semana del 13/07/2031 al 19/07/2031" \
"Luis Norte cumplió 51 años el Lunes 14/07/2031
José Peña festin 70 años hoy
Sol Este nació hoy" Return
esperar_fin_bien "/D /S" 10

# The week report waits for the day report to be closed.
arrancar "$HOY" /D /S
dia=$(esperar_ventana '^Zevizovozi del Día') || falla "/D /S: the day report did not appear a second time"
sleep 0.5
titulos | grep -q 'Semana' && falla "/D /S: the week report is shown while the day report is still open"
tecla "$dia" Return
semana=$(esperar_ventana '^Zevizovozi de la Semana') || falla "/D /S: no week report after the day report"
tecla "$semana" Return
esperar_fin_bien "/D /S, second run" 10

# ---------------------------------------------------------- /F:otro.agd /D
arrancar "$HOY" /F:otro.agd /D
informe "/F:otro.agd /D" '^Zevizovozi del Día' "Zevizovozi del Día 19/07/2031" \
"Más Gente festin 11 años
Otra Persona festin 32 años" Return
esperar_fin_bien "/F:otro.agd /D" 10

# ------------------------------------------------------------------ /P:0
arrancar "$HOY" /P:0
rechazo "/P:0" "La cantidad de días no es válida.
Solo se aceptan valores entre 1 y 180."

# ------------------------------------------------- /F: with a 40-character name
largo=$(printf 'L%.0s' $(seq 36)).AGD
[ "${#largo}" = 40 ] || falla "the long name has ${#largo} characters, not 40"
cp "$DIR/otro.agd" "$DIR/$largo"
arrancar "$HOY" "/F:$largo"
rechazo "/F: with a 40-character name" \
"El nombre del archivo o el de su directorio es demasiado largo o contiene caracteres que no se pueden usar."

echo "interruptores: OK"

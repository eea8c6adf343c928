#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# --texto with no display at all: every report's title and lines on standard
# output in UTF-8, a blank line between reports, the same lines the report
# window shows (read back from the window through AT-SPI); an empty report
# prints nothing, or its title after /V:S; a data file not made yet is an
# empty table; one that cannot be read and a mistaken switch are told on
# standard error with status 1; no window is ever asked for.
source "$(dirname "$0")/lib/comun.bash"
preparar "${1:-}"

escribir_fichas "$DIR/Festin.AGD" "Eva|Oeste|2|1|1970" "Ana|Sur|15|6|1960" "Luis|Norte|15|6|1990" \
  "Sol|Este|15|6|2024" "Paz|Centro|18|6|1980" "José|Ñandú|30|6|1999"

# texto <what> <expected status> <switches...>: the program with no display,
# today being $HOY_E2E; its output in $DIR/out and $DIR/err.
texto() {
  local caso=$1 esperado=$2 estado
  shift 2
  (cd "$DIR" && exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LD_PRELOAD="$FAKETIME_LIB" \
    FAKETIME="@$HOY_E2E" FAKETIME_DONT_FAKE_MONOTONIC=1 ./Festin --texto "$@") >"$DIR/out" 2>"$DIR/err" </dev/null
  estado=$?
  [ "$estado" = "$esperado" ] || falla "$caso: exit status $estado, expected $esperado (stderr: $(cat "$DIR/err"))"
}
# comprobar_salida <what> <expected standard output>
comprobar_salida() {
  [ "$(cat "$DIR/out")" = "$2" ] || falla "$1: printed
$(cat "$DIR/out")
expected
$2"
}

dia="Zevizovozi del Día 15/06/2024
Sol Este nació hoy
Luis Norte festin 34 años
Ana Sur festin 64 años"
prox="Zevizovozi entre los días 15/06/2024 y 22/06/2024
Ana Sur festin 64 años hoy
Luis Norte festin 34 años hoy
Sol Este nació hoy
Paz Centro festin 44 años dentro de 3 días"
texto "the four reports" 0 /D /S /M /P:7
[ -s "$DIR/err" ] && falla "the four reports wrote on standard error: $(cat "$DIR/err")"
comprobar_salida "the four reports" "$dia

Zevizovozi de la Semana del 09/06/2024 al 15/06/2024
Ana Sur festin 64 años hoy
Luis Norte festin 34 años hoy
Sol Este nació hoy

Zevizovozi del Mes de Junio de 2024
Ana Sur festin 64 años hoy
Luis Norte festin 34 años hoy
Sol Este nació hoy
Paz Centro festin 44 años el día 18
José Ñandú festin 25 años el día 30

$prox"

# The same lines as the windows of the same switches.
for caso in "/D|$dia" "/P:7|$prox"; do
  interruptor=${caso%%|*}
  esperado=${caso#*|}
  arrancar "$HOY_E2E" "$interruptor"
  id=$(esperar_ventana "^$(head -n 1 <<<"$esperado")\$") || falla "$interruptor opened no report window"
  comprobar_lista "the window of $interruptor" "$(head -n 1 <<<"$esperado")" "$(tail -n +2 <<<"$esperado")"
  tecla "$id" Return
  esperar_fin_bien "the window of $interruptor"
done

# Nobody: nothing, or the title alone once /V:S asks for empty reports.
: >"$DIR/vacio.agd"
texto "an empty data file" 0 /F:vacio.agd /D /S
comprobar_salida "an empty data file" ""
texto "/V:S" 0 /F:vacio.agd /D /V:S /M
comprobar_salida "/V:S" "Zevizovozi del Mes de Junio de 2024"

# A data file not made yet is an empty table, as for /D; one there that
# cannot be read (a directory of that name) is a failure, and so is a days
# count out of range.
texto "a missing data file" 0 /V:S /F:no-hay.agd /P:7
comprobar_salida "a missing data file" "Zevizovozi entre los días 15/06/2024 y 22/06/2024"
[ -s "$DIR/err" ] && falla "a missing data file said: $(cat "$DIR/err")"
mkdir "$DIR/carpeta.agd"
texto "an unreadable data file" 1 /F:carpeta.agd /P:7
[ -s "$DIR/out" ] && falla "an unreadable data file printed: $(cat "$DIR/out")"
grep -qx "festin: no se pudo leer el archivo de datos $DIR/carpeta.agd" "$DIR/err" ||
  falla "an unreadable data file said: $(cat "$DIR/err")"
texto "/P:0" 1 /P:0 /D
comprobar_salida "/P:0 /D" "$dia"
[ "$(head -n 1 "$DIR/err")" = "festin: La cantidad de días no es válida." ] || falla "/P:0 said: $(cat "$DIR/err")"

# With --texto a File switch names the data file and opens no main window.
texto "/F: last" 0 /D /F:Festin.AGD
comprobar_salida "/F: last" "$dia"

for mal in "--texto" "--aviso" "--recordatorio"; do
  texto "--texto $mal" 2 "$mal" /D
  grep -q '^festin: ' "$DIR/err" || falla "--texto $mal: no message on standard error: $(cat "$DIR/err")"
done
echo "texto: OK"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program in a terminal: --help and --version (with its copyright and
# licence lines) print on standard output
# and end with 0 without any display; a mistaken "--" argument is told on
# standard error with status 2; a run that must show a window, with no
# display to show it on, says so in one line and ends with 1 (not with
# Qt's abort). The help box itself, with a display, is ayuda.sh's.
source "$(dirname "$0")/lib/comun.bash"
preparar "${1:-}"

# sin_pantalla <what> <expected status> <args...>: runs the program without
# any display; its output goes to $DIR/out and $DIR/err.
sin_pantalla() {
  local caso=$1 esperado=$2 estado
  shift 2
  (cd "$DIR" && exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ./Festin "$@") \
    >"$DIR/out" 2>"$DIR/err" </dev/null
  estado=$?
  [ "$estado" = "$esperado" ] || falla "$caso: exit status $estado, expected $esperado (stderr: $(cat "$DIR/err"))"
}

sin_pantalla "--help" 0 --help
[ -s "$DIR/err" ] && falla "--help wrote on standard error: $(cat "$DIR/err")"
for parte in "Uso: festin [/F:NombArch.Ext] [/V:x] [/P:xx] [/D] [/S] [/M] [/?]" "/P:xx " "--recordatorio=si" \
             "--version" "~/.local/share/zevizovozi"; do
  grep -qF -- "$parte" "$DIR/out" || falla "--help does not mention '$parte': $(cat "$DIR/out")"
done
sin_pantalla "/F:otro.agd --help" 0 /F:otro.agd --help
grep -q '^Uso: festin' "$DIR/out" || falla "--help after a switch printed no usage"

sin_pantalla "--version" 0 --version
head -n 1 "$DIR/out" | grep -qE '^festin \(Zevizovozi\) [0-9]+\.[0-9]+$' || falla "--version printed '$(cat "$DIR/out")'"
sed -n 2p "$DIR/out" | grep -qE '^Copyright \(C\) [0-9]{4} ' || falla "--version has no copyright line: $(cat "$DIR/out")"
grep -qF 'GPLv3+: GNU GPL versión 3 o posterior <https://gnu.org/licenses/gpl.html>' "$DIR/out" ||
  falla "--version names no licence: $(cat "$DIR/out")"

for mal in --ayuda --recordatorio=tal "--recordatorio /D" --; do
  # shellcheck disable=SC2086  # one case holds two arguments
  sin_pantalla "$mal" 2 $mal
  [ -s "$DIR/out" ] && falla "$mal wrote on standard output: $(cat "$DIR/out")"
  grep -q '^festin: ' "$DIR/err" || falla "$mal: no 'festin: ' message on standard error: $(cat "$DIR/err")"
done

# Runs that must show a window: the main window, the help box; on a display
# that is named but not there; on a platform asked for by name.
for caso in "" "/?" "/F:otro.agd"; do
  # shellcheck disable=SC2086
  sin_pantalla "'$caso' without a display" 1 $caso
  [ "$(wc -l <"$DIR/err")" = 1 ] || falla "'$caso' without a display: stderr is not one line: $(cat "$DIR/err")"
  grep -q '^festin: no hay pantalla gráfica (DISPLAY no está definida)' "$DIR/err" ||
    falla "'$caso' without a display said: $(cat "$DIR/err")"
done
(cd "$DIR" && exec env DISPLAY=:4711 QT_QPA_PLATFORM=xcb ./Festin) >"$DIR/out" 2>"$DIR/err" </dev/null
estado=$?
[ "$estado" = 1 ] || falla "DISPLAY=:4711: exit status $estado, expected 1"
grep -qx 'festin: no se puede abrir la pantalla «:4711»: esta orden necesita mostrar una ventana.' "$DIR/err" ||
  falla "DISPLAY=:4711 said: $(cat "$DIR/err")"
(cd "$DIR" && exec env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=no-hay ./Festin) >"$DIR/out" 2>"$DIR/err" </dev/null
estado=$?
[ "$estado" = 1 ] || falla "QT_QPA_PLATFORM=wayland without a compositor: exit status $estado, expected 1"

echo "terminal: OK"

#!/usr/bin/env bash
# The login reminder: --recordatorio=si writes an autostart entry that
# desktop-file-validate accepts, for a program whose path needs quoting in
# the Exec key; started the way a desktop starts it (gio launch), it opens
# the report of the next 7 days, in a window whose class is the application
# id of the desktop entry; --recordatorio tells on and off, =no removes it,
# and an entry that cannot be written is an error with status 1.
source "$(dirname "$0")/lib/comun.bash"
preparar "${1:-}"

programa="$DIR/Mis programas (2)"
mkdir "$programa"
cp "$DIR/Festin" "$DIR/festin-qt.so" "$programa/"
export HOME="$DIR/casa"
mkdir "$HOME"
unset XDG_CONFIG_HOME
entrada="$HOME/.config/autostart/org.zevizovozi.Festin-recordatorio.desktop"

# orden <what> <expected status> <switches...>: runs the program in the
# terminal; its output goes to $DIR/out and $DIR/err.
orden() {
  local caso=$1 esperado=$2 estado
  shift 2
  (cd "$programa" && exec ./Festin "$@") >"$DIR/out" 2>"$DIR/err" </dev/null
  estado=$?
  [ "$estado" = "$esperado" ] || falla "$caso: exit status $estado, expected $esperado (stderr: $(cat "$DIR/err"))"
}

orden "--recordatorio before" 0 --recordatorio
grep -q '^El recordatorio está desactivado' "$DIR/out" || falla "--recordatorio before: $(cat "$DIR/out")"

orden "--recordatorio=si" 0 --recordatorio=si
[ -f "$entrada" ] || falla "--recordatorio=si wrote no $entrada"
grep -qF "$entrada" "$DIR/out" || falla "--recordatorio=si does not say where the entry is: $(cat "$DIR/out")"
salida=$(desktop-file-validate "$entrada" 2>&1) || falla "desktop-file-validate: $salida"
[ -z "$salida" ] || falla "desktop-file-validate has something to say: $salida"
grep -qx 'Exec="[^"]*/Mis programas (2)/Festin" /P:7' "$entrada" || falla "the Exec line is: $(grep ^Exec "$entrada")"
orden "--recordatorio while on" 0 --recordatorio
grep -q '^El recordatorio está activado' "$DIR/out" || falla "--recordatorio while on: $(cat "$DIR/out")"

# At login: somebody's birthday falls within the next 7 days.
escribir_fichas "$programa/Festin.AGD" "Ana|Sur|1|1|1970" "Luis|Norte|18|6|1990"
LD_PRELOAD="$FAKETIME_LIB" FAKETIME="@$HOY_E2E" FAKETIME_DONT_FAKE_MONOTONIC=1 gio launch "$entrada" \
  >>"$DIR/salida.log" 2>&1 || falla "gio launch could not start the entry"
informe=$(esperar_ventana '^Zevizovozi entre los días') || falla "the reminder showed no report"
comprobar_lista "the reminder" "Zevizovozi entre los días 15/06/2024 y 22/06/2024" \
  "Luis Norte festin 34 años dentro de 3 días"
clase=$(xprop -id "$informe" WM_CLASS 2>&1)
[ "$clase" = 'WM_CLASS(STRING) = "Festin", "org.zevizovozi.Festin"' ] || falla "the report's window class: $clase"
pid=$(xdotool getwindowpid "$informe") || falla "the report window names no process"
tecla "$informe" Return
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && falla "the reminder did not end after its report was closed"

orden "--recordatorio=no" 0 --recordatorio=no
[ -e "$entrada" ] && falla "--recordatorio=no left $entrada"
orden "--recordatorio after" 0 --recordatorio
grep -q '^El recordatorio está desactivado' "$DIR/out" || falla "--recordatorio after: $(cat "$DIR/out")"
orden "--recordatorio=no again" 0 --recordatorio=no

export XDG_CONFIG_HOME="$DIR/no-es-directorio"
touch "$XDG_CONFIG_HOME"
orden "--recordatorio=si where it cannot be written" 1 --recordatorio=si
grep -q '^festin: no se pudo activar el recordatorio' "$DIR/err" || falla "the failed reminder said: $(cat "$DIR/err")"
echo "recordatorio: OK"

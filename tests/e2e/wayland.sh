#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program on Wayland, as Debian's desktops start it: under a headless
# weston, Qt's wayland platform, no X server in reach. Its keyboard is a
# module of weston's (teclado_weston.cpp, named by ZEVIZOVOZI_TECLADO_WESTON),
# and every window is seen through the accessibility bus: the main window,
# a report, the edit dialog and a message box appear, become the active
# window, answer their keys, show what they should and close.
source "$(dirname "$0")/lib/comun.bash"
preparar "${1:-}"

command -v weston >/dev/null || falla "weston is not installed"
[ -f "${ZEVIZOVOZI_TECLADO_WESTON:-}" ] || falla "ZEVIZOVOZI_TECLADO_WESTON names no module (got '${ZEVIZOVOZI_TECLADO_WESTON:-}')"
escribir_fichas "$DIR/Festin.AGD" "Ícaro|Ñandú|12|6|1985" "Íñigo|Álvarez|15|6|1990"

mkfifo "$DIR/teclado"
ZEVIZOVOZI_TECLADO="$DIR/teclado" weston --backend=headless-backend.so --socket=zevizovozi-wayland \
  --idle-time=0 --no-config --modules="$(readlink -f "$ZEVIZOVOZI_TECLADO_WESTON")" --log="$DIR/weston.log" >/dev/null 2>&1 &
WESTON_PID=$!
trap 'kill "$WESTON_PID" 2>/dev/null; wait "$WESTON_PID" 2>/dev/null; limpiar' EXIT
for _ in $(seq 300); do
  [ -S "$XDG_RUNTIME_DIR/zevizovozi-wayland" ] && break
  kill -0 "$WESTON_PID" 2>/dev/null || break
  sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/zevizovozi-wayland" ] || falla "weston did not start: $(cat "$DIR/weston.log")"
unset DISPLAY
export WAYLAND_DISPLAY=zevizovozi-wayland QT_QPA_PLATFORM=wayland

# teclas <chord>...: presses each chord (xdotool's names) on weston's keyboard.
teclas() {
  local acorde
  for acorde in "$@"; do
    echo "$acorde" >"$DIR/teclado"
    sleep 0.1
  done
}
# activa <title>: waits until that window is the active one, which has the keyboard.
activa() {
  "$PYTHON" "$E2E_LIB/atspi.py" activa "$1" 90 || falla "no active window \"$1\" ($(tail -n 5 "$DIR/weston.log"))"
}
# cerrada <title>: waits until no window has that title.
cerrada() {
  "$PYTHON" "$E2E_LIB/atspi.py" ausente "$1" 30 || falla "the window \"$1\" did not close"
}
# campos <what> <expected "name|text" lines>: the edit dialog's entry fields.
campos() {
  local leidos _
  for _ in $(seq 50); do
    leidos=$("$PYTHON" "$E2E_LIB/atspi.py" campos "Edición") && [ "$leidos" = "$2" ] && return 0
    sleep 0.1
  done
  falla "$1: the edit dialog's fields read
$leidos
expected
$2"
}

principal="Zevizovozi - Festin.AGD"
# A window of its own in each run: weston 10 gives the keyboard to no
# window once another closes (it offers no xdg-activation, by which the
# program could ask for it), so a window shown after a dialog is not
# reached by keys here.

# The main window: S steps to the next record, F3 ends the program.
arrancar "$HOY_E2E"
activa "$principal"
comprobar_texto "main window" "$principal" "Nombres: Ícaro"
teclas s
for _ in $(seq 50); do leer_textos "$principal" | grep -qx "Nombres: Íñigo" && break; sleep 0.1; done
comprobar_texto "main window after S" "$principal" "Nombres: Íñigo"
teclas F3
esperar_fin_bien "F3 in the main window"

# The edit dialog of the record shown, from E, takes what is typed; Escape
# closes it.
arrancar "$HOY_E2E"
activa "$principal"
teclas e
activa "Edición"
campos "edit dialog" "Nombres:|Ícaro
Apellidos:|Ñandú"
teclas End o s
campos "edit dialog after typing" "Nombres:|Ícaroos
Apellidos:|Ñandú"
teclas Escape
cerrada "Edición"
matar

# The week report: Alt+S steps to the next week, Escape ends it.
arrancar "$HOY_E2E" /V:S /S
semana="Zevizovozi de la Semana del 09/06/2024 al 15/06/2024"
activa "$semana"
comprobar_lista "week report" "$semana" "Ícaro Ñandú cumplió 39 años el Miercoles 12/06/2024
Íñigo Álvarez festin 34 años hoy"
teclas alt+s
siguiente="Zevizovozi de la Semana del 16/06/2024 al 22/06/2024"
activa "$siguiente"
comprobar_lista "next week" "$siguiente" ""
teclas Escape
esperar_fin_bien "Escape in the week report"

# A message box: the refused count of days; Enter ends it.
arrancar "$HOY_E2E" /P:0
activa "¡ATENCION!"
comprobar_texto "message box" "¡ATENCION!" "La cantidad de días no es válida.
Solo se aceptan valores entre 1 y 180."
teclas Return
esperar_fin_bien "Enter in the message box"
echo "wayland: OK"

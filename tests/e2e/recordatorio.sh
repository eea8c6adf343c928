#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The reminder: --recordatorio=si writes an autostart entry that
# desktop-file-validate accepts, and a systemd user service and timer that
# systemd-analyze verifies, the timer enabled by its link, for a program
# whose path needs quoting; started the way a desktop starts it (gio launch)
# the entry sends a notification whose "Ver" opens the report of the next 7
# days in a window whose class is the desktop entry's application id; the
# service's command, run as the timer runs it, sends the next day's; a user
# manager that runs is told (a stand-in systemctl records what it is asked,
# since none can run here); --recordatorio tells what is on, =no removes it
# all with the directories it leaves empty; a program path systemd cannot
# take is refused, and a reminder that cannot be written is an error with
# status 1.
source "$(dirname "$0")/lib/comun.bash"
preparar "${1:-}"

programa="$DIR/Mis programas (2)"
mkdir "$programa"
cp "$DIR/Festin" "$DIR/festin-qt.so" "$programa/"
export HOME="$DIR/casa"
mkdir "$HOME"
unset XDG_CONFIG_HOME XDG_STATE_HOME
entrada="$HOME/.config/autostart/org.zevizovozi.Festin-recordatorio.desktop"
unidades="$HOME/.config/systemd/user"
servicio="$unidades/org.zevizovozi.Festin-recordatorio.service"
temporizador="$unidades/org.zevizovozi.Festin-recordatorio.timer"
enlace="$unidades/timers.target.wants/org.zevizovozi.Festin-recordatorio.timer"

# orden <what> <expected status> <switches...>: runs the program in the
# terminal; its output goes to $DIR/out and $DIR/err.
orden() {
  local caso=$1 esperado=$2 estado
  shift 2
  (cd "$programa" && exec ./Festin "$@") >"$DIR/out" 2>"$DIR/err" </dev/null
  estado=$?
  [ "$estado" = "$esperado" ] || falla "$caso: exit status $estado, expected $esperado (stderr: $(cat "$DIR/err"))"
}
esperar_sin_proceso() {
  local _
  for _ in $(seq 100); do
    kill -0 "$1" 2>/dev/null || return 0
    sleep 0.1
  done
  falla "$2: the program did not end"
}

orden "--recordatorio before" 0 --recordatorio
grep -q '^El recordatorio está desactivado' "$DIR/out" || falla "--recordatorio before: $(cat "$DIR/out")"

orden "--recordatorio=si" 0 --recordatorio=si
for archivo in "$entrada" "$servicio" "$temporizador"; do
  [ -f "$archivo" ] || falla "--recordatorio=si wrote no $archivo"
done
grep -qF "$entrada" "$DIR/out" || falla "--recordatorio=si does not say where the entry is: $(cat "$DIR/out")"
grep -qF "$temporizador" "$DIR/out" || falla "--recordatorio=si does not say where the timer is: $(cat "$DIR/out")"
grep -q '^No hay un systemd de usuario en marcha' "$DIR/out" ||
  falla "--recordatorio=si without a user manager does not say so: $(cat "$DIR/out")"
salida=$(desktop-file-validate "$entrada" 2>&1) || falla "desktop-file-validate: $salida"
[ -z "$salida" ] || falla "desktop-file-validate has something to say: $salida"
grep -qx 'Exec="[^"]*/Mis programas (2)/Festin" --aviso /P:7' "$entrada" ||
  falla "the Exec line is: $(grep ^Exec "$entrada")"
[ "$(readlink "$enlace")" = ../org.zevizovozi.Festin-recordatorio.timer ] || falla "the timer is not enabled: $(ls -l "$enlace")"
salida=$(cd "$unidades" && systemd-analyze --user verify org.zevizovozi.Festin-recordatorio.timer \
  org.zevizovozi.Festin-recordatorio.service 2>&1) || falla "systemd-analyze verify: $salida"
[ -z "$salida" ] || falla "systemd-analyze verify has something to say: $salida"
grep -qx 'Persistent=true' "$temporizador" || falla "the timer is not persistent: $(cat "$temporizador")"
grep -qx 'OnCalendar=\*-\*-\* 09:00:00' "$temporizador" || falla "the timer's calendar: $(cat "$temporizador")"
grep -qx 'ExecStart="[^"]*/Mis programas (2)/Festin" --aviso /P:7' "$servicio" ||
  falla "the ExecStart line is: $(grep ^ExecStart "$servicio")"
orden "--recordatorio while on" 0 --recordatorio
grep -q '^El recordatorio está activado' "$DIR/out" || falla "--recordatorio while on: $(cat "$DIR/out")"
grep -qx '  Al iniciar la sesión: sí' "$DIR/out" || falla "--recordatorio while on: $(cat "$DIR/out")"
grep -qx '  Cada mañana: instalado, pero no hay un systemd de usuario en marcha' "$DIR/out" ||
  falla "--recordatorio while on: $(cat "$DIR/out")"

# At login: somebody's birthday falls within the next 7 days.
escribir_fichas "$programa/Festin.AGD" "Ana|Sur|1|1|1970" "Luis|Norte|18|6|1990"
# gio ends before the program it starts, and libfaketime's shared memory ends
# with the process that made it, sometimes before the program has opened it:
# this start takes the test's own library, which fixes time() and shares nothing.
[ -n "${ZEVIZOVOZI_HORA_PROPIA:-}" ] || falla "ZEVIZOVOZI_HORA_PROPIA names no library"
LD_PRELOAD="$ZEVIZOVOZI_HORA_PROPIA" FAKETIME="@$HOY_E2E" gio launch "$entrada" \
  >>"$DIR/salida.log" 2>&1 || falla "gio launch could not start the entry"
esperar_notificacion "the login entry"
dunstctl action 0
informe=$(esperar_ventana '^Zevizovozi entre los días') || falla "Ver showed no report"
comprobar_lista "the reminder" "Zevizovozi entre los días 15/06/2024 y 22/06/2024" \
  "Luis Norte festin 34 años dentro de 3 días"
clase=$(xprop -id "$informe" WM_CLASS 2>&1)
[ "$clase" = 'WM_CLASS(STRING) = "Festin", "org.zevizovozi.Festin"' ] || falla "the report's window class: $clase"
pid=$(xdotool getwindowpid "$informe") || falla "the report window names no process"
tecla "$informe" Return
esperar_sin_proceso "$pid" "the reminder, its report closed"

# The next morning, the service's own command as the timer runs it: in the
# home directory, with the user manager's few variables (and a sanitizer
# build's settings).
mapfile -t comando < <("$PYTHON" -c '
import shlex, sys
for linea in open(sys.argv[1]):
    if linea.startswith("ExecStart="):
        print("\n".join(shlex.split(linea[len("ExecStart="):])))' "$servicio")
(cd "$HOME" && exec env -i HOME="$HOME" PATH=/usr/bin:/bin XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" \
  DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS" DISPLAY="$DISPLAY" LD_PRELOAD="$FAKETIME_LIB" \
  FAKETIME="@2024-06-16 09:00:00" FAKETIME_DONT_FAKE_MONOTONIC=1 NO_FAKE_STAT=1 ASAN_OPTIONS="${ASAN_OPTIONS:-}" \
  LSAN_OPTIONS="${LSAN_OPTIONS:-}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-}" "${comando[@]}") \
  >>"$DIR/salida.log" 2>&1 &
pid=$!
esperar_notificacion "the timer's command"
dunstctl close
esperar_sin_proceso "$pid" "the timer's command, its notification closed"
wait "$pid" || falla "the timer's command ended with status $?"
grep -q '^2024-06-16 ' "$HOME/.local/state/zevizovozi/avisos" ||
  falla "the timer's notification is not noted: $(cat "$HOME/.local/state/zevizovozi/avisos")"

# What the package's login entry runs, --recordatorio=sesion: while the
# reminder is on, the next 7 days' notification.
(cd "$programa" && LD_PRELOAD="$FAKETIME_LIB" FAKETIME="@2024-06-17 08:00:00" FAKETIME_DONT_FAKE_MONOTONIC=1 \
  exec ./Festin --recordatorio=sesion) >>"$DIR/salida.log" 2>&1 &
pid=$!
esperar_notificacion "--recordatorio=sesion while on"
dunstctl close
esperar_sin_proceso "$pid" "--recordatorio=sesion, its notification closed"
wait "$pid" || falla "--recordatorio=sesion ended with status $?"

# A user manager that runs (its private socket) is told to load and start the
# timer, and to stop it; a stand-in systemctl records what it is asked.
mkdir -p "$DIR/bin" "$XDG_RUNTIME_DIR/systemd"
printf '#!/bin/sh\necho "$*" >>"%s/systemctl.log"\n[ "$3" != is-active ]\n' "$DIR" >"$DIR/bin/systemctl"
chmod +x "$DIR/bin/systemctl"
"$PYTHON" -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$XDG_RUNTIME_DIR/systemd/private"
PATH="$DIR/bin:$PATH" orden "--recordatorio=si with a user manager" 0 --recordatorio=si
grep -q 'systemd de usuario' "$DIR/out" && falla "--recordatorio=si with a user manager: $(cat "$DIR/out")"
PATH="$DIR/bin:$PATH" orden "--recordatorio with a user manager" 0 --recordatorio
grep -qx '  Cada mañana: instalado, el temporizador no está en marcha' "$DIR/out" ||
  falla "--recordatorio with a user manager: $(cat "$DIR/out")"
PATH="$DIR/bin:$PATH" orden "--recordatorio=no with a user manager" 0 --recordatorio=no
[ "$(cat "$DIR/systemctl.log")" = "--user --quiet daemon-reload
--user --quiet start org.zevizovozi.Festin-recordatorio.timer
--user --quiet is-active org.zevizovozi.Festin-recordatorio.timer
--user --quiet stop org.zevizovozi.Festin-recordatorio.timer
--user --quiet daemon-reload" ] || falla "systemctl was asked: $(cat "$DIR/systemctl.log")"
rm "$XDG_RUNTIME_DIR/systemd/private"

orden "--recordatorio=si again" 0 --recordatorio=si
orden "--recordatorio=no" 0 --recordatorio=no
for archivo in "$entrada" "$servicio" "$temporizador" "$enlace"; do
  [ -e "$archivo" ] || [ -L "$archivo" ] && falla "--recordatorio=no left $archivo"
done
orden "--recordatorio after" 0 --recordatorio
grep -q '^El recordatorio está desactivado' "$DIR/out" || falla "--recordatorio after: $(cat "$DIR/out")"
orden "--recordatorio=no again" 0 --recordatorio=no
orden "--recordatorio=sesion while off" 0 --recordatorio=sesion
[ -s "$DIR/out" ] || [ -s "$DIR/err" ] && falla "--recordatorio=sesion while off said: $(cat "$DIR/out" "$DIR/err")"
for dir in "$HOME/.config/systemd" "$HOME/.config/autostart"; do
  [ -e "$dir" ] && falla "--recordatorio=no left $dir"
done

# A program whose path systemd takes in no unit (a quote, a backslash, a tab,
# a newline, bytes that are no UTF-8) is refused in Spanish, with status 1
# and nothing written; with "$" or "%" in its path, systemd verifies its units.
en_otro() {   # en_otro <directory> <what> <expected status> <switches...>
  local dir=$1 caso=$2 esperado=$3 estado
  shift 3
  mkdir -p "$dir"
  cp "$DIR/Festin" "$DIR/festin-qt.so" "$dir/"
  (cd "$dir" && exec ./Festin "$@") >"$DIR/out" 2>"$DIR/err" </dev/null
  estado=$?
  [ "$estado" = "$esperado" ] || falla "$caso: exit status $estado, expected $esperado (stderr: $(cat "$DIR/err"))"
}
for raro in 'comilla"doble' "comilla'simple" 'barra\invertida' $'tabu\tlador' $'salto\nde' $'no\xffutf8'; do
  en_otro "$DIR/$raro" "a program in «$raro»" 1 --recordatorio=si
  grep -q '^festin: no se puede activar el recordatorio: systemd no admite la ruta del programa,$' "$DIR/err" ||
    falla "a program in «$raro» said: $(cat "$DIR/err")"
  [ -e "$HOME/.config/systemd" ] || [ -e "$HOME/.config/autostart" ] && falla "a refused reminder wrote $(find "$HOME/.config")"
done
for raro in '$HOME y ${HOME}' '100%'; do
  en_otro "$DIR/$raro" "a program in «$raro»" 0 --recordatorio=si
  salida=$(cd "$unidades" && systemd-analyze --user verify --man=no org.zevizovozi.Festin-recordatorio.timer \
    org.zevizovozi.Festin-recordatorio.service 2>&1) || falla "systemd-analyze verify, «$raro»: $salida"
  [ -z "$salida" ] || falla "systemd-analyze verify has something to say of «$raro»: $salida"
  en_otro "$DIR/$raro" "a program in «$raro», off" 0 --recordatorio=no
done

export XDG_CONFIG_HOME="$DIR/no-es-directorio"
touch "$XDG_CONFIG_HOME"
orden "--recordatorio=si where it cannot be written" 1 --recordatorio=si
grep -q '^festin: no se pudo activar el recordatorio' "$DIR/err" || falla "the failed reminder said: $(cat "$DIR/err")"
echo "recordatorio: OK"

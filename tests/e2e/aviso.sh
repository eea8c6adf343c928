#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# --aviso against a real notification server (Debian's dunst, started by the
# session bus): one notification, "N cumpleaños" over the report's lines,
# from the program's name, icon and desktop id, with the action "Ver"
# (seen on the bus by dbus-monitor, read back with dunstctl history); a
# second run the same day with the same lines sends nothing, nor does a
# report that lists nobody; "Ver" opens the report's window and withdraws
# the notification; without a session bus, or on one without a notification
# service, the window opens at once, also once a day; a day is marked only
# once its notification or window was shown, and a data file not made yet
# is an empty table.
source "$(dirname "$0")/lib/comun.bash"
preparar "${1:-}"

export XDG_STATE_HOME="$DIR/estado"
escribir_fichas "$DIR/Festin.AGD" "Ana|Sur|15|6|1960" "Luis|Norte|15|6|1990" "Paz|Centro|18|6|1980"
dbus-monitor --session "type='method_call',interface='org.freedesktop.Notifications',member='Notify'" \
  >"$DIR/monitor" 2>&1 &
MONITOR=$!
trap 'kill $MONITOR 2>/dev/null; limpiar' EXIT
# It loses its name on the bus as it becomes a monitor, which sees every call from then on.
for _ in $(seq 100); do
  grep -q 'member=NameLost' "$DIR/monitor" && break
  sleep 0.1
done
grep -q 'member=NameLost' "$DIR/monitor" || falla "dbus-monitor did not start: $(cat "$DIR/monitor")"

notificaciones() {   # Notify calls seen on the bus so far
  grep -c 'member=Notify' "$DIR/monitor"
}
# dato <history index> <field>: a field of dunst's history, newest first.
dato() {
  dunstctl history | "$PYTHON" -c "import json, sys; print(json.load(sys.stdin)['data'][0][$1]['$2']['data'])"
}

arrancar "$HOY_E2E" --aviso /P:7
esperar_notificacion "the first --aviso"
kill -0 "$PROG_PID" 2>/dev/null || falla "the program did not wait for its notification's answer"
dunstctl close
esperar_fin_bien "the first --aviso, its notification closed"
[ "$(notificaciones)" = 1 ] || falla "the first --aviso made $(notificaciones) Notify calls"
[ "$(dato 0 summary)" = "3 cumpleaños" ] || falla "the summary: $(dato 0 summary)"
[ "$(dato 0 body)" = "Ana Sur festin 64 años hoy
Luis Norte festin 34 años hoy
Paz Centro festin 44 años dentro de 3 días" ] || falla "the body: $(dato 0 body)"
[ "$(dato 0 appname)" = Zevizovozi ] || falla "the application: $(dato 0 appname)"
[ "$(dato 0 default_action_name)" = default ] || falla "the default action: $(dato 0 default_action_name)"
llamada=$(tr -s ' \n' ' ' <"$DIR/monitor")
for parte in 'string "org.zevizovozi.Festin" string "3 cumpleaños"' \
             'array [ string "default" string "Ver" string "ver" string "Ver" ]' \
             'string "desktop-entry" variant string "org.zevizovozi.Festin"'; do
  [[ $llamada == *"$parte"* ]] || falla "the Notify call lacks '$parte': $llamada"
done

arrancar "$HOY_E2E" --aviso /P:7
esperar_fin_bien "a second --aviso the same day" 5
[ "$(notificaciones)" = 1 ] || falla "a second --aviso the same day sent a notification"

arrancar "2024-06-16 08:00:00" --aviso /D
esperar_fin_bien "--aviso of a day with nobody" 5
[ "$(notificaciones)" = 1 ] || falla "--aviso of a day with nobody sent a notification"

# The next morning the lines are others: a new notification, whose "Ver"
# opens the report.
arrancar "2024-06-16 08:00:00" --aviso /P:7
esperar_notificacion "--aviso the next day"
[ "$(notificaciones)" = 2 ] || falla "--aviso the next day made $(( $(notificaciones) - 1 )) Notify calls"
dunstctl action 0
informe=$(esperar_ventana '^Zevizovozi entre los días 16/06/2024 y 23/06/2024$') || falla "Ver opened no report"
comprobar_lista "the report of Ver" "Zevizovozi entre los días 16/06/2024 y 23/06/2024" \
  "Paz Centro festin 44 años dentro de 2 días"
[ "$(dunstctl count displayed)" = 0 ] || falla "the notification answered with Ver is still shown"
tecla "$informe" Return
esperar_fin_bien "the report of Ver, closed"

# No session bus: the report's window, as without --aviso; once a day too.
DBUS_SESSION_BUS_ADDRESS="unix:path=$DIR/no-hay-bus" arrancar "2024-06-17 08:00:00" --aviso /P:7
informe=$(esperar_ventana '^Zevizovozi entre los días 17/06/2024 y 24/06/2024$') ||
  falla "without a bus no window opened"
tecla "$informe" Return
esperar_fin_bien "the window without a bus, closed"
DBUS_SESSION_BUS_ADDRESS="unix:path=$DIR/no-hay-bus" arrancar "2024-06-17 09:00:00" --aviso /P:7
esperar_fin_bien "a second run without a bus" 5
[ "$(notificaciones)" = 2 ] || falla "the runs without a bus reached the bus"
[ "$(wc -l <"$XDG_STATE_HOME/zevizovozi/avisos")" = 1 ] ||
  falla "the state keeps other days: $(cat "$XDG_STATE_HOME/zevizovozi/avisos")"

# A session bus with no notification service (a bus of its own that starts
# no services): the window too.
cat >"$DIR/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=$DIR/bus-sin-servicios</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
dbus-daemon --config-file="$DIR/bus.conf" --nofork --print-pid >"$DIR/bus.pid" 2>/dev/null &
for _ in $(seq 50); do [ -S "$DIR/bus-sin-servicios" ] && break; sleep 0.1; done
DBUS_SESSION_BUS_ADDRESS="unix:path=$DIR/bus-sin-servicios" arrancar "2024-06-18 08:00:00" --aviso /P:7
informe=$(esperar_ventana '^Zevizovozi entre los días 18/06/2024 y 25/06/2024$') ||
  falla "with no notification service no window opened"
tecla "$informe" Return
esperar_fin_bien "the window with no notification service, closed"
kill "$(cat "$DIR/bus.pid")" 2>/dev/null

# Neither a bus nor a display: nothing can be shown, so the run ends 1 and
# the day stays unmarked; the next run that can show it does, and marks it.
sin_pantalla() {   # sin_pantalla <date> <switches...>: no bus, no display
  local fecha=$1
  shift
  (cd "$DIR" && exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    DBUS_SESSION_BUS_ADDRESS="unix:path=$DIR/no-hay-bus" LD_PRELOAD="$FAKETIME_LIB" FAKETIME="@$fecha" \
    FAKETIME_DONT_FAKE_MONOTONIC=1 ./Festin "$@") >"$DIR/out" 2>"$DIR/err" </dev/null
}
escribir_fichas "$DIR/junio.agd" "Eva|Este|20|6|1970"
sin_pantalla "2024-06-19 08:00:00" --aviso /F:junio.agd /P:7 && falla "--aviso with nowhere to show it ended 0: $(cat "$DIR/err")"
grep -q '^2024-06-19 ' "$XDG_STATE_HOME/zevizovozi/avisos" && falla "a reminder nobody saw was marked as sent"
DBUS_SESSION_BUS_ADDRESS="unix:path=$DIR/no-hay-bus" arrancar "2024-06-19 09:00:00" --aviso /F:junio.agd /P:7
informe=$(esperar_ventana '^Zevizovozi entre los días 19/06/2024 y 26/06/2024$') ||
  falla "the reminder a run could not show did not come at the next run"
tecla "$informe" Return
esperar_fin_bien "the window of the reminder shown late, closed"
grep -q '^2024-06-19 ' "$XDG_STATE_HOME/zevizovozi/avisos" || falla "the reminder shown in its window was not marked"

# A data file not made yet is an empty table: nothing to tell, status 0.
sin_pantalla "2024-06-19 10:00:00" --aviso /F:no-hay.agd /P:7 || falla "--aviso on a missing data file: $(cat "$DIR/err")"
[ -s "$DIR/err" ] && falla "--aviso on a missing data file said: $(cat "$DIR/err")"
echo "aviso: OK"

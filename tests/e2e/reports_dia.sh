#!/usr/bin/env bash
# The day report as a user opens it from the command line: "/V:S /D" on a day
# with birthdays and on a day without, under Xvfb with today's date set by
# faketime, in a copy of the program's directory with a data file written
# here. Checks the window's title and, through the accessibility bus, its
# lines; Enter closes it and the program must end with status 0.
# Usage: bash reports_dia.sh <path to Festin>
set -uo pipefail

# The accessibility bus needs a session bus of our own.
if [ -z "${FESTIN_E2E_BUS:-}" ]; then
  FESTIN_E2E_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi

FESTIN=${1:?usage: bash reports_dia.sh <path to Festin>}
[ -x "$FESTIN" ] || { echo "FAIL: $FESTIN is not an executable"; exit 1; }

# Debian's own interpreter, which has the AT-SPI bindings (python3-pyatspi).
PYTHON=/usr/bin/python3
[ -x "$PYTHON" ] || PYTHON=python3

fallos=0
falla() { echo "FAIL: $*"; fallos=$((fallos + 1)); }

DIR=$(mktemp -d)
XVFB_PID=
limpiar() {
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
  rm -rf "$DIR"
}
trap limpiar EXIT

# ---------------------------------------------------------------- display
for intento in $(seq 1 20); do
  PANTALLA=$((90 + RANDOM % 400))
  [ -e "/tmp/.X$PANTALLA-lock" ] || [ -e "/tmp/.X11-unix/X$PANTALLA" ] && continue
  Xvfb ":$PANTALLA" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 1 50); do
    [ -e "/tmp/.X11-unix/X$PANTALLA" ] && break
    sleep 0.1
  done
  if kill -0 "$XVFB_PID" 2>/dev/null && [ -e "/tmp/.X11-unix/X$PANTALLA" ]; then
    break
  fi
  XVFB_PID=
done
[ -n "$XVFB_PID" ] || { echo "FAIL: no free display for Xvfb"; exit 1; }
export DISPLAY=":$PANTALLA"
export QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# The accessibility bus must be up before the program starts, or Qt does not
# register the program on it.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 ||
  echo "note: the accessibility bus did not start"

# ------------------------------------------------------------------- data
cp "$FESTIN" "$DIR/Festin"
"$PYTHON" - "$DIR/Festin.AGD" <<'PY'
import struct, sys
fichas = [  # table order: month, day, year of birth
    ("Ana", "Sur", 5, 3, 1960),
    ("Luis", "Norte", 5, 3, 1995),
    ("Sol", "Este", 5, 3, 1996),
    ("Eva", "Oeste", 8, 3, 1970),
]
with open(sys.argv[1], "wb") as f:
    for nom, ape, dia, mes, anio in fichas:
        f.write(struct.pack("<33s33sbbi", nom.encode("cp850"), ape.encode("cp850"), dia, mes, anio))
PY

# The lines of the list in the window whose title is $1, one a line, read
# through AT-SPI.
LEER_LISTA=$(cat <<'PY'
import sys, time
import pyatspi

titulo = sys.argv[1]

def buscar(nodo, prueba, hondo=0):
    if nodo is None or hondo > 12:
        return None
    try:
        if prueba(nodo):
            return nodo
        hijos = list(nodo)
    except Exception:
        return None
    for h in hijos:
        r = buscar(h, prueba, hondo + 1)
        if r is not None:
            return r
    return None

for _ in range(50):
    escritorio = pyatspi.Registry.getDesktop(0)
    ventana = buscar(escritorio, lambda n: n.name == titulo)
    if ventana is not None:
        lista = buscar(ventana, lambda n: n.getRole() == pyatspi.ROLE_LIST)
        if lista is not None:
            for item in lista:
                print(item.name)
            sys.exit(0)
    time.sleep(0.2)
print("no list in a window titled " + titulo, file=sys.stderr)
sys.exit(2)
PY
)

# Runs the program at date $1 with the switches that follow, in $DIR.
arrancar() {
  local fecha=$1; shift
  (cd "$DIR" && exec faketime "$fecha" ./Festin "$@") &
  PID=$!
}

# Waits up to 20 s for a shown window whose title starts with $1; prints its id.
esperar_ventana() {
  local id
  for _ in $(seq 1 100); do
    id=$(xdotool search --onlyvisible --name "^$1" 2>/dev/null | head -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.2
  done
  return 1
}

# Waits up to 20 s for the program to end; checks its status is 0.
esperar_fin() {
  local caso=$1
  for _ in $(seq 1 100); do
    kill -0 "$PID" 2>/dev/null || break
    sleep 0.2
  done
  if kill -0 "$PID" 2>/dev/null; then
    falla "$caso: the program did not end"
    kill "$PID" 2>/dev/null
    wait "$PID" 2>/dev/null
    return
  fi
  wait "$PID"
  local estado=$?
  [ "$estado" -eq 0 ] || falla "$caso: exit status $estado, expected 0"
}

# One report: date, expected title, expected lines (one a line), switches.
caso_reporte() {
  local caso=$1 fecha=$2 titulo=$3 lineas=$4; shift 4
  arrancar "$fecha" "$@"
  local id
  if ! id=$(esperar_ventana "Zevizovozi del Día"); then
    falla "$caso: no window titled \"Zevizovozi del Día ...\" appeared"
    kill "$PID" 2>/dev/null; wait "$PID" 2>/dev/null
    return
  fi
  local visto
  visto=$(xdotool getwindowname "$id")
  [ "$visto" = "$titulo" ] || falla "$caso: title \"$visto\", expected \"$titulo\""
  local leidas
  if leidas=$("$PYTHON" -c "$LEER_LISTA" "$titulo"); then
    [ "$leidas" = "$lineas" ] || falla "$caso: lines
$leidas
expected
$lineas"
  else
    falla "$caso: the list could not be read through AT-SPI"
  fi
  xdotool windowfocus --sync "$id" 2>/dev/null
  xdotool key Return
  esperar_fin "$caso"
}

caso_reporte "day with birthdays" "1996-03-05 12:00:00" "Zevizovozi del Día 05/03/1996" \
"Sol Este nació hoy
Luis Norte festin 1 año
Ana Sur festin 36 años" /V:S /D

caso_reporte "day without birthdays" "1996-03-06 12:00:00" "Zevizovozi del Día 06/03/1996" "" /V:S /D

# Without /V:S an empty day shows nothing and the program ends by itself.
arrancar "1996-03-06 12:00:00" /D
esperar_fin "/D on a day without birthdays"

if [ "$fallos" -gt 0 ]; then
  echo "$fallos check(s) failed"
  exit 1
fi
echo "PASS: the day report from the command line"

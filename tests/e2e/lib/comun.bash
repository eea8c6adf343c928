# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the end-to-end scripts (sourced, not run): a private X server,
# session bus and accessibility bus; a scratch copy of the program, whose
# data file and temporary copy live beside it; today's date set by
# libfaketime; windows found by title, keys sent to them, read through AT-SPI;
# what a screen reader (Orca) speaks; a window manager that draws title bars;
# the end of the program and its exit status; failing with a message.
#
#   source "$(dirname "$0")/lib/comun.bash"; preparar "${1:-}"
#   escribir_fichas "$DIR/Festin.AGD" "Ana|Sur|5|3|1960" ...
#   nueva_ficha; alta_guardada "$PRINCIPAL" "$EDICION" "$DIR" Ana Sur 5 3 1960
#   nueva_ficha; alta_sin_guardar "$EDICION" Luis Soto
#   arrancar "1996-03-05 12:00:00" /V:S /D      # "" for the real date
#   id=$(esperar_ventana '^Zevizovozi del Día') || falla "no day report"
#   comprobar_lista "day" "Zevizovozi del Día 05/03/1996" "line 1
#   line 2"
#   tecla "$id" Return
#   esperar_fin_bien "day"                       # or esperar_fin; $ESTADO
#
# esperar_ventana, leer_lista and leer_textos print their result, so they are
# called inside $(...) and return non-zero when it cannot be had. The others
# change the script's own state (PROG_PID, ESTADO) or stop it, and must be
# called directly.

set -u

E2E_LIB=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# Debian's own interpreter, which has the AT-SPI bindings; the python3 first
# on PATH may be another one without them.
PYTHON=/usr/bin/python3
HOY_E2E="2024-06-15 12:00:00"
DIR=""
PROG_PID=""
XVFB_PID=""
LECTOR_PID=""
GESTOR_PID=""
ESTADO=""

# falla <message>: says what failed, with the windows on screen, a
# screenshot and the program's output, and ends the script with 1.
falla() {
  echo "FAIL: $*" >&2
  if [ "$BASHPID" != "$$" ]; then
    exit 1   # inside $(...): the caller's "|| falla" reports it
  fi
  if [ -n "${DISPLAY:-}" ]; then
    echo "windows shown: $(titulos)" >&2
    if command -v import >/dev/null; then
      local captura="${TMPDIR:-/tmp}/zevizovozi-e2e-$(basename "$0" .sh)-$$.png"
      import -display "$DISPLAY" -window root "$captura" 2>/dev/null && echo "screenshot: $captura" >&2
    fi
  fi
  if [ -s "$DIR/salida.log" ]; then
    echo "program output (last lines):" >&2
    tail -n 20 "$DIR/salida.log" >&2
  fi
  exit 1
}

# Functions that set the script's variables do nothing useful in a subshell.
fuera_de_subshell() {
  [ "$BASHPID" = "$$" ] || { echo "FAIL: $1 must not be called inside \$(...)" >&2; exit 1; }
}

# preparar <Festin>: first runs the script again under a session bus of its
# own (dbus-run-session), then gives DIR (a scratch directory holding the
# program as $DIR/Festin, its data file being $DIR/Festin.AGD), DISPLAY (a
# fresh Xvfb, its number chosen by the server) and the accessibility bus. All
# of it goes away when the script ends.
preparar() {
  local programa=${1:-}
  fuera_de_subshell preparar
  case ${ZEVIZOVOZI_E2E_BUS:-} in
    "")
      command -v dbus-run-session >/dev/null || falla "dbus-run-session is not installed"
      # The bus daemons and the services they start chatter on stdout and
      # stderr; the script takes its own back from fds 3 and 4.
      ZEVIZOVOZI_E2E_BUS=1 exec dbus-run-session -- bash "$0" "$programa" 3>&1 4>&2 >/dev/null 2>&1
      ;;
    1)
      exec 1>&3 2>&4 3>&- 4>&-
      export ZEVIZOVOZI_E2E_BUS=2   # a script run from this one shares the bus
      ;;
  esac
  [ -n "$programa" ] && [ -x "$programa" ] || falla "usage: bash $(basename "$0") <path to Festin> (got '$programa')"
  [ -x "$PYTHON" ] || falla "$PYTHON is not there"
  # A sanitizer build names in ZEVIZOVOZI_HORA_FIJA a library that stands in
  # for libfaketime, which deadlocks against AddressSanitizer.
  FAKETIME_LIB=${ZEVIZOVOZI_HORA_FIJA:-$(ls /usr/lib/*/faketime/libfaketime.so.1 /usr/lib/faketime/libfaketime.so.1 2>/dev/null | head -n 1)}
  # Files keep their real times under faketime: the program compares them
  # from one run to the next.
  export NO_FAKE_STAT=1
  [ -n "$FAKETIME_LIB" ] || falla "libfaketime is not installed"

  DIR=$(mktemp -d "${TMPDIR:-/tmp}/zevizovozi-e2e-XXXXXX")
  trap limpiar EXIT
  cp "$programa" "$DIR/Festin"
  # The program loads its window layer's module from beside itself.
  cp "$(dirname "$programa")/festin-qt.so" "$DIR/"

  # -noreset: the server keeps its root window properties between the runs
  # of one script, however many clients come and go.
  Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp -noreset 5>"$DIR/.pantalla" 2>"$DIR/xvfb.log" &
  XVFB_PID=$!
  local _
  for _ in $(seq 100); do
    [ -n "$(head -n 1 "$DIR/.pantalla" 2>/dev/null)" ] && break
    kill -0 "$XVFB_PID" 2>/dev/null || break
    sleep 0.1
  done
  local pantalla
  pantalla=$(head -n 1 "$DIR/.pantalla" 2>/dev/null)
  [ -n "$pantalla" ] || falla "Xvfb did not start: $(cat "$DIR/xvfb.log")"
  export DISPLAY=":$pantalla"

  export QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  # Nothing of the program belongs in the cache directory: a private one shows it.
  export XDG_CACHE_HOME="$DIR/cache"
  # The accessibility bus puts its socket in the runtime directory: a private
  # one keeps it apart from other scripts running at the same time.
  export XDG_RUNTIME_DIR="$DIR/xdg"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  dbus-update-activation-environment DISPLAY XDG_RUNTIME_DIR >/dev/null 2>&1 ||
    falla "could not hand DISPLAY and XDG_RUNTIME_DIR to the session bus"
  # The accessibility bus must be up before the program starts, or Qt does
  # not register the program on it.
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 ||
    falla "the accessibility bus did not start"
}

limpiar() {
  gestor_parar
  if [ -n "$LECTOR_PID" ]; then
    # Its log is written line by line: nothing is lost, and its own shutdown
    # can hang on a display about to go.
    kill -9 "$LECTOR_PID" 2>/dev/null
    wait "$LECTOR_PID" 2>/dev/null
  fi
  if [ -n "$PROG_PID" ]; then
    kill -9 "$PROG_PID" 2>/dev/null
    wait "$PROG_PID" 2>/dev/null
  fi
  if [ -n "$XVFB_PID" ]; then
    kill "$XVFB_PID" 2>/dev/null
    wait "$XVFB_PID" 2>/dev/null
  fi
  [ -z "$DIR" ] || [ "${CONSERVAR:-0}" = 1 ] || rm -rf "$DIR"
  return 0
}

# arrancar <date> [switches...]: starts the program from its directory, today
# being <date> ("YYYY-MM-DD HH:MM:SS"; "" for the real date). PROG_PID is the
# program's own process: libfaketime is preloaded directly, because the
# faketime command would run the program as its child, out of reach of kill.
# Its output goes to $DIR/salida.log.
arrancar() {
  fuera_de_subshell arrancar
  local fecha=$1
  shift
  [ -z "$PROG_PID" ] || falla "arrancar: the program started before is still running"
  if [ -n "$fecha" ]; then
    (cd "$DIR" && LD_PRELOAD="$FAKETIME_LIB" FAKETIME="@$fecha" FAKETIME_DONT_FAKE_MONOTONIC=1 \
      exec ./Festin "$@") >>"$DIR/salida.log" 2>&1 &
  else
    (cd "$DIR" && exec ./Festin "$@") >>"$DIR/salida.log" 2>&1 &
  fi
  PROG_PID=$!
}

# The titles of the windows shown, separated by "|".
titulos() {
  xdotool search --onlyvisible --name '.' getwindowname %@ 2>/dev/null | tr '\n' '|'
}

# esperar_ventana <title regexp> [seconds, 90 unless told]: prints the id of
# a shown window whose title matches. Gives up early when the program ends;
# a loaded machine may take long to show a window that does come.
esperar_ventana() {
  local nombre=$1 limite=${2:-90} id _
  for _ in $(seq $((limite * 10))); do
    id=$(xdotool search --onlyvisible --name "$nombre" 2>/dev/null | head -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    if [ -n "$PROG_PID" ] && ! kill -0 "$PROG_PID" 2>/dev/null; then
      echo "no window titled like '$nombre': the program has ended" >&2
      return 1
    fi
    sleep 0.1
  done
  echo "no window titled like '$nombre' within $limite s (shown: $(titulos))" >&2
  return 1
}

# nueva_ficha: starts the program on its default data file and opens the
# edit dialog for a new record with Insert; sets PRINCIPAL and EDICION.
nueva_ficha() {
  arrancar "$HOY_E2E"
  PRINCIPAL=$(esperar_ventana '^Zevizovozi - Festin\.AGD$') || falla "the main window did not appear"
  tecla "$PRINCIPAL" Insert
  EDICION=$(esperar_ventana '^Edici') || falla "Insert did not open the edit dialog"
}

# alta_sin_guardar <edit dialog> <names> <surnames>: types a new record of
# 1/1/1990 into the open edit dialog and accepts it; the title then shows the
# unsaved mark and the temporary copy holds the record, unsaved.
alta_sin_guardar() {
  escribir "$2"
  tecla "$1" Tab
  escribir "$3"
  tecla "$1" Return
  esperar_ventana '^Zevizovozi - \*Festin\.AGD$' >/dev/null || falla "the title shows no unsaved mark after the new record"
  esperar_largo "$DIR/Festin.TMP" 110
}

# alta_guardada <main window> <edit dialog> <data dir> <names> <surnames>
# <day> <month> <year>: types a new record into the open edit dialog, field
# by field with Tab and Enter at the end, saves it with Alt+G and leaves with
# F3. The temporary copy in <data dir> holds it until the save; then the data
# file holds it alone and the copy is gone.
alta_guardada() {
  local principal=$1 edicion=$2 datos=$3 campo
  shift 3
  escribir "$1"
  for campo in "${@:2}"; do
    tecla "$edicion" Tab
    escribir "$campo"
  done
  tecla "$edicion" Return
  esperar_ventana '^Zevizovozi - \*Festin\.AGD$' >/dev/null || falla "the title shows no unsaved mark after the new record"
  esperar_largo "$datos/Festin.TMP" 110
  tecla "$principal" alt+g
  esperar_ventana '^Zevizovozi - Festin\.AGD$' >/dev/null || falla "the title keeps the unsaved mark after Alt+G"
  esperar_largo "$datos/Festin.AGD" 72
  [ -e "$datos/Festin.TMP" ] && falla "the temporary copy is still there after saving"
  comprobar_ficha "$datos/Festin.AGD" 0 "$@"
  tecla "$principal" F3
  esperar_fin_bien "F3 after saving"
}

# comprobar_titulo <what> <window id> <expected title>
comprobar_titulo() {
  local visto
  visto=$(xdotool getwindowname "$2" 2>/dev/null)
  [ "$visto" = "$3" ] || falla "$1: title \"$visto\", expected \"$3\""
}

# tecla <window id> <keys...>: gives the keyboard to the window and presses
# the keys there (xdotool key names: Return, Tab, alt+g, F3...).
tecla() {
  local id=$1
  shift
  xdotool windowfocus --sync "$id" >/dev/null 2>&1 || falla "cannot give the keyboard to window $id"
  xdotool key --clearmodifiers --delay 80 "$@" || falla "xdotool could not press $*"
}

# escribir <text>: types the text into the window that has the keyboard.
escribir() {
  xdotool type --delay 60 "$1" || falla "xdotool could not type '$1'"
}

# esperar_fin [seconds, 20 unless told]: waits for the program to end and
# sets ESTADO to its exit status; returns 1 when it is still running.
esperar_fin() {
  fuera_de_subshell esperar_fin
  local limite=${1:-20} _
  [ -n "$PROG_PID" ] || falla "esperar_fin: no program was started"
  for _ in $(seq $((limite * 10))); do
    if ! kill -0 "$PROG_PID" 2>/dev/null; then
      wait "$PROG_PID"
      ESTADO=$?
      PROG_PID=""
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# esperar_fin_bien <what> [seconds]: the program must end, with status 0.
esperar_fin_bien() {
  esperar_fin "${2:-20}" || falla "$1: the program did not end"
  [ "$ESTADO" = 0 ] || falla "$1: exit status $ESTADO, expected 0"
}

# matar: kills the program as a crash or a power cut would.
matar() {
  fuera_de_subshell matar
  kill -9 "$PROG_PID" 2>/dev/null
  wait "$PROG_PID" 2>/dev/null
  PROG_PID=""
}

# leer_lista <window title> [seconds]: the window's list lines, one a line,
# read through the accessibility bus.
leer_lista() {
  "$PYTHON" "$E2E_LIB/atspi.py" lista "$@"
}

# leer_textos <window title> [seconds]: every text the window shows (labels,
# static texts, entry fields), one a line, read through the accessibility bus.
leer_textos() {
  "$PYTHON" "$E2E_LIB/atspi.py" textos "$@"
}

# comprobar_lista <what> <window title> <expected lines, one a line>
comprobar_lista() {
  local leidas
  leidas=$(leer_lista "$2") || falla "$1: the list of \"$2\" could not be read through AT-SPI"
  [ "$leidas" = "$3" ] || falla "$1: lines
$leidas
expected
$3"
}

# comprobar_texto <what> <window title> <text>: the window shows that text
# (one whole label or static text, line feeds included).
comprobar_texto() {
  local leidos
  leidos=$(leer_textos "$2") || falla "$1: the texts of \"$2\" could not be read through AT-SPI"
  [[ $'\n'"$leidos"$'\n' == *$'\n'"$3"$'\n'* ]] ||
    falla "$1: \"$2\" does not show
$3
it shows
$leidos"
}

# lector_iniciar: starts Debian's screen reader, Orca, on this script's display
# and buses, with no speech server: its debug file $DIR/lector/orca.log gets
# every line it would speak ("SPEECH OUTPUT: '...'"). Waits until it is on.
lector_iniciar() {
  fuera_de_subshell lector_iniciar
  command -v orca >/dev/null || falla "orca is not installed"
  mkdir -p "$DIR/lector/preferencias"
  # -d braille: no braille display to look for. The masked speech path also
  # makes the debug file line buffered (sin_voz/sitecustomize.py).
  PATH="$E2E_LIB/sin_voz:$PATH" PYTHONPATH="$E2E_LIB/sin_voz" ZEVIZOVOZI_LECTOR_REGISTRO="$DIR/lector/orca.log" \
    orca -d braille -u "$DIR/lector/preferencias" --debug-file="$DIR/lector/orca.log" \
    >"$DIR/lector/salida.log" 2>&1 &
  LECTOR_PID=$!
  lector_esperar 0 "Screen reader on." 30 >/dev/null || falla "Orca did not start: $(tail -n 5 "$DIR/lector/salida.log")"
}

# lector_dicho: what Orca has spoken so far, one utterance a line.
lector_dicho() {
  sed -n "s/^.* - SPEECH OUTPUT: '\(.*\)' \?{.*}\$/\1/p" "$DIR/lector/orca.log" 2>/dev/null
}

# lector_marca: how many utterances Orca has spoken, to wait for what comes after.
lector_marca() {
  lector_dicho | wc -l
}

# lector_esperar <mark> <utterance> [seconds, 10 unless told]: waits until Orca
# speaks exactly that utterance after the first <mark> ones; prints what it
# spoke meanwhile, up to that one. Fails with what it spoke when it does not.
lector_esperar() {
  local marca=$1 frase=$2 limite=${3:-10} _ dicho
  for _ in $(seq $((limite * 10))); do
    dicho=$(lector_dicho | tail -n +"$((marca + 1))")
    if grep -qxF -- "$frase" <<<"$dicho"; then
      awk -v f="$frase" '{ print } $0 == f { exit }' <<<"$dicho"
      return 0
    fi
    sleep 0.1
  done
  echo "Orca did not say \"$frase\" within $limite s; it said:" >&2
  echo "$dicho" >&2
  return 1
}

# gestor_iniciar <dpi>: the font density a desktop sets (Xft.dpi, which Qt
# and the window manager read as they start), then a window manager, openbox,
# which draws title bars as a desktop does (the X server alone draws none).
# Waits until it manages the screen.
gestor_iniciar() {
  fuera_de_subshell gestor_iniciar
  command -v openbox >/dev/null || falla "openbox is not installed"
  command -v xrdb >/dev/null || falla "xrdb is not installed"
  echo "Xft.dpi: $1" | xrdb -merge || falla "xrdb could not set Xft.dpi"
  openbox --sm-disable >"$DIR/gestor.log" 2>&1 &
  GESTOR_PID=$!
  local _
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  falla "openbox did not start: $(cat "$DIR/gestor.log")"
}

# gestor_parar: ends the window manager gestor_iniciar started, if any.
gestor_parar() {
  [ -n "$GESTOR_PID" ] || return 0
  kill "$GESTOR_PID" 2>/dev/null
  wait "$GESTOR_PID" 2>/dev/null
  GESTOR_PID=""
  xprop -root -remove _NET_SUPPORTING_WM_CHECK 2>/dev/null
  return 0
}

# escribir_fichas <file> "names|surnames|day|month|year"...: writes a data
# file of 72-byte records in the order given (table order is month, day,
# year of birth), names in code page 850.
escribir_fichas() {
  "$PYTHON" - "$@" <<'PY' || falla "could not write the data file $1"
import struct, sys
with open(sys.argv[1], "wb") as f:
    for ficha in sys.argv[2:]:
        nom, ape, dia, mes, anio = ficha.split("|")
        f.write(struct.pack("<33s33sbbi", nom.encode("cp850"), ape.encode("cp850"),
                            int(dia), int(mes), int(anio)))
PY
}

# esperar_notificacion <what>: waits up to 10 s for the notification server
# (dunst, which the session bus starts when a notification comes) to show
# exactly one notification.
esperar_notificacion() {
  local _
  for _ in $(seq 100); do
    [ "$(dunstctl count displayed 2>/dev/null)" = 1 ] && return 0
    sleep 0.1
  done
  falla "$1: no notification shown"
}

# esperar_largo <file> <bytes>: waits up to 5 s for the file to have that length.
esperar_largo() {
  local _
  for _ in $(seq 50); do
    [ -f "$1" ] && [ "$(stat -c %s "$1")" = "$2" ] && return 0
    sleep 0.1
  done
  falla "$1 is not $2 bytes long (it is $(stat -c %s "$1" 2>/dev/null || echo missing))"
}

# comprobar_ficha <file> <index> <names> <surnames> <day> <month> <year>:
# one 72-byte record of a data file.
comprobar_ficha() {
  local error
  error=$("$PYTHON" - "$@" 2>&1 <<'PY'
import struct, sys
archivo, i, nom, ape, dia, mes, anio = sys.argv[1:]
datos = open(archivo, "rb").read()[int(i) * 72:(int(i) + 1) * 72]
if len(datos) != 72:
    sys.exit("%s has no record %s" % (archivo, i))
visto = (datos[0:33].split(b"\0")[0].decode("cp850"), datos[33:66].split(b"\0")[0].decode("cp850"),
         struct.unpack("<bbi", datos[66:72]))
esperado = (nom, ape, (int(dia), int(mes), int(anio)))
if visto != esperado:
    sys.exit("record %s of %s is %r, expected %r" % (i, archivo, visto, esperado))
PY
  ) || falla "$error"
}

# termina <what> <status> [text...]: the last run of a terminal command
# (ESTADO, SALIDA) ended with that status and printed each text (a whole line).
termina() {
  local caso=$1 estado=$2 texto
  shift 2
  [ "$ESTADO" = "$estado" ] || falla "$caso: exit status $ESTADO, expected $estado; it printed:
$SALIDA"
  for texto in "$@"; do
    grep -qxF -- "$texto" <<<"$SALIDA" || falla "$caso: no line \"$texto\" in
$SALIDA"
  done
}

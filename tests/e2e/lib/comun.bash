# Shared by the end-to-end scripts: a private X server, a scratch copy of the
# program (its data file and temporary copy live beside it), waiting for
# windows, and failing with a message. Source it, then call preparar "$1".

set -u

falla() {
  echo "FALLA: $*" >&2
  [ -n "${DISPLAY:-}" ] && command -v import >/dev/null && import -display "$DISPLAY" -window root "$DIR/pantalla.png" 2>/dev/null && echo "captura: $DIR/pantalla.png" >&2
  exit 1
}

# preparar <Festin>: DIR (scratch directory with the program as $DIR/Festin)
# and DISPLAY (a fresh Xvfb); both go away when the script ends.
preparar() {
  local programa=$1
  DIR=$(mktemp -d /tmp/zevizovozi-e2e-XXXXXX)
  cp "$programa" "$DIR/Festin"
  local n
  for n in $(seq 0 40); do
    local d=$(( 100 + (RANDOM % 800) ))
    [ -e "/tmp/.X11-unix/X$d" ] || [ -e "/tmp/.X$d-lock" ] && continue
    Xvfb ":$d" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    XVFB_PID=$!
    export DISPLAY=":$d"
    for _ in $(seq 1 50); do
      xdpyinfo >/dev/null 2>&1 && break
      sleep 0.1
    done
    xdpyinfo >/dev/null 2>&1 && break
    kill "$XVFB_PID" 2>/dev/null
  done
  xdpyinfo >/dev/null 2>&1 || falla "Xvfb no arrancó"
  unset QT_QPA_PLATFORM
  trap limpiar EXIT
}

limpiar() {
  [ -n "${PROG_PID:-}" ] && kill "$PROG_PID" 2>/dev/null
  [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null
  [ "${CONSERVAR:-0}" = 1 ] || rm -rf "$DIR"
}

# arrancar [faketime-date] args...: starts the program in the background, PROG_PID.
arrancar() {
  local fecha=$1
  shift
  if [ -n "$fecha" ]; then
    (cd "$DIR" && exec faketime "$fecha" ./Festin "$@") &
  else
    (cd "$DIR" && exec ./Festin "$@") &
  fi
  PROG_PID=$!
}

# esperar_ventana <title regexp> [seconds]: prints the window id.
esperar_ventana() {
  local nombre=$1 limite=${2:-20} id=""
  for _ in $(seq 1 $((limite * 10))); do
    id=$(xdotool search --onlyvisible --name "$nombre" 2>/dev/null | head -1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# tecla <window id> <keys...>: focuses the window and sends the keys.
tecla() {
  local id=$1
  shift
  xdotool windowactivate --sync "$id" >/dev/null 2>&1 || xdotool windowfocus --sync "$id" >/dev/null 2>&1
  sleep 0.2
  xdotool key --clearmodifiers "$@"
}

# esperar_fin [seconds]: waits for the program to end; prints its status.
esperar_fin() {
  local limite=${1:-20}
  for _ in $(seq 1 $((limite * 10))); do
    if ! kill -0 "$PROG_PID" 2>/dev/null; then
      wait "$PROG_PID"
      echo $?
      PROG_PID=""
      return 0
    fi
    sleep 0.1
  done
  return 1
}

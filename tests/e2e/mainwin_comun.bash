# Shared steps of the main window's end-to-end scripts (sourced, not run):
# a private X display, a copy of the program in a temporary directory (where
# its data file and temporary copy live), today fixed with faketime, waiting
# for windows by title, and a failure that says what went wrong.

HOY_E2E="2024-06-15 12:00:00"

falla() {
    echo "FALLO: $*" >&2
    exit 1
}

terminar_entorno() {
    [ -n "${PID_FESTIN:-}" ] && { kill -9 "$PID_FESTIN"; wait "$PID_FESTIN"; } 2>/dev/null
    [ -n "${PID_XVFB:-}" ] && kill "$PID_XVFB" 2>/dev/null
    [ -n "${DIR_E2E:-}" ] && rm -rf "$DIR_E2E"
    return 0
}

# $1: the program. Leaves DIR_E2E and DISPLAY set.
iniciar_entorno() {
    [ -x "$1" ] || falla "no program at '$1'"
    DIR_E2E=$(mktemp -d)
    trap terminar_entorno EXIT
    cp "$1" "$DIR_E2E/Festin"
    Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp 5>"$DIR_E2E/pantalla" 2>/dev/null &
    PID_XVFB=$!
    for _ in $(seq 100); do
        [ -s "$DIR_E2E/pantalla" ] && break
        sleep 0.1
    done
    [ -s "$DIR_E2E/pantalla" ] || falla "Xvfb did not start"
    export DISPLAY=":$(head -n1 "$DIR_E2E/pantalla")"
}

# Starts the program from its directory, today being HOY_E2E. Leaves PID_FESTIN,
# the program's own process: the library is preloaded directly, since the
# faketime command would run the program as its child, out of reach of kill.
lanzar_festin() {
    local lib
    lib=$(ls /usr/lib/*/faketime/libfaketime.so.1 /usr/lib/faketime/libfaketime.so.1 2>/dev/null | head -n1)
    [ -n "$lib" ] || falla "libfaketime is not installed"
    (cd "$DIR_E2E" && LD_PRELOAD="$lib" FAKETIME="@$HOY_E2E" exec ./Festin "$@") >"$DIR_E2E/salida" 2>&1 &
    PID_FESTIN=$!
}

# $1: a regular expression for a window title. Prints the window's id.
esperar_ventana() {
    local id
    id=$(timeout 20 xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n1)
    [ -n "$id" ] || falla "no window titled like '$1' appeared (windows: $(titulos))"
    echo "$id"
}

titulos() {
    xdotool search --onlyvisible --name '.' getwindowname %@ 2>/dev/null | tr '\n' '|'
}

# Gives the keyboard to a window and presses keys there.
teclas() {
    local ventana=$1
    shift
    xdotool windowfocus --sync "$ventana" 2>/dev/null
    xdotool key --delay 80 "$@"
}

escribir() {
    xdotool type --delay 60 "$1"
}

esperar_fin_festin() {
    for _ in $(seq 100); do
        kill -0 "$PID_FESTIN" 2>/dev/null || { wait "$PID_FESTIN" 2>/dev/null; PID_FESTIN=; return 0; }
        sleep 0.1
    done
    falla "the program did not end"
}

# $1: the file, $2: its expected length.
esperar_largo() {
    for _ in $(seq 50); do
        [ -f "$1" ] && [ "$(stat -c %s "$1")" = "$2" ] && return 0
        sleep 0.1
    done
    falla "$1 is not $2 bytes long (it is $(stat -c %s "$1" 2>/dev/null || echo missing))"
}

# Checks one 72-byte record of a data file: $1 file, $2 index, $3 names,
# $4 surnames, $5 day, $6 month, $7 year.
comprobar_ficha() {
    python3 - "$@" <<'PY' || exit 1
import struct, sys
archivo, i, nom, ape, dia, mes, anio = sys.argv[1:]
datos = open(archivo, "rb").read()[int(i) * 72:(int(i) + 1) * 72]
visto = (datos[0:33].split(b"\0")[0].decode("cp850"), datos[33:66].split(b"\0")[0].decode("cp850"),
         struct.unpack("<bbi", datos[66:72]))
esperado = (nom, ape, (int(dia), int(mes), int(anio)))
if visto != esperado:
    sys.exit("FALLO: record %s of %s is %r, expected %r" % (i, archivo, visto, esperado))
PY
}

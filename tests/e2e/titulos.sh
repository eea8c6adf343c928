#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Dialog titles whole at 96, 144 and 192 dpi, in the title bars a window
# manager (openbox) draws: the edit dialog's and the days dialog's bars show
# the very picture of their title that the bar of a wide window of the same
# title shows, not a title cut short ("¿Cu…ías?"). The screenshots stay in
# $ZEVIZOVOZI_CAPTURAS when it names a directory.
source "$(dirname "$0")/lib/comun.bash"
preparar "${1:-}"

escribir_fichas "$DIR/Festin.AGD" "Íñigo Ángel|Álvarez Gómez|15|6|1990"
command -v xmessage >/dev/null || falla "xmessage is not installed"
command -v convert >/dev/null || falla "imagemagick is not installed"

# barra <window id> <file.ppm>: a picture of the title bar the window
# manager draws above the window (its frame's top, _NET_FRAME_EXTENTS).
barra() {
  local geometria x y ancho izquierda derecha arriba
  geometria=$(xwininfo -id "$1") || return 1
  x=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$geometria")
  y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$geometria")
  ancho=$(sed -n 's/^ *Width: *//p' <<<"$geometria")
  read -r izquierda derecha arriba _ < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.* = //p' | tr -d ,)
  [ -n "${arriba:-}" ] && [ "$arriba" -gt 0 ] || return 1
  import -window root "$2.png" &&
    convert "$2.png" -crop "$((ancho + izquierda + derecha))x${arriba}+$((x - izquierda))+$((y - arriba))" +repage \
      -depth 8 "ppm:$2"
}

# comparar <reference.ppm> <bar.ppm>: "<differing> <all>" pixels of the
# reference bar's title at its best place in the other bar.
comparar() {
  "$PYTHON" - "$1" "$2" <<'PY'
import sys

def leer(nombre):
    datos = open(nombre, "rb").read()
    campos, pos = [], 0
    while len(campos) < 4:
        while datos[pos:pos + 1].isspace():
            pos += 1
        fin = pos
        while not datos[fin:fin + 1].isspace():
            fin += 1
        campos.append(datos[pos:fin])
        pos = fin
    ancho, alto = int(campos[1]), int(campos[2])
    pix = datos[pos + 1:]
    return ancho, alto, lambda x, y: pix[3 * (y * ancho + x):3 * (y * ancho + x) + 3]

def distinto(a, b):
    return sum(abs(p - q) for p, q in zip(a, b)) > 60

ra, rh, ref = leer(sys.argv[1])
ba, bh, bar = leer(sys.argv[2])
if rh != bh:
    sys.exit("the bars are %d and %d pixels tall" % (rh, bh))
# The title: the columns of the wide bar's middle that differ from its
# background there, the label's, far from the icon and the buttons.
fondo = ra * 3 // 10
columnas = [x for x in range(fondo, ra * 8 // 10)
            if any(distinto(ref(x, y), ref(fondo, y)) for y in range(rh))]
if not columnas:
    sys.exit("the wide bar shows no title")
izq, der = columnas[0] - 1, columnas[-1] + 1
ancho = der - izq + 1
# Where the same picture lies in the window's bar, pixel for pixel.
mejor = ancho * rh
for x0 in range(0, ba - ancho + 1):
    malos = 0
    for x in range(ancho):
        for y in range(rh):
            malos += distinto(ref(izq + x, y), bar(x0 + x, y))
        if malos >= mejor:
            break
    mejor = min(mejor, malos)
print("%d %d" % (mejor, ancho * rh))
PY
}

# comprobar_titulo_entero <what> <window id> <title> <name>: the window's title
# bar shows its title as a 1000-pixel-wide window titled alike shows it;
# <name> names its screenshots. The window manager redraws a bar some time
# after its window is activated or retitled, the longer the busier the
# machine: both bars are taken anew until they agree, 20 times at most.
comprobar_titulo_entero() {
  local que=$1 id=$2 titulo=$3 referencia="" pid _ veredicto="" malos=1 todos=0
  xmessage -geometry 1000x60 -name referencia referencia 2>/dev/null &
  pid=$!
  for _ in $(seq 600); do
    referencia=$(xdotool search --onlyvisible --classname '^referencia$' 2>/dev/null | head -n 1)
    [ -n "$referencia" ] && break
    sleep 0.1
  done
  [ -n "$referencia" ] || falla "$que: the reference window did not appear"
  xprop -id "$referencia" -f _NET_WM_NAME 8u -set _NET_WM_NAME "$titulo"
  for _ in $(seq 20); do
    malos=1 todos=0
    xdotool windowactivate --sync "$id" >/dev/null 2>&1
    sleep 0.5
    barra "$id" "$DIR/barra.ppm" || falla "$que: no title bar around window $id"
    xdotool windowactivate --sync "$referencia" >/dev/null 2>&1
    sleep 0.5
    barra "$referencia" "$DIR/referencia.ppm" || falla "$que: no title bar around the reference window"
    veredicto=$(comparar "$DIR/referencia.ppm" "$DIR/barra.ppm" 2>&1) && read -r malos todos <<<"$veredicto" &&
      [ "$((malos * 100))" -le "$todos" ] && break
  done
  kill "$pid"
  wait "$pid" 2>/dev/null
  if [ -n "${ZEVIZOVOZI_CAPTURAS:-}" ]; then
    convert "$DIR/barra.ppm" "$ZEVIZOVOZI_CAPTURAS/$4-barra.png"
    convert "$DIR/referencia.ppm" "$ZEVIZOVOZI_CAPTURAS/$4-referencia.png"
  fi
  [ "$todos" -gt 0 ] || falla "$que: $veredicto"
  [ "$((malos * 100))" -le "$todos" ] ||
    falla "$que: the title bar does not show \"$titulo\" whole ($malos of its $todos pixels differ at best)"
}

for dpi in 96 144 192; do
  gestor_iniciar "$dpi"
  arrancar "$HOY_E2E"
  principal=$(esperar_ventana '^Zevizovozi - Festin\.AGD$') || falla "$dpi dpi: the main window did not appear"
  tecla "$principal" e
  edicion=$(esperar_ventana '^Edición$') || falla "$dpi dpi: e did not open the edit dialog"
  comprobar_titulo_entero "the edit dialog at $dpi dpi" "$edicion" "Edición" "edicion-$dpi"
  tecla "$edicion" Escape
  tecla "$principal" ctrl+p
  dias=$(esperar_ventana '^¿Cuantos Días\?$') || falla "$dpi dpi: Ctrl+P did not open the days dialog"
  comprobar_titulo_entero "the days dialog at $dpi dpi" "$dias" "¿Cuantos Días?" "dias-$dpi"
  tecla "$dias" Escape
  informe=$(esperar_ventana '^Zevizovozi entre') || falla "$dpi dpi: the next days' report did not open"
  tecla "$informe" Escape
  tecla "$principal" F3
  esperar_fin_bien "$dpi dpi: F3"
  gestor_parar
done
echo "titulos: OK"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every window carries the program's icon from the first run on (nothing kept
# from an earlier run): the main window, a report opened from it, the About
# box, and a report that is the first window of its run. Each holds the very
# pictures of the main window's icon, at 32, 64 and 128 pixels, never Qt's
# generic one.
source "$(dirname "$0")/lib/comun.bash"
preparar "${1:-}"

escribir_fichas "$DIR/Festin.AGD" "Ícaro|Ñandú|12|6|1985"
command -v xprop >/dev/null || falla "xprop is not installed"

# icono <window id>: its _NET_WM_ICON, every picture with its pixels.
icono() {
  xprop -id "$1" -notype _NET_WM_ICON 2>/dev/null
}

# comprobar_icono <what> <window id>
comprobar_icono() {
  local visto
  visto=$(icono "$2")
  [ "$visto" = "$propio" ] || falla "$1 carries the icon $(grep -o 'Icon ([0-9]* x [0-9]*)' <<<"$visto" | tr '\n' ' ')"
}

arrancar "$HOY_E2E"
principal=$(esperar_ventana '^Zevizovozi - Festin\.AGD$') || falla "the main window did not appear"
propio=$(icono "$principal")
tamanos=$(grep -o 'Icon ([0-9]* x [0-9]*)' <<<"$propio" | tr '\n' ' ')
[ "$tamanos" = "Icon (32 x 32) Icon (64 x 64) Icon (128 x 128) " ] || falla "the main window carries the icon $tamanos"

tecla "$principal" ctrl+s
informe=$(esperar_ventana '^Zevizovozi de la Semana') || falla "Ctrl+S did not open the week report"
comprobar_icono "the week report" "$informe"
tecla "$informe" Escape
tecla "$principal" alt+a i
acerca=$(esperar_ventana '^Acerca de\.\.\.$') || falla "the About box did not open"
comprobar_icono "the About box" "$acerca"
tecla "$acerca" Escape
tecla "$principal" F3
esperar_fin_bien "F3"

rm -rf "$XDG_CACHE_HOME"
arrancar "$HOY_E2E" /V:S /D
dia=$(esperar_ventana '^Zevizovozi del Día') || falla "/V:S /D showed no day report"
comprobar_icono "the day report of /V:S /D" "$dia"
tecla "$dia" Escape
esperar_fin_bien "/V:S /D"
echo "iconos: OK"

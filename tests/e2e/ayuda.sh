#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Each of the help switches that --help and festin.1 give (/?, /h, /H, and
# with "-") shows the help box; Enter closes it and the program ends with 0.
# --help names them all.
source "$(dirname "$0")/lib/comun.bash"
preparar "${1:-}"

ayuda=$("$DIR/Festin" --help) || falla "festin --help failed"
grep -qF "/?, /h, /H" <<<"$ayuda" || falla "--help does not name the help switches"
for interruptor in /? /h /H -? -h -H; do
  arrancar "" "$interruptor"
  id=$(esperar_ventana "Ayuda de Parámetros") || falla "$interruptor: the help box did not appear"
  tecla "$id" Return
  esperar_fin_bien "after the help box of $interruptor" 10
done
echo "ayuda: OK"

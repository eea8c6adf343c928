#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window layer's module beside the program is checked before it is used:
# one of another build (another version, another window table entry) and a
# truncated copy, as an interrupted upgrade leaves it, are refused with one
# line on standard error and status 1, where the window would have opened.
# A run that shows nothing never loads the module, so a broken one does not
# stop "Festin /D" on a day that lists nobody.
source "$(dirname "$0")/lib/comun.bash"
preparar "${1:-}"
AJENOS=${ZEVIZOVOZI_MODULOS_AJENOS:-}
[ -f "$AJENOS/modulo_otra_version.so" ] || falla "ZEVIZOVOZI_MODULOS_AJENOS does not name the test modules ('$AJENOS')"
cp "$DIR/festin-qt.so" "$DIR/bueno.so"
TAM=$(stat -c %s "$DIR/bueno.so")

# rechazado <what> <reason>: the main window's run must end with status 1
# and the one line that names the module and the reason.
rechazado() {
  local caso=$1 motivo=$2 estado
  (cd "$DIR" && exec timeout 20 ./Festin) >"$DIR/out" 2>"$DIR/err" </dev/null
  estado=$?
  [ "$estado" = 1 ] || falla "$caso: exit status $estado, expected 1 (stderr: $(cat "$DIR/err"))"
  [ -s "$DIR/out" ] && falla "$caso: wrote on standard output: $(cat "$DIR/out")"
  [ "$(cat "$DIR/err")" = "festin: no se puede cargar $DIR/festin-qt.so: $motivo" ] ||
    falla "$caso: stderr was: $(cat "$DIR/err")"

  (cd "$DIR" && LD_PRELOAD="$FAKETIME_LIB" FAKETIME="@1996-03-06 12:00:00" FAKETIME_DONT_FAKE_MONOTONIC=1 \
    exec timeout 20 ./Festin /D) >"$DIR/out" 2>"$DIR/err" </dev/null ||
    falla "$caso: Festin /D on a day without birthdays ended with status $?"
  [ -s "$DIR/out" ] || [ -s "$DIR/err" ] && falla "$caso: Festin /D printed: $(cat "$DIR/out" "$DIR/err")"
  return 0
}

escribir_fichas "$DIR/Festin.AGD" "Ana|Sur|5|3|1960"

otra="es de otra versión del programa"
cp "$AJENOS/modulo_otra_version.so" "$DIR/festin-qt.so"
rechazado "a module of another version" "$otra"
cp "$AJENOS/modulo_otra_ventana.so" "$DIR/festin-qt.so"
rechazado "a module with another window table entry" "$otra"

danado="el archivo falta, está incompleto o está dañado"
for largo in 0 64 $((TAM / 2)) $((TAM - 1)); do
  head -c "$largo" "$DIR/bueno.so" >"$DIR/festin-qt.so"
  rechazado "the module cut to $largo of its $TAM bytes" "$danado"
done
rm "$DIR/festin-qt.so"
rechazado "no module" "$danado"

# The whole module again: the main window opens.
cp "$DIR/bueno.so" "$DIR/festin-qt.so"
arrancar "$HOY_E2E"
id=$(esperar_ventana '^Zevizovozi - Festin\.AGD$') || falla "the whole module: the main window did not appear"
tecla "$id" F3
esperar_fin_bien "the whole module"
echo "modulo: OK"

#!/usr/bin/env bash
# A run that shows nothing starts no toolkit: "Festin /D" on a day without
# birthdays, its file opens traced. The first run keeps a record of what Qt
# measured (the screen, the default font); later runs take the measures from
# it and never load Qt's platform plugin or a font. When what decides the
# measures changes (Qt's scale factor, the X server's Xft.dpi), or the record
# is damaged, Qt measures again. A day with birthdays shows its window, placed from the
# record, and Qt finds the record right.
source "$(dirname "$0")/lib/comun.bash"
preparar "${1:-}"
command -v strace >/dev/null || falla "strace is not installed"

escribir_fichas "$DIR/Festin.AGD" "Ana|Sur|5|3|1960"
REGISTRO="$XDG_CACHE_HOME/zevizovozi/medidas"

# trazar <what> <date> [VAR=value...]: runs "Festin /D" traced; it must end
# by itself with status 0. TRAZA is the list of files it opened.
trazar() {
  local caso=$1 fecha=$2
  shift 2
  TRAZA="$DIR/traza.log"
  # A sanitizer build cannot look for leaks under a tracer.
  (cd "$DIR" && env "$@" ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" LD_PRELOAD="$FAKETIME_LIB" FAKETIME="@$fecha" \
    FAKETIME_DONT_FAKE_MONOTONIC=1 timeout 20 strace -f -qq -e trace=openat,open -o "$TRAZA" ./Festin /D) >>"$DIR/salida.log" 2>&1 ||
    falla "$caso: Festin /D did not end with status 0"
}

# cargo_qt <what> yes|no: whether the traced run loaded Qt's platform plugin.
cargo_qt() {
  local caso=$1 esperado=$2 visto=no
  grep -q 'platforms/libq' "$TRAZA" && visto=yes
  [ "$visto" = "$esperado" ] || falla "$caso: Qt's platform plugin loaded: $visto, expected $esperado"
}

trazar "first run" "1996-03-06 12:00:00"
cargo_qt "first run" yes
[ -s "$REGISTRO" ] || falla "first run: no record of the measures at $REGISTRO"
head -n 1 "$REGISTRO" | grep -qx "medidas 1" || falla "first run: the record reads: $(cat "$REGISTRO")"
primero=$(cat "$REGISTRO")

trazar "second run" "1996-03-06 12:00:00"
cargo_qt "second run" no
if grep -Eq '\.(ttf|otf|pcf)' "$TRAZA"; then falla "second run: a font was opened"; fi
[ "$(cat "$REGISTRO")" = "$primero" ] || falla "second run: the record changed"

trazar "another scale factor" "1996-03-06 12:00:00" QT_SCALE_FACTOR=1
cargo_qt "another scale factor" yes

# The X server's own answers count too: another Xft.dpi among its resources.
xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER 'Xft.dpi:	144'
trazar "another Xft.dpi" "1996-03-06 12:00:00"
cargo_qt "another Xft.dpi" yes
grep -q '^base ' "$REGISTRO" && [ "$(cat "$REGISTRO")" != "$primero" ] ||
  falla "another Xft.dpi: the record was not written with Qt's new measures: $(cat "$REGISTRO")"
xprop -root -remove RESOURCE_MANAGER

printf 'medidas 1\nhuella zz\npantalla -5\n' >"$REGISTRO"
trazar "damaged record" "1996-03-06 12:00:00"
cargo_qt "damaged record" yes
[ "$(cat "$REGISTRO")" = "$primero" ] || falla "damaged record: not written anew: $(cat "$REGISTRO")"

# Somebody to show: the window appears, and Qt finds the measures it was
# placed with as the record has them (else it would write the record anew).
arrancar "1996-03-05 12:00:00" /D
id=$(esperar_ventana "^Zevizovozi del Día") || falla "day with birthdays: no report window"
comprobar_titulo "day with birthdays" "$id" "Zevizovozi del Día 05/03/1996"
tecla "$id" Return
esperar_fin_bien "day with birthdays"
[ "$(cat "$REGISTRO")" = "$primero" ] || falla "day with birthdays: Qt measured otherwise: $(cat "$REGISTRO")"
echo "pm_realizacion: OK"

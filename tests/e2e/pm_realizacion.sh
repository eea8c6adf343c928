#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A run that shows nothing starts no toolkit: "Festin /D" on a day without
# birthdays, its file opens traced, loads neither the window layer's module
# nor any of Qt's libraries, opens no font, writes nothing in the cache
# directory and ends with 0 and no output; so it does whatever the session
# (another scale factor, the offscreen platform) and with no display at all.
# A day with birthdays shows its window.
source "$(dirname "$0")/lib/comun.bash"
preparar "${1:-}"
command -v strace >/dev/null || falla "strace is not installed"

escribir_fichas "$DIR/Festin.AGD" "Ana|Sur|5|3|1960"

# nadie <what> [VAR=value... | -u VAR...]: runs "Festin /D" traced on a day
# that lists nobody; it must end by itself with status 0 and print nothing,
# having opened no Qt library, module or font.
nadie() {
  local caso=$1 traza="$DIR/traza.log"
  shift
  # A sanitizer build cannot look for leaks under a tracer.
  (cd "$DIR" && exec env "$@" ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" LD_PRELOAD="$FAKETIME_LIB" \
    FAKETIME="@1996-03-06 12:00:00" FAKETIME_DONT_FAKE_MONOTONIC=1 timeout 20 \
    strace -f -qq -e trace=openat,open -o "$traza" ./Festin /D) >"$DIR/out" 2>"$DIR/err" </dev/null ||
    falla "$caso: Festin /D did not end with status 0 (stderr: $(cat "$DIR/err"))"
  [ -s "$DIR/out" ] && falla "$caso: Festin /D wrote on standard output: $(cat "$DIR/out")"
  [ -s "$DIR/err" ] && falla "$caso: Festin /D wrote on standard error: $(cat "$DIR/err")"
  if grep -Eq 'festin-qt\.so|libQt6|platforms/libq|\.(ttf|otf|pcf)' "$traza"; then
    falla "$caso: the toolkit was loaded: $(grep -E 'festin-qt\.so|libQt6|platforms/libq|\.(ttf|otf|pcf)' "$traza" | head -n 3)"
  fi
  if [ -n "$(ls -A "$XDG_CACHE_HOME" 2>/dev/null)" ]; then
    falla "$caso: something was written in the cache directory: $(ls -AR "$XDG_CACHE_HOME")"
  fi
}

nadie "first run"
nadie "second run"
nadie "another scale factor" QT_SCALE_FACTOR=2
nadie "the offscreen platform" QT_QPA_PLATFORM=offscreen
nadie "no display" -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM

# Somebody to show: the window appears.
arrancar "1996-03-05 12:00:00" /D
id=$(esperar_ventana "^Zevizovozi del Día") || falla "day with birthdays: no report window"
comprobar_titulo "day with birthdays" "$id" "Zevizovozi del Día 05/03/1996"
tecla "$id" Return
esperar_fin_bien "day with birthdays"
[ -e "$XDG_CACHE_HOME/zevizovozi" ] && falla "day with birthdays: the program wrote in the cache directory"
echo "pm_realizacion: OK"

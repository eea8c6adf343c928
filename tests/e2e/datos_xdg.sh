#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program installed where its user may not write (a read-only mount of
# its directory, as an install under /usr is to an ordinary user): its data
# file and temporary copy live in $XDG_DATA_HOME/zevizovozi, by default
# ~/.local/share/zevizovozi, made with mode 0700 on the first start. One
# user adds and saves a record there; a bare /F: name is looked for there;
# a second user has data of their own; the program's directory is never
# written. A data directory whose name has no code page 850 form works too;
# one that cannot be made is said so, and the program ends with status 1.
source "$(dirname "$0")/lib/comun.bash"
preparar "${1:-}"

mkdir "$DIR/programa"
cp "$DIR/Festin" "$DIR/festin-qt.so" "$(dirname "$1")/festin-contactos" "$DIR/programa/"
unshare --map-root-user --mount true 2>/dev/null || falla "this system cannot make a mount namespace (unshare)"

# arrancar_solo_lectura [switches...]: starts the program from its directory
# mounted read-only, today being $HOY_E2E. The mount namespace is the
# program's alone; PROG_PID is the program itself (unshare and sh exec it).
arrancar_solo_lectura() {
  fuera_de_subshell arrancar_solo_lectura
  [ -z "$PROG_PID" ] || falla "arrancar_solo_lectura: the program started before is still running"
  (cd "$DIR/programa" && LD_PRELOAD="$FAKETIME_LIB" FAKETIME="@$HOY_E2E" FAKETIME_DONT_FAKE_MONOTONIC=1 \
    exec unshare --map-root-user --mount sh -c \
      'mount --bind "$PWD" "$PWD" && mount -o remount,bind,ro "$PWD" && cd "$PWD" && exec ./Festin "$@"' \
      sh "$@") >>"$DIR/salida.log" 2>&1 &
  PROG_PID=$!
}

export HOME="$DIR/ana"
mkdir "$HOME"
unset XDG_DATA_HOME
datos="$HOME/.local/share/zevizovozi"

# ------------------------------------------------- first start, a record saved
arrancar_solo_lectura
principal=$(esperar_ventana '^Zevizovozi - Festin\.AGD$') || falla "the main window did not appear"
[ -d "$datos" ] || falla "$datos was not made on the first start"
[ "$(stat -c %a "$datos")" = 700 ] || falla "$datos has mode $(stat -c %a "$datos"), not 700"
tecla "$principal" Insert
edicion=$(esperar_ventana '^Edici') || falla "Insert did not open the edit dialog"
alta_guardada "$principal" "$edicion" "$datos" Ana Sur 15 6 1980
[ "$(ls -A "$DIR/programa" | tr '\n' ' ')" = "Festin festin-contactos festin-qt.so " ] ||
  falla "the program's directory holds more than the program: $(ls -A "$DIR/programa")"

# ------------------------------------------- the next start finds the record
arrancar_solo_lectura /D
informe=$(esperar_ventana '^Zevizovozi del Día') || falla "/D did not show the saved record's birthday"
comprobar_lista "/D on the saved data" "Zevizovozi del Día 15/06/2024" "Ana Sur festin 44 años"
tecla "$informe" Return
esperar_fin_bien "/D on the saved data"

# ---------------------------------------- a bare /F: name is in the data directory
escribir_fichas "$datos/otro.agd" "Eva|Este|15|6|2000"
arrancar_solo_lectura /F:otro.agd /D
informe=$(esperar_ventana '^Zevizovozi del Día') || falla "/F:otro.agd /D showed no report"
comprobar_lista "/F:otro.agd /D" "Zevizovozi del Día 15/06/2024" "Eva Este festin 24 años"
tecla "$informe" Return
esperar_fin_bien "/F:otro.agd /D"

# ------------------------------------------------ a second user: data of their own
export HOME="$DIR/luis"
mkdir "$HOME"
arrancar_solo_lectura /D
esperar_fin_bien "/D of a second user, who has nobody yet"
[ -d "$HOME/.local/share/zevizovozi" ] || falla "the second user got no data directory"
[ -z "$(ls -A "$HOME/.local/share/zevizovozi")" ] || falla "the second user's data directory is not empty"

# ---------------------------------------------------------- $XDG_DATA_HOME
export XDG_DATA_HOME="$DIR/datos propios"
arrancar_solo_lectura
principal=$(esperar_ventana '^Zevizovozi - Festin\.AGD$') || falla "the main window did not appear with XDG_DATA_HOME"
[ -d "$XDG_DATA_HOME/zevizovozi" ] || falla "no data directory in \$XDG_DATA_HOME"
tecla "$principal" F3
esperar_fin_bien "F3 with XDG_DATA_HOME"

# ---------------------------------- a name without a code page 850 form
export XDG_DATA_HOME="$DIR/Документы łukasza"
arrancar_solo_lectura
principal=$(esperar_ventana '^Zevizovozi - Festin\.AGD$') ||
  falla "the main window did not appear with XDG_DATA_HOME=$XDG_DATA_HOME ($(tail -n 3 "$DIR/salida.log"))"
tecla "$principal" Insert
edicion=$(esperar_ventana '^Edici') || falla "Insert did not open the edit dialog"
alta_guardada "$principal" "$edicion" "$XDG_DATA_HOME/zevizovozi" Lukasz Nowak 15 6 1990

# ------------------------------------------ a data directory that cannot be made
: >"$DIR/un archivo"
export XDG_DATA_HOME="$DIR/un archivo"
arrancar_solo_lectura
caja=$(esperar_ventana '^¡ATENCION!$') || falla "a data directory that cannot be made gave no message"
tecla "$caja" Return
esperar_fin 20 || falla "the program did not end after its data directory's message"
[ "$ESTADO" = 1 ] || falla "the program ended with status $ESTADO without a data directory, expected 1"
# festin-contactos needs that directory only for the default data file.
contactos() {
  (cd "$DIR/programa" && exec unshare --map-root-user --mount sh -c \
    'mount --bind "$PWD" "$PWD" && mount -o remount,bind,ro "$PWD" && exec ./festin-contactos "$@"' sh "$@") \
    >"$DIR/contactos.log" 2>&1
}
contactos exportar "$DIR/todos.ics" --datos "$DIR/ana/.local/share/zevizovozi/Festin.AGD" ||
  falla "festin-contactos --datos failed without the default data directory: $(cat "$DIR/contactos.log")"
grep -q 'SUMMARY:Cumpleaños de Ana Sur' "$DIR/todos.ics" 2>/dev/null || falla "the export with --datos lacks its record"
contactos exportar "$DIR/Документы łukasza/lukasz.ics" --datos "$DIR/Документы łukasza/zevizovozi/Festin.AGD" ||
  falla "festin-contactos --datos in a directory without a code page 850 name failed: $(cat "$DIR/contactos.log")"
grep -q 'SUMMARY:Cumpleaños de Lukasz Nowak' "$DIR/Документы łukasza/lukasz.ics" 2>/dev/null ||
  falla "the export in a directory without a code page 850 name lacks its record"
contactos exportar "$DIR/otro.ics"
estado=$?
[ "$estado" = 1 ] && grep -q 'directorio de datos del programa' "$DIR/contactos.log" ||
  falla "festin-contactos without --datos nor a data directory: status $estado, $(cat "$DIR/contactos.log")"
# An import refused for the program's unsaved changes names the directory
# that holds them, here one without a code page 850 name.
export XDG_DATA_HOME="$DIR/Документы łukasza"
: >"$XDG_DATA_HOME/zevizovozi/Festin.TMP"
printf '%s\r\n' "BEGIN:VCARD" "VERSION:3.0" "N:Nueva;Ana;;;" "BDAY:1990-01-01" "END:VCARD" >"$DIR/nueva.vcf"
contactos importar "$DIR/nueva.vcf"
estado=$?
[ "$estado" = 1 ] && grep -qF "existe la copia Festin.TMP en su directorio de datos «$XDG_DATA_HOME/zevizovozi»." \
  "$DIR/contactos.log" || falla "an import beside the program's copy: status $estado, $(cat "$DIR/contactos.log")"
echo "datos_xdg: OK"

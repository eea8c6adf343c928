#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# festin-contactos as a user runs it, with no display at all, today being
# Saturday 19/07/2031: wrong usage, a trial import that writes nothing, an
# import into the program's default data file that the program then shows in
# its day report, a second import that adds nothing, the refusal while the
# program has unsaved changes or its main window open, one file under two
# names (links) refused, exports to .ics and .vcf named relative to the
# working directory, the vCard round trip to the same bytes, the files that
# cannot be read or written, a data file cut short and names too long.
source "$(dirname "$0")/lib/comun.bash"
preparar "${1:-}"

HOY="2031-07-19 12:00:00"
COMANDO="$(dirname "$1")/festin-contactos"
[ -x "$COMANDO" ] || falla "festin-contactos is not beside $1"
cp "$COMANDO" "$DIR/festin-contactos"
DATOS="$DIR/Festin.AGD"

# contactos <directory> <arguments...>: runs the command from that directory
# with no display and no window system, and a toolkit platform that does not
# exist, so that starting the toolkit at all would end the run; sets SALIDA
# (what it printed, both streams) and ESTADO.
contactos() {
  local donde=$1
  shift
  SALIDA=$(cd "$donde" && env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR QT_QPA_PLATFORM=ninguna \
    LD_PRELOAD="$FAKETIME_LIB" FAKETIME="@$HOY" "$DIR/festin-contactos" "$@" 2>&1)
  ESTADO=$?
}

# ------------------------------------------------------------ wrong usage
contactos "$DIR"
termina "no order" 2 "festin-contactos: falta la orden: importar, exportar, publicar o sincronizar."
contactos "$DIR" agregar x.vcf
termina "unknown order" 2 "festin-contactos: orden desconocida: agregar"
contactos "$DIR" importar
termina "no vCard" 2 "festin-contactos: falta el archivo de contactos (.vcf) o la dirección de la libreta."
contactos "$DIR" importar a.vcf b.vcf
termina "two vCards" 2 "festin-contactos: sobra el argumento b.vcf"
contactos "$DIR" importar a.vcf --datos
termina "--datos without a file" 2 "festin-contactos: falta el archivo de datos después de --datos."
contactos "$DIR" exportar salida.txt
termina "unknown format" 2 \
  "festin-contactos: el archivo de salida debe terminar en .ics (calendario) o en .vcf (contactos)."
contactos "$DIR" exportar salida.ics --prueba
termina "--prueba with exportar" 2 "festin-contactos: opción desconocida: --prueba"
contactos "$DIR" exportar copia.vcf --datos ./copia.vcf
termina "the data file as the output" 2 \
  "festin-contactos: el archivo de datos no puede ser también el de contactos o el de salida."
# Each way of asking for the usage that the usage itself and the manual give.
for ayuda in --help --ayuda -h; do
  contactos "$DIR" "$ayuda"
  termina "$ayuda" 0 "Uso:" "  festin-contactos --help | --ayuda | -h | --version"
done
contactos "$DIR" --version
termina "--version" 0 "Copyright (C) 2026 Los desarrolladores de Zevizovozi." \
  "Licencia GPLv3+: GNU GPL versión 3 o posterior <https://gnu.org/licenses/gpl.html>."
[[ "$SALIDA" == "festin-contactos (Zevizovozi) "[0-9]* ]] || falla "--version does not start with the name and version: $SALIDA"
[ ! -e "$DATOS" ] || falla "wrong usage left a data file"

# --------------------------------------------------------- the contacts
mkdir "$DIR/casa"
printf '%s\r\n' \
  "BEGIN:VCARD" "VERSION:3.0" "FN:José Peña" "N:Peña;José;;;" "BDAY:1961-07-19" "END:VCARD" \
  "BEGIN:VCARD" "VERSION:2.1" "N;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:=C5=BBu=C5=82awska;Ma=C5=82gorzata" \
  "BDAY:19800719" "END:VCARD" \
  "BEGIN:VCARD" "VERSION:3.0" "N:Sin Año;Rosa;;;" "BDAY;X-APPLE-OMIT-YEAR=1604:1604-07-19" "END:VCARD" \
  "BEGIN:VCARD" "VERSION:4.0" "N:Bisiesto;Lía;;;" "BDAY:20000229" "END:VCARD" \
  "BEGIN:VCARD" "VERSION:3.0" "N:Vega;Pedro;;;" "END:VCARD" \
  "BEGIN:VCARD" "VERSION:4.0" "N:Futuro;Sol;;;" "BDAY:20310720" "END:VCARD" >"$DIR/casa/agenda.vcf"

# --------------------------------------------------- a trial writes nothing
antes=$(ls -A "$DIR")
contactos "$DIR/casa" importar agenda.vcf --prueba
termina "--prueba" 0 "Añadidas: 3" "Omitidas: 3" "Prueba: no se escribió nada. El archivo tendría 3 fichas."
[ "$(ls -A "$DIR")" = "$antes" ] || falla "--prueba changed the program's directory"

# ------------------------------- every card counted, and files with none
printf 'BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nSUMMARY:Cena\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n' \
  >"$DIR/casa/cena.ics"
contactos "$DIR/casa" importar cena.ics --prueba
termina "no vCard file" 1 \
  "  El archivo no tiene ninguna tarjeta (BEGIN:VCARD ... END:VCARD): ¿es un archivo vCard?" \
  "festin-contactos: «cena.ics» no tiene ninguna tarjeta vCard; no se importó nada."
: >"$DIR/casa/vacio.vcf"
contactos "$DIR/casa" importar vacio.vcf --prueba
termina "empty file" 0 "Tarjetas leídas: 0"
printf 'BEGIN:VCARD\r\nN:Uno;Ana;;;\r\nEND:VCARD\r\n\0\0BEGIN:VCARD\r\nN:Dos;Eva;;;\r\nEND:VCARD\r\n' >"$DIR/casa/nul.vcf"
contactos "$DIR/casa" importar nul.vcf --prueba
termina "a card after NUL bytes" 0 "Tarjetas leídas: 2" "Omitidas: 2" "    línea 4: Eva Dos"

# --------------------------- into the default data file, beside the program
contactos "$DIR/casa" importar agenda.vcf
termina "import" 0 \
  "Importación de «agenda.vcf» en «$DATOS» (archivo nuevo)" \
  "Tarjetas leídas: 6" "Añadidas: 3" "Omitidas: 3" \
  "  Sin fecha de nacimiento: 1" "    línea 22: Pedro Vega" \
  "  Fecha de nacimiento sin año: 1" "    línea 15: Rosa Sin Año (1604-07-19)" \
  "  Fecha de nacimiento no válida o futura: 1" "    línea 29: Sol Futuro (20310720)" \
  "Nombres cambiados para guardarlos: 1" "  línea 9: «Małgorzata Żuławska» se guardó como «Malgorzata Zulawska»" \
  "Se guardó «$DATOS» con 3 fichas."
esperar_largo "$DATOS" 216
comprobar_ficha "$DATOS" 0 "Lía" "Bisiesto" 29 2 2000
comprobar_ficha "$DATOS" 1 "José" "Peña" 19 7 1961
comprobar_ficha "$DATOS" 2 "Malgorzata" "Zulawska" 19 7 1980
[ "$(ls -A "$DIR" | grep -c nuevo)" = 0 ] || falla "the save left its new file behind"

# The program shows them (the day report lists the later records first).
arrancar "$HOY" /D
id=$(esperar_ventana '^Zevizovozi del Día') || falla "Festin /D: no day report"
comprobar_lista "Festin /D after the import" "Zevizovozi del Día 19/07/2031" "Malgorzata Zulawska festin 51 años
José Peña festin 70 años"
tecla "$id" Return
esperar_fin_bien "Festin /D" 10

# ------------------------------------------ again: all of them are there
cp "$DATOS" "$DIR/casa/antes.agd"
contactos "$DIR/casa" importar agenda.vcf
termina "second import" 0 "Añadidas: 0" "  Ya están en el archivo (mismos nombres y fecha): 3" \
  "No hay fichas nuevas: el archivo de datos no cambió (3 fichas)."
cmp -s "$DATOS" "$DIR/casa/antes.agd" || falla "a second import changed the data file"

# --------------------------------- unsaved changes in the program: refused
printf 'x' >"$DIR/Festin.TMP"
printf '%s\r\n' "BEGIN:VCARD" "VERSION:3.0" "N:Nueva;Ana;;;" "BDAY:1990-01-01" "END:VCARD" >"$DIR/casa/nueva.vcf"
contactos "$DIR/casa" importar nueva.vcf
termina "with Festin.TMP" 1 "festin-contactos: Zevizovozi tiene modificaciones sin guardar: existe la copia Festin.TMP en su directorio de datos «$DIR»."
cmp -s "$DATOS" "$DIR/casa/antes.agd" || falla "the import changed the data file while the program had unsaved changes"
[ "$(cat "$DIR/Festin.TMP")" = x ] || falla "the import touched the temporary copy"
rm "$DIR/Festin.TMP"

# ------------------------------- the program's main window open: refused
arrancar "$HOY"
principal=$(esperar_ventana '^Zevizovozi - Festin\.AGD$') || falla "the main window did not appear"
contactos "$DIR/casa" importar nueva.vcf
termina "with the main window open" 1 "festin-contactos: el archivo de datos «$DATOS» está abierto en Zevizovozi. Ciérrelo allí y vuelva a intentarlo. No se cambió nada."
cmp -s "$DATOS" "$DIR/casa/antes.agd" || falla "the import changed the data file the main window edits"
tecla "$principal" F3
esperar_fin_bien "F3 in the main window" 10

# ------------------------- one file under two names: refused, untouched
mkdir "$DIR/r"
cp "$DATOS" "$DIR/r/d.agd"
ln -s d.agd "$DIR/r/self.vcf"
ln "$DIR/r/d.agd" "$DIR/r/duro.vcf"
ln -s ../Festin.AGD "$DIR/r/defecto.ics"
ln -s ../Festin.TMP "$DIR/r/copia.ics"
mismo="festin-contactos: el archivo de datos no puede ser también el de contactos o el de salida."
contactos "$DIR" exportar r/self.vcf --datos r/d.agd
termina "export to a link to the data file" 2 "$mismo"
contactos "$DIR/r" exportar defecto.ics
termina "export to a link to the default data file" 2 "$mismo"
contactos "$DIR" importar r/duro.vcf --datos r/d.agd
termina "import of a second name of the data file" 2 "$mismo"
cmp -s "$DIR/r/d.agd" "$DIR/casa/antes.agd" && cmp -s "$DATOS" "$DIR/casa/antes.agd" \
  || falla "a command wrote over the data file it read under another name"
printf 'x' >"$DIR/Festin.TMP"
contactos "$DIR/r" exportar copia.ics
termina "export to a link to the temporary copy" 2 \
  "festin-contactos: el archivo de salida no puede ser la copia Festin.TMP del programa."
contactos "$DIR/casa" importar nueva.vcf --datos ../Festin.TMP
termina "import into the temporary copy" 2 \
  "festin-contactos: el archivo de datos no puede ser la copia Festin.TMP del programa."
[ "$(cat "$DIR/Festin.TMP")" = x ] || falla "a command touched the temporary copy"
rm "$DIR/Festin.TMP"
[ -z "$(find "$DIR" -name '*.bloqueo')" ] || falla "a lock file was left: $(find "$DIR" -name '*.bloqueo')"

# ------------------------------------------------------------- exports
contactos "$DIR/casa" exportar cumples.ics
termina "export .ics" 0 "Se exportaron 3 fichas de «$DATOS» a «cumples.ics»."
[ "$(grep -c '^BEGIN:VEVENT' "$DIR/casa/cumples.ics")" = 3 ] || falla "cumples.ics does not hold 3 events"
grep -q '^SUMMARY:Cumpleaños de Malgorzata Zulawska' "$DIR/casa/cumples.ics" || falla "cumples.ics lacks a summary"
grep -q '^RRULE:FREQ=YEARLY;BYYEARDAY=60' "$DIR/casa/cumples.ics" || falla "29 February does not recur on day 60"
contactos "$DIR/casa" exportar ../cumples.vcf
termina "export .vcf" 0 "Se exportaron 3 fichas de «$DATOS» a «../cumples.vcf»."

# The exported vCard into a new file gives the same bytes.
contactos "$DIR" importar cumples.vcf --datos=casa/vuelta.agd
termina "round trip" 0 "Añadidas: 3" "Omitidas: 0"
cmp "$DATOS" "$DIR/casa/vuelta.agd" || falla "the vCard round trip did not give the same data file"

# ------------------------------------------- files that cannot be used
contactos "$DIR" importar falta.vcf
termina "missing vCard" 1 "festin-contactos: no existe el archivo de contactos «falta.vcf»."
contactos "$DIR" importar casa/nueva.vcf --datos /no/existe/datos.agd
termina "data file in a missing directory" 1
grep -q '^festin-contactos: no se pudo guardar el archivo de datos «/no/existe/datos.agd»' <<<"$SALIDA" ||
  falla "no message for a data file that cannot be written: $SALIDA"
contactos "$DIR" exportar /no/existe/x.ics
termina "export into a missing directory" 1
grep -q '^festin-contactos: no se pudo escribir «/no/existe/x.ics»' <<<"$SALIDA" ||
  falla "no message for an export that cannot be written: $SALIDA"
contactos "$DIR" exportar x.ics --datos falta.agd
termina "export of a missing data file" 1 "festin-contactos: no existe el archivo de datos «$DIR/falta.agd»."
head -c $((453 * 72)) /dev/zero >"$DIR/grande.agd"
contactos "$DIR" importar casa/nueva.vcf --datos grande.agd
termina "more than 452 records" 1
cmp -s "$DIR/grande.agd" <(head -c $((453 * 72)) /dev/zero) || falla "the import cut a data file of 453 records"

# A last record cut short: its bytes are not thrown away by an import.
head -c 100 "$DATOS" >"$DIR/cortado.agd"
cp "$DIR/cortado.agd" "$DIR/cortado.antes"
for prueba in "" --prueba; do
  contactos "$DIR" importar casa/nueva.vcf --datos cortado.agd $prueba
  termina "a cut data file $prueba" 1 "festin-contactos: el archivo de datos «$DIR/cortado.agd» termina con 28 bytes \
que no forman una ficha entera (una ficha ocupa 72): ¿está cortado? No se importa nada para no perderlos; \
Zevizovozi no los cuenta y los quita la próxima vez que guarda el archivo. No se cambió nada."
  cmp -s "$DIR/cortado.agd" "$DIR/cortado.antes" || falla "an import $prueba changed a data file cut short"
done
contactos "$DIR" exportar cortado.vcf --datos cortado.agd
termina "export of a cut data file" 0 \
  "Aviso: el archivo de datos termina con 28 bytes que no forman una ficha entera; no se exportan." \
  "Se exportó 1 ficha de «$DIR/cortado.agd» a «cortado.vcf»."

# Names that do not fit the data file's fields say which limit they pass.
largo=$(printf 'n%.0s' $(seq 33))
contactos "$DIR" importar casa/nueva.vcf --datos "$largo.agd"
termina "a name of 33 characters" 1 "festin-contactos: el nombre del archivo de datos «$largo.agd» es demasiado \
largo: sin la extensión admite 32 caracteres como máximo, y tiene 33."
contactos "$DIR" importar casa/nueva.vcf --datos "datos.agenda"
termina "an extension of 6 characters" 1 "festin-contactos: el nombre del archivo de datos «datos.agenda» es \
demasiado largo: su extensión admite 3 caracteres después del punto como máximo, y tiene 6."
contactos "$DIR" importar casa/nueva.vcf --datos "/$(printf 'd%.0s' $(seq 80))/x.agd"
termina "a directory of 81 characters" 1 "festin-contactos: el nombre del archivo de datos \
«/$(printf 'd%.0s' $(seq 80))/x.agd» es demasiado largo: su directorio admite 79 caracteres como máximo, y tiene 81."
[ ! -e "$DIR/$largo.agd" ] && [ ! -e "$DIR/datos.agenda" ] || falla "a refused name was written"

echo "contactos: OK"

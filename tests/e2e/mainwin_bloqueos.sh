#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Locks that cannot be had are as good as held, tried with the real program
# and festin-contactos: a lock file beside the data file that is a FIFO, a
# symbolic link or a directory makes the main window say so, naming the
# file, and offer the file read-only or not at all, and makes an import end
# with status 1 having changed nothing, and a copy a crash left of that file
# is not taken up but kept, saying why; a data file with a second name (a
# hard link) is offered read-only too, since a save would leave the other
# name with the old records, and an import through either name is refused;
# the temporary copy's lock file a FIFO keeps the window from writing the
# copy, and it says so.
source "$(dirname "$0")/lib/comun.bash"
preparar "${1:-}"

COMANDO="$(dirname "$1")/festin-contactos"
[ -x "$COMANDO" ] || falla "festin-contactos is not beside $1"
cp "$COMANDO" "$DIR/festin-contactos"
escribir_fichas "$DIR/Festin.AGD" "Ana|Sur|5|3|1960"
cp "$DIR/Festin.AGD" "$DIR/antes.agd"
printf '%s\r\n' "BEGIN:VCARD" "VERSION:3.0" "N:Nueva;Eva;;;" "BDAY:1990-01-01" "END:VCARD" >"$DIR/nueva.vcf"
BLOQUEO="$DIR/.Festin.AGD.bloqueo"

# importar <what> <arguments...>: festin-contactos importar nueva.vcf with no
# display; it must end with 1, name why and leave the data file as it was.
importar() {
  local caso=$1 salida estado
  shift
  salida=$(cd "$DIR" && env -u DISPLAY -u WAYLAND_DISPLAY ./festin-contactos importar nueva.vcf "$@" 2>&1)
  estado=$?
  [ "$estado" = 1 ] || falla "$caso: the import ended with $estado, expected 1: $salida"
  [[ $salida == *"no se puede modificar sin peligro de perder datos"* ]] || falla "$caso: the import said: $salida"
  cmp -s "$DIR/Festin.AGD" "$DIR/antes.agd" || falla "$caso: the import changed the data file"
}

# captura <name>: a picture of the screen, for a person to look at.
captura() {
  import -display "$DISPLAY" -window root "${TMPDIR:-/tmp}/zevizovozi-e2e-bloqueos-$1.png" 2>/dev/null || true
}

# ------------------------------------------- the data file's lock a FIFO
mkfifo "$BLOQUEO"
importar "a FIFO as the lock file"
arrancar "$HOY_E2E"
aviso=$(esperar_ventana 'ATENCION') || falla "a window whose lock file is a FIFO was not told anything"
captura fifo
comprobar_texto "the box of a FIFO lock file" "¡ATENCION!" "El archivo Festin.AGD no se puede modificar aquí sin peligro de perder datos.
Su archivo de bloqueo, $BLOQUEO, no es un archivo común: es un directorio, una tubería o un dispositivo. Sin ese bloqueo, otra ventana de Festin podría modificarlo a la vez.

¿Desea abrirlo solo para consulta?

(Sí: lo muestra sin permitir cambios. No: no lo abre.)"
tecla "$aviso" Return
consulta=$(esperar_ventana '^Zevizovozi - Festin\.AGD \(solo consulta\)$') || falla "Yes did not open the file read-only"
tecla "$consulta" Insert
aviso=$(esperar_ventana 'ATENCION') || falla "a new record in the read-only window was not refused"
captura fifo-consulta
comprobar_texto "the read-only refusal" "¡ATENCION!" "El archivo Festin.AGD está abierto solo para consulta.
Su archivo de bloqueo, $BLOQUEO, no es un archivo común: es un directorio, una tubería o un dispositivo.
Para modificarlo, corrija eso y vuelva a abrirlo, o guárdelo con otro nombre."
tecla "$aviso" Return
tecla "$consulta" F3
esperar_fin_bien "F3 in the read-only window"
[ -p "$BLOQUEO" ] || falla "the FIFO lock file was replaced"

# A copy a crash left, of a file whose lock cannot be had, is not taken up:
# the user is told why, and it stays for a later start.
"$PYTHON" -c 'import struct, sys
open(sys.argv[1], "wb").write(struct.pack("<33s5s33s33sbbi", b"Festin", b".AGD", b"Luis", b"Soto", 1, 1, 1990))' \
  "$DIR/Festin.TMP"
cp "$DIR/Festin.TMP" "$DIR/copia.antes"
arrancar "$HOY_E2E"
aviso=$(esperar_ventana 'ATENCION') || falla "a start with a copy of a file whose lock is a FIFO was not told anything"
comprobar_texto "the box of the copy of a file whose lock is a FIFO" "¡ATENCION!" "La última ejecución de \"Festin\" dejó modificaciones sin guardar del archivo Festin.AGD, que ahora no se puede modificar sin peligro.
Su archivo de bloqueo, $BLOQUEO, no es un archivo común: es un directorio, una tubería o un dispositivo.
Se ofrecerán de nuevo cuando se inicie Festin con ese archivo libre."
tecla "$aviso" Return
aviso=$(esperar_ventana 'ATENCION') || falla "the main window was not told of its lock file"
tecla "$aviso" Tab Return
esperar_fin_bien "No in the box of a FIFO lock file, after the copy's"
cmp -s "$DIR/Festin.TMP" "$DIR/copia.antes" || falla "the copy of a file whose lock is a FIFO did not stay as it was"
rm "$DIR/Festin.TMP" "$DIR/copia.antes"

# ------------------------------- a link and a directory as the lock file
rm "$BLOQUEO"
ln -s victima "$BLOQUEO"
importar "a link as the lock file"
arrancar "$HOY_E2E"
aviso=$(esperar_ventana 'ATENCION') || falla "a window whose lock file is a link was not told anything"
comprobar_texto "the box of a link as the lock file" "¡ATENCION!" "El archivo Festin.AGD no se puede modificar aquí sin peligro de perder datos.
Su archivo de bloqueo, $BLOQUEO, es un enlace simbólico. Sin ese bloqueo, otra ventana de Festin podría modificarlo a la vez.

¿Desea abrirlo solo para consulta?

(Sí: lo muestra sin permitir cambios. No: no lo abre.)"
tecla "$aviso" Tab Return
esperar_fin_bien "No in the box of a link as the lock file"
[ -e "$DIR/victima" ] && falla "the lock file's link was followed"
rm "$BLOQUEO"
mkdir "$BLOQUEO"
importar "a directory as the lock file"
rmdir "$BLOQUEO"

# ------------------------------------------------- a second name of the file
ln "$DIR/Festin.AGD" "$DIR/duro.agd"
importar "a data file with two names" --datos duro.agd
importar "the other name of the file" --datos Festin.AGD
arrancar "$HOY_E2E" /F:duro.agd
aviso=$(esperar_ventana 'ATENCION') || falla "a window on a file with two names was not told anything"
captura enlace-duro
comprobar_texto "the box of a file with two names" "¡ATENCION!" "El archivo duro.agd no se puede modificar aquí sin peligro de perder datos.
Tiene también otros nombres (enlaces duros), y Festin guarda escribiendo un archivo nuevo en su lugar: solo este nombre llevaría a lo guardado, y los otros seguirían con los datos de antes.

¿Desea abrirlo solo para consulta?

(Sí: lo muestra sin permitir cambios. No: no lo abre.)"
tecla "$aviso" Tab Return
esperar_fin_bien "No in the box of a file with two names"
[ "$(stat -c %h "$DIR/Festin.AGD")" = 2 ] || falla "the two names no longer lead to one file"
rm "$DIR/duro.agd"

# ------------------------------------------ the copy's lock file a FIFO
mkfifo "$DIR/.Festin.TMP.bloqueo"
nueva_ficha
escribir Luis
tecla "$EDICION" Tab
escribir Soto
tecla "$EDICION" Return
aviso=$(esperar_ventana 'ATENCION') || falla "a window that cannot lock the copy was not told anything"
captura copia
comprobar_texto "the box of the copy's FIFO lock file" "¡ATENCION!" "Esta ventana no puede escribir la copia de seguridad de las modificaciones (Festin.TMP) del directorio del programa sin peligro de que otra la escriba a la vez.
Su archivo de bloqueo, $DIR/.Festin.TMP.bloqueo, no es un archivo común: es un directorio, una tubería o un dispositivo.
Las modificaciones siguen en memoria: guárdelas antes de salir."
tecla "$aviso" Return
[ -e "$DIR/Festin.TMP" ] && falla "the copy was written without its lock"
matar
echo "mainwin_bloqueos: OK"

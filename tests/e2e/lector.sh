#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a blind user hears, read from the screen reader's own log: browsing
# records in the main window speaks each new record; a report speaks its first
# line when it opens, and a step to the next or previous week speaks the new
# title and its first line; a focused entry field is read whole, and word by
# word as the caret moves.
source "$(dirname "$0")/lib/comun.bash"
preparar "${1:-}"

escribir_fichas "$DIR/Festin.AGD" \
  "François|Müller|1|1|2000" \
  "Ícaro|Ñandú|12|6|1985" \
  "Íñigo|Álvarez|15|6|1990" \
  "Ana|Sur|20|6|1970"
lector_iniciar

arrancar "$HOY_E2E"
principal=$(esperar_ventana '^Zevizovozi - Festin\.AGD$') || falla "the main window did not appear"
xdotool windowfocus --sync "$principal" || falla "cannot give the keyboard to the main window"
lector_esperar 0 "Siguiente push button." >/dev/null || falla "the main window's focus was not spoken"

# oir <what> <utterance> <keys...>: the keys, pressed in <window>, make Orca
# speak the utterance.
oir() {
  local que=$1 frase=$2 marca
  shift 2
  marca=$(lector_marca)
  tecla "$ventana" "$@"
  lector_esperar "$marca" "$frase" >/dev/null || falla "$que: Orca did not speak \"$frase\""
}

ventana=$principal
oir "S" "notification Actual/Total 002/004, Edad: 39 años, Nombres: Ícaro, Apellidos: Ñandú, Nacimiento: 12/06/1985." s
oir "Down" "notification Actual/Total 003/004, Edad: 34 años, Nombres: Íñigo, Apellidos: Álvarez, Nacimiento: 15/06/1990." Down
oir "Up" "notification Actual/Total 002/004, Edad: 39 años, Nombres: Ícaro, Apellidos: Ñandú, Nacimiento: 12/06/1985." Up
oir "A" "notification Actual/Total 001/004, Edad: 24 años, Nombres: François, Apellidos: Müller, Nacimiento: 01/01/2000." a

# A focused entry field is read whole, when the dialog opens on it and when
# Tab brings the focus to it; a word as the caret steps to it.
marca=$(lector_marca)
tecla "$principal" e
edicion=$(esperar_ventana '^Edición$') || falla "E did not open the edit dialog"
lector_esperar "$marca" "François." 30 >/dev/null || falla "Orca did not read the given names' field whole"
ventana=$edicion
oir "Tab" "Müller selected." Tab
tecla "$edicion" ctrl+a
marca=$(lector_marca)
escribir "Ana de la Peña"
# Orca echoes each key as it gets to it, and on a loaded machine it lags
# behind the typing: a Ctrl+Left pressed while it is still behind moves the
# caret before Orca has taken the key, and it reads no word.
dicho=$(lector_esperar "$marca" "n tilde " 30) || falla "Orca did not echo the typing"
lector_esperar "$((marca + $(wc -l <<<"$dicho")))" "a " 30 >/dev/null || falla "Orca did not echo the typing to its end"
oir "Ctrl+Left" "Peña" ctrl+Left
oir "Ctrl+Left again" "la" ctrl+Left
marca=$(lector_marca)
tecla "$edicion" Escape
lector_esperar "$marca" "Editar push button." 30 >/dev/null || falla "Orca did not follow the focus back to the main window"

marca=$(lector_marca)
tecla "$principal" ctrl+s
ventana=$(esperar_ventana '^Zevizovozi de la Semana') || falla "Ctrl+S did not open the week report"
lector_esperar "$marca" "Ícaro Ñandú cumplió 39 años el Miercoles 12/06/2024." >/dev/null ||
  falla "the week report did not speak its first line when it opened"

# Each step: the new title, then the new first line.
paso() {
  local que=$1 titulo=$2 linea=$3 marca dicho
  shift 3
  marca=$(lector_marca)
  tecla "$ventana" "$@"
  dicho=$(lector_esperar "$marca" "$linea") || falla "$que: Orca did not speak the first line \"$linea\""
  grep -qxF "$titulo." <<<"$dicho" || falla "$que: Orca spoke
$dicho
without the title \"$titulo\""
}
paso "Alt+S" "Zevizovozi de la Semana del 16/06/2024 al 22/06/2024" "Ana Sur festin 54 años el Jueves 20/06/2024." alt+s
paso "Alt+A" "Zevizovozi de la Semana del 09/06/2024 al 15/06/2024" "Ícaro Ñandú cumplió 39 años el Miercoles 12/06/2024." alt+a
# With the focus on a button the list is not read: the window announces both.
tecla "$ventana" Tab
oir "Alt+S from Anterior" \
  "notification Zevizovozi de la Semana del 16/06/2024 al 22/06/2024, Ana Sur festin 54 años el Jueves 20/06/2024." alt+s
oir "Alt+S to a week without birthdays" "notification Zevizovozi de la Semana del 23/06/2024 al 29/06/2024." alt+s
# A focused list left empty reads no line: the title is announced.
tecla "$ventana" shift+Tab
oir "Alt+S in the empty list" "notification Zevizovozi de la Semana del 30/06/2024 al 06/07/2024." alt+s
tecla "$ventana" Escape


tecla "$principal" F3
esperar_fin_bien "F3"
echo "lector: OK"

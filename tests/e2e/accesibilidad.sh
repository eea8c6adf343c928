#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every window as a screen reader finds it on the accessibility bus: the main
# window, the About box, the edit dialog, the week report, the days dialog
# and its error box, each with its role, its title as name, and every control
# named, read in order and with the key that works; an entry field answers
# every text query by offset. Moving to another record
# is announced; leaving the menu with Esc gives the focus back to the button.
source "$(dirname "$0")/lib/comun.bash"
preparar "${1:-}"

escribir_fichas "$DIR/Festin.AGD" \
  "François|Müller|1|1|2000" \
  "Ícaro|Ñandú|12|6|1985" \
  "Íñigo|Álvarez|15|6|1990"

# comprobar_ventana <what> <title> <expected "role|name|keys" lines>: the
# window and every node below it; the main window's menus are left out.
comprobar_ventana() {
  local leidas
  leidas=$("$PYTHON" "$E2E_LIB/atspi.py" leer "$2" | grep -v -e '^popup menu|' -e '^separator|' -e '^menu item|.*|.*[^|]$' ) ||
    falla "$1: \"$2\" could not be read through AT-SPI"
  [ "$leidas" = "$3" ] || falla "$1: read
$leidas
expected
$3"
}

arrancar "$HOY_E2E"
principal=$(esperar_ventana '^Zevizovozi - Festin\.AGD$') || falla "the main window did not appear"
# The values read with their captions, box by box; the buttons with the
# plain letters of the accelerator table, which are what move.
comprobar_ventana "main window" "Zevizovozi - Festin.AGD" "frame|Zevizovozi - Festin.AGD|
filler||
panel|Resumen|
label|Actual/Total 001/003|
label|Edad: 24 años|
panel|Ficha|
label|Nombres: François|
label|Apellidos: Müller|
label|Nacimiento: 01/01/2000|
push button|Editar|E
push button|Nueva|N
push button|Borrar|B
push button|Anterior|A
push button|Siguiente|S
menu bar||"

menu=$("$PYTHON" "$E2E_LIB/atspi.py" leer "Zevizovozi - Festin.AGD" | grep '^menu item|') || falla "the menu could not be read"
# A menu of the bar opens with Alt and its letter; inside an open menu an item
# is its letter alone, then its accelerator where it has one.
[ "$menu" = "menu item|Archivo|Alt+A
menu item|Nuevo|N
menu item|Abrir|A
menu item|Guardar|G;Alt+G
menu item|Guardar Como...|C
menu item|Información del Producto|I
menu item|Salir|S;F3
menu item|Zevizovozi|Alt+Z
menu item|del Dia|D;Ctrl+D
menu item|de la Semana|S;Ctrl+S
menu item|del Mes|M;Ctrl+M
menu item|de los Proximos dias|P;Ctrl+P" ] || falla "menu items: read
$menu"

# S moves to the next record, once, and the new values are announced.
xdotool windowfocus --sync "$principal" || falla "cannot give the keyboard to the main window"
oidos=$("$PYTHON" "$E2E_LIB/atspi.py" cambios 1 xdotool key --clearmodifiers s) || falla "could not listen to the bus"
for nombre in "Nombres: Ícaro" "Apellidos: Ñandú" "Actual/Total 002/003" "Edad: 39 años"; do
  grep -qxF "$nombre" <<<"$oidos" || falla "S announced
$oidos
without \"$nombre\""
done

tecla "$principal" alt+a
sleep 0.3
tecla "$principal" Escape
sleep 0.3
tecla "$principal" Escape
foco=$("$PYTHON" "$E2E_LIB/atspi.py" foco "Zevizovozi - Festin.AGD") || falla "nothing has the focus after leaving the menu"
[ "$foco" = "push button|Siguiente" ] || falla "after Alt+A, Esc, Esc the focus is on \"$foco\""

tecla "$principal" alt+a
sleep 0.3
tecla "$principal" i
acerca=$(esperar_ventana '^Acerca de\.\.\.$') || falla "the About box did not open"
comprobar_ventana "About box" "Acerca de..." "dialog|Acerca de...|
filler||
image|Icono de Zevizovozi: una torta de cumpleaños|
label|Zevizovozi|
label|v 1.0 - 1996|
label|AUTOR:|
label|Equipo Zevizovozi|
push button|Aceptar|Alt+A"
tecla "$acerca" Escape

tecla "$principal" e
edicion=$(esperar_ventana '^Edición$') || falla "E did not open the edit dialog"
comprobar_ventana "edit dialog" "Edición" "dialog|Edición|
label|Nombres:|
text|Nombres:|
label|Apellidos:|
text|Apellidos:|
label|FECHA DE NACIMIENTO|
label|Día|
spin button|Día|
label|Mes|
spin button|Mes|
label|Año|
spin button|Año|
push button|Aceptar|Alt+A
push button|Cancelar|Alt+C"
# The spin buttons' ranges are their limits, not what typing may reach.
rangos=$("$PYTHON" "$E2E_LIB/atspi.py" rangos "Edición") || falla "the edit dialog's spin buttons could not be read"
[ "$rangos" = "Día|1|31
Mes|1|12
Año|1900|2100" ] || falla "edit dialog: the spin buttons report the ranges
$rangos"
# The given names' field answers every text query a screen reader or a
# braille display sends, at every offset and for every boundary, in time.
tecla "$edicion" ctrl+a
escribir "Ana María.  Eva de-la Peña"
consultas=$("$PYTHON" "$E2E_LIB/atspi.py" consultas "Edición" "Nombres:") ||
  falla "edit dialog: the given names' field answered text queries wrongly or not at all:
$consultas"
tecla "$edicion" Escape

# The report's title, the only place its dates appear, names its list too.
tecla "$principal" ctrl+s
semana="Zevizovozi de la Semana del 09/06/2024 al 15/06/2024"
informe=$(esperar_ventana "^$semana\$") || falla "Ctrl+S did not open the week report"
comprobar_ventana "week report" "$semana" "dialog|$semana|
list|$semana|
list item|Ícaro Ñandú cumplió 39 años el Miercoles 12/06/2024|
list item|Íñigo Álvarez festin 34 años hoy|
push button|Anterior|Alt+A
push button|Cerrar|Alt+C
push button|Siguiente|Alt+S"
tecla "$informe" Escape

# 181 typed into the days dialog reaches its check: the error box.
tecla "$principal" ctrl+p
dias=$(esperar_ventana '^¿Cuantos Días\?$') || falla "Ctrl+P did not open the days dialog"
comprobar_ventana "days dialog" "¿Cuantos Días?" "dialog|¿Cuantos Días?|
spin button|Cantidad de días|
push button|Aceptar|"
rangos=$("$PYTHON" "$E2E_LIB/atspi.py" rangos "¿Cuantos Días?") || falla "the days dialog's spin button could not be read"
[ "$rangos" = "Cantidad de días|1|180" ] || falla "days dialog: the spin button reports the range $rangos"
escribir "181"
tecla "$dias" Return
caja=$(esperar_ventana '^¡ATENCION!$') || falla "181 days gave no error box"
leidas=$("$PYTHON" "$E2E_LIB/atspi.py" leer "¡ATENCION!") || falla "the error box could not be read"
[[ $leidas == "alert|¡ATENCION!|"$'\n'*"label|La cantidad de días no es válida."$'\n'"Solo se aceptan valores entre 1 y 180.|"* ]] ||
  falla "error box: read
$leidas"
tecla "$caja" Return
esperar_ventana '^Zevizovozi - Festin\.AGD$' >/dev/null || falla "the main window went away"
titulos | grep -q 'Zevizovozi entre' && falla "a report opened for a refused count"

tecla "$principal" F3
esperar_fin_bien "F3"
echo "accesibilidad: OK"

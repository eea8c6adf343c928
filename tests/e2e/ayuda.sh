#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Festin /? shows the help box; Enter closes it and the program ends with 0.
source "$(dirname "$0")/lib/comun.bash"
preparar "${1:-}"

arrancar "" /?
id=$(esperar_ventana "Ayuda de Parámetros") || falla "the help box did not appear"
tecla "$id" Return
esperar_fin_bien "after the help box" 10
echo "ayuda: OK"

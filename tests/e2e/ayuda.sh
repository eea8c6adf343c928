#!/usr/bin/env bash
# Festin /? shows the help box; Enter closes it and the program ends with 0.
source "$(dirname "$0")/lib/comun.bash"
preparar "$1"

arrancar "" /?
id=$(esperar_ventana "Ayuda de Parámetros") || falla "no apareció la ayuda"
tecla "$id" Return
estado=$(esperar_fin 10) || falla "el programa no terminó tras cerrar la ayuda"
[ "$estado" = 0 ] || falla "estado de salida $estado"
echo "ayuda: bien"

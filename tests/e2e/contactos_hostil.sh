#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# festin-contactos publicar and importar URL against a hostile server
# (lib/servidor_hostil.py), one case a run: hrefs outside the calendar in
# every shape, an absolute URL of another server, an ETag that carries a
# header, a redirect to another port of the same host, endless batches of
# cards, one batch as large as an answer may be, an answer a byte at a time, a DTD and a gzip bomb. Each case is
# judged from the server's own log of requests: none went outside the
# collection, none carried the credentials to another origin, none carried
# a header the server wrote; and the tool still wrote inside the collection.
source "$(dirname "$0")/lib/comun.bash"
preparar "${1:-}"
source "$E2E_LIB/dav.bash"
dav_preparar "$1"
DATOS="$DIR/Festin.AGD"
escribir_fichas "$DATOS" "Ana|Sur|5|3|1960"
dav exportar "$DIR/tabla.ics" --datos "$DATOS"
UID_ANA=$(tr -d '\r' <"$DIR/tabla.ics" | sed -n 's/^UID://p' | head -n 1)
[ -n "$UID_ANA" ] || falla "no UID in the export: $(cat "$DIR/tabla.ics")"

# hostil <case>: the server for the case; sets PUERTO and OTRO, empties the log.
hostil() {
  fuera_de_subshell hostil
  rm -f "$DIR/puertos"
  : >"$DIR/registro"
  "$PYTHON" "$E2E_LIB/servidor_hostil.py" "$DIR/puertos" "$DIR/registro" "$1" "$UID_ANA" 2>>"$DIR/hostil.log" &
  SERVIDORES+=("$!")
  esperar_archivo "$DIR/puertos" && read -r PUERTO OTRO <"$DIR/puertos" || falla "servidor_hostil.py $1 did not start"
}

# registro_limpio <case> <collection path> <collection's port>: every request
# of the log went to that port, to the collection or a direct member of it;
# only those carried credentials, and none a header the server wrote.
registro_limpio() {
  local caso=$1 ruta=$2 puerto=$3 p metodo camino clave condicion inyectada segmento
  [ -s "$DIR/registro" ] || falla "$caso: the server got no request"
  while read -r p metodo camino clave condicion inyectada; do
    segmento=${camino#"$ruta"}
    [ "$p" = "$puerto" ] && [ "${camino:0:${#ruta}}" = "$ruta" ] && [[ $segmento != */* ]] &&
      ! grep -qiE '^(\.|\.\.|%2e%2e|%2e\.|\.%2e)$|%2f' <<<"$segmento" ||
      falla "$caso: a request left the collection: $p $metodo $camino"
    [ "$inyectada" = 0 ] || falla "$caso: a header of the server's went out: $p $metodo $camino"
  done <"$DIR/registro"
  [ "$(awk -v p="$PUERTO" '$1 == p && $4 == 1' "$DIR/registro" | wc -l)" -gt 0 ] || [ "$puerto" != "$PUERTO" ] ||
    falla "$caso: no request carried the credentials, so the check says nothing"
  awk -v p="$PUERTO" '$1 != p && $4 == 1 { exit 1 }' "$DIR/registro" ||
    falla "$caso: the credentials went to another origin: $(cat "$DIR/registro")"
}

# --------------------------------------- publicar: what the calendar lists
for caso in "fuera:/otra/x.ics" "fuera:../x.ics" "fuera:/cal/../private/x.ics" "fuera:/cal/%2e%2e/x.ics" \
  "fuera:/" "ajena" "fuera:/cal/sub/x.ics" "fuera:/cal/" "fuera:/cal/a%2fb.ics" "absoluta" "etag"; do
  hostil "$caso"
  dav publicar "http://127.0.0.1:$PUERTO/cal/" --datos "$DATOS"
  [ "$ESTADO" = 0 ] || falla "$caso: exit status $ESTADO: $SALIDA"
  registro_limpio "$caso" /cal/ "$PUERTO"
  grep -q "^$PUERTO DELETE /cal/bueno.ics 1 \"e1\" 0$" "$DIR/registro" ||
    falla "$caso: the event of ours inside the calendar was not deleted: $(cat "$DIR/registro")"
  case $caso in
    fuera:/cal/) ;;   # the collection itself, as servers list it
    etag) grep -qxF "Sin una ETag válida del servidor, que no se tocan: 1" <<<"$SALIDA" ||
      falla "etag: the summary does not name the event left alone: $SALIDA" ;;
    *) grep -qxF "Fuera del calendario, que no se tocan: 1" <<<"$SALIDA" ||
      falla "$caso: the summary does not name what was left alone: $SALIDA" ;;
  esac
  servidores_parar
done
# The trial names the URL of every write it would send.
hostil "fuera:/otra/x.ics"
dav publicar "http://127.0.0.1:$PUERTO/cal/" --datos "$DATOS" --prueba
termina "trial" 0 "  borrar: Cumpleaños de Nadie" "    DELETE http://127.0.0.1:$PUERTO/cal/bueno.ics" \
  "    PUT http://127.0.0.1:$PUERTO/cal/${UID_ANA/@/%40}.ics" "Fuera del calendario, que no se tocan: 1" "  /otra/x.ics"
servidores_parar

# A redirect to another port of the same host: the collection is there, and
# the credentials are not sent there.
hostil puerto
dav publicar "http://127.0.0.1:$PUERTO/cal/" --datos "$DATOS"
[ "$ESTADO" = 0 ] || falla "redirect to another port: exit status $ESTADO: $SALIDA"
grep -q "^$PUERTO PROPFIND /cal/ 1 " "$DIR/registro" || falla "redirect: the first request had no credentials"
sed -i "/^$PUERTO PROPFIND \/cal\/ /d" "$DIR/registro"
registro_limpio "redirect to another port" /cal/ "$OTRO"
servidores_parar

# ------------------------------------------- answers that never end well
# pico <arguments...>: dav, and PICO the peak resident memory in MiB.
pico() {
  SALIDA=$(cd "$DIR" && env -u DISPLAY -u DBUS_SESSION_BUS_ADDRESS "$PYTHON" -c '
import resource, subprocess, sys
r = subprocess.run(sys.argv[1:])
print("pico %d" % (resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss // 1024))
sys.exit(r.returncode)' "$DIR/festin-contactos" "$@" 2>&1 </dev/null)
  ESTADO=$?
  PICO=$(sed -n 's/^pico //p' <<<"$SALIDA")
  printf '%s\n' "$SALIDA" >>"$DIR/salidas"
}
# Under the sanitizers memory is theirs, not the program's.
grep -qa __asan_init "$DIR/festin-contactos" && MEDIR=0 || MEDIR=1

hostil tandas
cp "$DATOS" "$DIR/antes.agd"
pico importar "http://127.0.0.1:$PUERTO/libreta/" --datos "$DATOS"
grep -qxF "festin-contactos: «http://127.0.0.1:$PUERTO/libreta/»: el servidor envió demasiado (más de 32 MiB en una respuesta, o de 64 MiB en una orden)." <<<"$SALIDA" ||
  falla "endless batches: $SALIDA"
cmp -s "$DATOS" "$DIR/antes.agd" || falla "endless batches: the data file changed"
[ "$MEDIR" = 0 ] || [ "$PICO" -lt 128 ] || falla "endless batches: peak memory $PICO MiB, not under twice the budget"
echo "endless batches: peak memory $PICO MiB"
registro_limpio "endless batches" /libreta/ "$PUERTO"
servidores_parar

# The largest answer the run takes, and the cards read from it, fit in twice the budget.
hostil grande
pico importar "http://127.0.0.1:$PUERTO/libreta/" --datos "$DATOS" --prueba
termina "one large batch" 0 "Tarjetas leídas: 100"
[ "$MEDIR" = 0 ] || [ "$PICO" -lt 128 ] || falla "one large batch: peak memory $PICO MiB, not under twice the budget"
echo "one large batch: peak memory $PICO MiB"
registro_limpio "one large batch" /libreta/ "$PUERTO"
servidores_parar

hostil goteo
inicio=$(date +%s)
dav publicar "http://127.0.0.1:$PUERTO/cal/" --datos "$DATOS" --espera 2
termina "slow drip" 1 "festin-contactos: «http://127.0.0.1:$PUERTO/cal/»: el servidor no respondió a tiempo."
[ $(($(date +%s) - inicio)) -lt 15 ] || falla "the slow drip held the command $(($(date +%s) - inicio)) s"
registro_limpio "slow drip" /cal/ "$PUERTO"
servidores_parar

for caso in dtd gzip; do
  hostil "$caso"
  pico publicar "http://127.0.0.1:$PUERTO/cal/" --datos "$DATOS"
  grep -q "^festin-contactos: «http://127.0.0.1:$PUERTO/cal/»: la respuesta no es la de un servidor CalDAV o CardDAV" <<<"$SALIDA" &&
    [ "$ESTADO" = 1 ] || falla "$caso: $SALIDA"
  [ "$MEDIR" = 0 ] || [ "$PICO" -lt 128 ] || falla "$caso: peak memory $PICO MiB"
  registro_limpio "$caso" /cal/ "$PUERTO"
  servidores_parar
done

sin_clave
echo "PASS: festin-contactos against a hostile server"

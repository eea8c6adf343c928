#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# festin-contactos publicar against real CalDAV servers on loopback ports:
# Radicale with a htpasswd user over plain HTTP and over TLS, and Xandikos.
# Discovery from the server's root, the list when there are several
# calendars and the choice at a terminal, a trial that sends nothing, the first publish, a second one that
# sends no write (counted by a proxy in front of the server), the calendar
# read back by khal through vdirsyncer with the leap-day rule, edits and
# deletions of records, events of others left alone, an event someone else
# changed put back, a stale ETag, a server that stops mid-run and the run
# after it, and every failure with its own line and status 1: wrong
# password, a ~/.netrc others may read, no such collection, not a calendar,
# no permission, a full server, nobody listening, garbage, no answer, an
# endless answer, a refused certificate, one that is not --ca's. The
# password shows nowhere.
source "$(dirname "$0")/lib/comun.bash"
preparar "${1:-}"
source "$E2E_LIB/dav.bash"
dav_preparar "$1"
DATOS="$DIR/Festin.AGD"
escribir_fichas "$DATOS" "Lía|Bisiesto|29|2|2000" "Ana|Sur|5|3|1960" "José|Peña|19|7|1961"

# evento <url>: the body of one resource, or fails.
evento() {
  local r
  r=$(cliente "$1")
  [ "${r##*$'\n'}" = 200 ] || falla "GET $1 gave ${r##*$'\n'}"
  printf '%s\n' "${r%$'\n'*}"
}

# ---------------------------------------------------- Radicale over HTTP
radicale_arrancar radicale
R="http://127.0.0.1:$PUERTO"
for c in cumples trabajo; do
  [ "$(cliente -X MKCALENDAR "$R/$USUARIO/$c/" | tail -n 1)" = 201 ] || falla "could not make the calendar $c"
done
[ "$(cliente -X MKCOL -H 'Content-Type: application/xml' --data '<mkcol xmlns="DAV:" xmlns:r="urn:ietf:params:xml:ns:carddav"><set><prop><resourcetype><collection/><r:addressbook/></resourcetype></prop></set></mkcol>' "$R/$USUARIO/libreta/" | tail -n 1)" = 201 ] ||
  falla "could not make the address book"
CAL="$R/$USUARIO/cumples/"
# Someone else's event in the same calendar.
printf 'BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//otro//ES\r\nBEGIN:VEVENT\r\nUID:cena@example.org\r\nDTSTAMP:20240101T000000Z\r\nDTSTART;VALUE=DATE:20310301\r\nSUMMARY:Cena\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n' >"$DIR/ajeno.ics"
[ "$(cliente -X PUT -H 'Content-Type: text/calendar' --data-binary @"$DIR/ajeno.ics" "${CAL}cena.ics" | tail -n 1)" = 201 ] ||
  falla "could not put the foreign event"

# ------------------------------------------------------ wrong usage
dav publicar
termina "publicar without URL" 2 "festin-contactos: falta la dirección del calendario (https://...)."
dav publicar cumples.ics
termina "publicar to a file" 2 "festin-contactos: publicar pide la dirección de un calendario (https://...), no cumples.ics"
dav publicar "$CAL" --espera 0
termina "--espera 0" 2 "festin-contactos: --espera pide los segundos, de 1 a 600."
dav publicar "http://$USUARIO:$CLAVE@127.0.0.1:$PUERTO/" --datos "$DATOS"
termina "password in the URL" 1 "festin-contactos: «http://$USUARIO:$CLAVE@127.0.0.1:$PUERTO/» no es una dirección http:// o https:// válida, o lleva usuario o contraseña: póngalos en ~/.netrc o en el llavero, nunca en la orden."
sed -i "s|$CLAVE|(escrita en la orden)|g" "$DIR/salidas"   # the user's own words, not ours
dav publicar "http://192.0.2.1/cal/" --datos "$DATOS"
termina "plain http to another machine" 1 "festin-contactos: «http://192.0.2.1/cal/»: http:// sin cifrar solo se admite hacia esta misma máquina (localhost, 127.0.0.1); use https://."
dav publicar "http://127.evil.test/cal/" --datos "$DATOS"
termina "a name that looks like the loopback" 1 "festin-contactos: «http://127.evil.test/cal/»: http:// sin cifrar solo se admite hacia esta misma máquina (localhost, 127.0.0.1); use https://."

# ---------------------------------------- discovery: two calendars, then one
dav publicar "$R/" --datos "$DATOS"
termina "two calendars" 1 "festin-contactos: en «$R/» hay 2 calendarios:" "  1. $CAL  $USUARIO/cumples" \
  "  2. $R/$USUARIO/trabajo/  $USUARIO/trabajo" "festin-contactos: elija uno y dé su dirección en la orden."
# At a terminal the person picks one by its number.
elegido=$(cd "$DIR" && printf '2\n' | env -u DBUS_SESSION_BUS_ADDRESS \
  script -qec "'$DIR/festin-contactos' publicar '$R/' --datos '$DATOS' --prueba" /dev/null 2>&1 | tr -d '\r')
grep -qF "¿Cuál? (1 a 2): " <<<"$elegido" && grep -qF "Publicación de «$DATOS» en «$R/$USUARIO/trabajo/»" <<<"$elegido" ||
  falla "the choice at a terminal: $elegido"
[ "$(cliente -X DELETE "$R/$USUARIO/trabajo/" | tail -n 1)" = 200 ] || falla "could not delete the second calendar"

# A web site at the root: /.well-known/caldav leads to the principal.
roto_arrancar proxy "$PUERTO" "$DIR/registro" portada "/$USUARIO/"
P="http://127.0.0.1:$PUERTO_ROTO"
dav publicar "$P/" --datos "$DATOS" --prueba
termina "trial" 0 "Publicación de «$DATOS» en «$P/$USUARIO/cumples/»" "Eventos del archivo: 3" \
  "Otros eventos del calendario, que no se tocan: 1" "Se enviarían: 3 nuevos, 0 reemplazados, 0 borrados" \
  "  añadir: Cumpleaños de Lía Bisiesto" "Prueba: no se envió ningún cambio al servidor."
[ "$(escrituras "$DIR/registro")" = 0 ] || falla "the trial sent writes: $(cat "$DIR/registro")"
[ "$(cut -d' ' -f2 "$DIR/registro" | head -n 4 | tr '\n' ' ')" = "/ /.well-known/caldav /$USUARIO/ /$USUARIO/ " ] ||
  falla "discovery did not go through /.well-known/caldav to the principal: $(cat "$DIR/registro")"
roto_parar
roto_arrancar proxy "$PUERTO" "$DIR/registro"
P="http://127.0.0.1:$PUERTO_ROTO"

dav publicar "$P/" --datos "$DATOS"
termina "first publish" 0 "Cambios: 3 nuevos, 0 reemplazados, 0 borrados" "El calendario está al día."
nada_fuera "first publish"
[ "$(escrituras "$DIR/registro")" = 3 ] || falla "the first publish sent $(escrituras "$DIR/registro") writes"
: >"$DIR/registro"
dav publicar "$P/$USUARIO/cumples/" --datos "$DATOS"
termina "second publish" 0 "Ya estaban al día: 3" "El calendario ya estaba al día; no se envió nada."
[ "$(escrituras "$DIR/registro")" = 0 ] || falla "a second publish with no change sent writes: $(cat "$DIR/registro")"
grep -q '^REPORT ' "$DIR/registro" || falla "the second publish did not read the calendar"

# ------------------------------------- read back by vdirsyncer and khal
mkdir -p "$DIR/vdir/cumples"
cat >"$DIR/vdir/config" <<FIN
[general]
status_path = "$DIR/vdir/estado/"
[pair cumples]
a = "servidor"
b = "local"
collections = null
[storage servidor]
type = "caldav"
url = "$CAL"
username = "$USUARIO"
password.fetch = ["command", "awk", "NR == 1 { print \$6 }", "$HOME/.netrc"]
[storage local]
type = "filesystem"
path = "$DIR/vdir/cumples/"
fileext = ".ics"
FIN
cat >"$DIR/vdir/khal" <<FIN
[calendars]
[[cumples]]
path = $DIR/vdir/cumples/
[locale]
local_timezone = UTC
default_timezone = UTC
timeformat = %H:%M
dateformat = %d/%m/%Y
longdateformat = %d/%m/%Y
datetimeformat = %d/%m/%Y %H:%M
longdatetimeformat = %d/%m/%Y %H:%M
[default]
default_calendar = cumples
FIN
leer_con_khal() {
  rm -rf "$DIR/vdir/estado" "$DIR/vdir/cumples"/*
  (yes | vdirsyncer -c "$DIR/vdir/config" discover && vdirsyncer -c "$DIR/vdir/config" sync) >"$DIR/vdir/log" 2>&1 ||
    falla "vdirsyncer could not read the calendar: $(cat "$DIR/vdir/log")"
}
# khal_dia <dd/mm/yyyy>: the titles of that day's events, sorted, one a line.
khal_dia() {
  khal -c "$DIR/vdir/khal" list --format '{title}' --day-format '' "$1" 1d 2>/dev/null | sed '/^$/d' | sort
}
leer_con_khal
[ "$(ls "$DIR/vdir/cumples" | wc -l)" = 4 ] || falla "vdirsyncer read $(ls "$DIR/vdir/cumples" | wc -l) events, not 4"
[ "$(khal_dia 01/03/2031)" = "Cena
Cumpleaños de Lía Bisiesto" ] || falla "khal on 1 March 2031: $(khal_dia 01/03/2031)"
[ "$(khal_dia 29/02/2032)" = "Cumpleaños de Lía Bisiesto" ] || falla "khal on 29 February 2032: $(khal_dia 29/02/2032)"
[ -z "$(khal_dia 01/03/2032)" ] || falla "khal on 1 March 2032: $(khal_dia 01/03/2032)"
[ "$(khal_dia 05/03/2031)" = "Cumpleaños de Ana Sur" ] || falla "khal on 5 March 2031: $(khal_dia 05/03/2031)"

# ------------------------------------------------- edits and deletions
# José is gone, Ana is now Ana María (another UID), Eva is new.
escribir_fichas "$DATOS" "Lía|Bisiesto|29|2|2000" "Ana María|Sur|5|3|1960" "Eva|Norte|20|11|1990"
dav publicar "$CAL" --datos "$DATOS"
termina "edits" 0 "Ya estaban al día: 1" "Otros eventos del calendario, que no se tocan: 1" \
  "Cambios: 2 nuevos, 0 reemplazados, 2 borrados" "  borrar: Cumpleaños de José Peña" \
  "  añadir: Cumpleaños de Ana María Sur"
evento "${CAL}cena.ics" | grep -q '^SUMMARY:Cena' || falla "the foreign event changed"
leer_con_khal
[ "$(khal_dia 05/03/2031)" = "Cumpleaños de Ana María Sur" ] || falla "khal after the edit: $(khal_dia 05/03/2031)"

# Someone changed one of our events on their phone: it is put back.
LIA=$(grep -l 'Lía' "$DIR/vdir/cumples"/*.ics | head -n 1)
LIA_URL="$CAL$(tr -d '\r' <"$LIA" | sed -n 's/^UID:\(.*\)@\(.*\)$/\1%40\2/p').ics"
sed 's/^SUMMARY:.*/SUMMARY:Fiesta de Lía/' "$LIA" >"$DIR/cambiado.ics"
case $(cliente -X PUT -H 'Content-Type: text/calendar' --data-binary @"$DIR/cambiado.ics" "$LIA_URL" | tail -n 1) in
  201 | 204) ;;
  *) falla "could not change Lía's event at $LIA_URL" ;;
esac
dav publicar "$CAL" --datos "$DATOS"
termina "changed by someone" 0 "Cambios: 0 nuevos, 1 reemplazados, 0 borrados" "  reemplazar: Cumpleaños de Lía Bisiesto"
evento "$LIA_URL" | grep -q '^SUMMARY:Cumpleaños de Lía Bisiesto' || falla "Lía's event was not put back"

# ------------------------------------------------------------ stale ETag
# Eva goes; between our read and our delete another client changes her event.
escribir_fichas "$DATOS" "Lía|Bisiesto|29|2|2000" "Ana María|Sur|5|3|1960"
roto_parar
roto_arrancar proxy "$PUERTO" "$DIR/registro" otro
dav publicar "http://127.0.0.1:$PUERTO_ROTO/$USUARIO/cumples/" --datos "$DATOS"
termina "stale ETag" 1 "No se pudieron publicar 1 de los 1 cambios:" \
  "  borrar Cumpleaños de Eva Norte: otra persona lo cambió mientras tanto; se pondrá al día la próxima vez" \
  "festin-contactos: el calendario quedó a medias, con cada evento entero; vuelva a publicar para completarlo."
dav publicar "$CAL" --datos "$DATOS"
termina "after the stale ETag" 0 "Cambios: 0 nuevos, 0 reemplazados, 1 borrados" "El calendario está al día."

# ---------------------------------------------- a server that stops mid-run
escribir_fichas "$DATOS" "Lía|Bisiesto|29|2|2000" "Ana María|Sur|5|3|1960" "Luis|Oeste|1|4|1950" \
  "Rosa|Este|2|5|1951" "Sol|Alto|3|6|1952" "Paz|Bajo|4|7|1953"
roto_parar
roto_arrancar proxy "$PUERTO" "$DIR/registro" 2
dav publicar "http://127.0.0.1:$PUERTO_ROTO/$USUARIO/cumples/" --datos "$DATOS"
termina "cut short" 1 "No se pudieron publicar 2 de los 4 cambios:" \
  "festin-contactos: el calendario quedó a medias, con cada evento entero; vuelva a publicar para completarlo."
grep -q "^festin-contactos: no se pudo hablar con el servidor de «http://127.0.0.1:$PUERTO_ROTO/" <<<"$SALIDA" ||
  falla "cut short: no line on the lost server in $SALIDA"
leer_con_khal   # every event still a whole one
[ "$(ls "$DIR/vdir/cumples" | wc -l)" = 5 ] || falla "after the cut: $(ls "$DIR/vdir/cumples" | wc -l) events, not 5"
dav publicar "$CAL" --datos "$DATOS"
termina "completed" 0 "Ya estaban al día: 4" "Cambios: 2 nuevos, 0 reemplazados, 0 borrados"

# ------------------------------------------- failures: each its own line
roto_parar
roto_arrancar proxy "$PUERTO" "$DIR/registro" lleno
escribir_fichas "$DATOS" "Lía|Bisiesto|29|2|2000" "Ana María|Sur|5|3|1960" "Luis|Oeste|1|4|1950" \
  "Rosa|Este|2|5|1951" "Sol|Alto|3|6|1952" "Paz|Bajo|4|7|1953" "Noé|Nuevo|5|8|1954"
dav publicar "http://127.0.0.1:$PUERTO_ROTO/$USUARIO/cumples/" --datos "$DATOS"
termina "full server" 1 "  añadir Cumpleaños de Noé Nuevo: el servidor no tiene espacio (cuota llena)" \
  "festin-contactos: «http://127.0.0.1:$PUERTO_ROTO/$USUARIO/cumples/$(grep -o '[0-9a-f]*%40zevizovozi.ics' <<<"$(cat "$DIR/registro")" | tail -n 1)»: el servidor no tiene espacio para más (cuota llena)."
dav publicar "$R/otra/cumples/" --datos "$DATOS"
termina "no permission" 1 "festin-contactos: «$R/otra/cumples/»: el servidor no da permiso para esto a este usuario."
dav publicar "$R/$USUARIO/nada/" --datos "$DATOS"
termina "no such collection" 1 "festin-contactos: «$R/$USUARIO/nada/»: no existe en el servidor."
dav publicar "$R/$USUARIO/libreta/" --datos "$DATOS"
termina "not a calendar" 1 "festin-contactos: «$R/$USUARIO/libreta/» no es un calendario de eventos ni lleva a ninguno."
netrc_escribir "otra-clave"
dav publicar "$CAL" --datos "$DATOS"
termina "wrong password" 1 "festin-contactos: «$CAL»: el servidor no aceptó el usuario y la contraseña (se toman del llavero o de ~/.netrc)."
netrc_escribir "$CLAVE"
chmod 644 "$HOME/.netrc"
dav publicar "$CAL" --datos "$DATOS"
termina "open .netrc" 1 "festin-contactos: no se usa $HOME/.netrc: otros usuarios pueden leerlo y guarda contraseñas; hágalo privado con «chmod 600 $HOME/.netrc»."
chmod 600 "$HOME/.netrc"
LIBRE=$(puerto_libre)
dav publicar "http://127.0.0.1:$LIBRE/" --datos "$DATOS"
grep -q "^festin-contactos: no se pudo hablar con el servidor de «http://127.0.0.1:$LIBRE/»" <<<"$SALIDA" && [ "$ESTADO" = 1 ] ||
  falla "nobody listening: $ESTADO $SALIDA"
for modo in basura xml; do
  roto_parar
  roto_arrancar "$modo"
  dav publicar "http://127.0.0.1:$PUERTO_ROTO/cal/" --datos "$DATOS"
  [ "$ESTADO" = 1 ] && grep -q "^festin-contactos: «http://127.0.0.1:$PUERTO_ROTO/.*»: la respuesta no es la de un servidor CalDAV o CardDAV" <<<"$SALIDA" ||
    falla "$modo: $ESTADO $SALIDA"
done
roto_parar
roto_arrancar mudo
inicio=$(date +%s)
dav publicar "http://127.0.0.1:$PUERTO_ROTO/cal/" --datos "$DATOS" --espera 2 &
# While it waits, the password is not in any process's arguments.
sleep 1
ps -eo args | grep -qFf <(printf "%s\n" "$CLAVE") && falla "the password is in the process list"
wait $!
dav publicar "http://127.0.0.1:$PUERTO_ROTO/cal/" --datos "$DATOS" --espera 2
termina "no answer" 1 "festin-contactos: «http://127.0.0.1:$PUERTO_ROTO/cal/»: el servidor no respondió a tiempo."
[ $(($(date +%s) - inicio)) -lt 20 ] || falla "the silent server held the command $(($(date +%s) - inicio)) s"
roto_parar
roto_arrancar enorme
dav publicar "http://127.0.0.1:$PUERTO_ROTO/cal/" --datos "$DATOS"
termina "endless answer" 1 "festin-contactos: «http://127.0.0.1:$PUERTO_ROTO/cal/»: el servidor envió demasiado (más de 32 MiB en una respuesta, o de 64 MiB en una orden)."
roto_parar
evento "${CAL}cena.ics" | grep -q '^SUMMARY:Cena' || falla "the failures changed the foreign event"

# ------------------------------------------------------ Radicale over TLS
radicale_arrancar radicale-tls tls
T="https://localhost:$PUERTO"
cliente -X MKCALENDAR "$T/$USUARIO/cumples/" >/dev/null
dav publicar "$T/" --datos "$DATOS"
grep -q "^festin-contactos: «$T/»: el certificado del servidor no es de confianza .*; si es el de un servidor propio, indíquelo con --ca ARCHIVO.$" <<<"$SALIDA" && [ "$ESTADO" = 1 ] ||
  falla "refused certificate: $ESTADO $SALIDA"
dav publicar "$T/" --datos "$DATOS" --ca /etc/ssl/certs/ca-certificates.crt
grep -q "^festin-contactos: «$T/»: el certificado del servidor no es el indicado con --ca, o no es el de ese nombre de servidor .*\.$" <<<"$SALIDA" && [ "$ESTADO" = 1 ] ||
  falla "a certificate other than --ca's: $ESTADO $SALIDA"
dav publicar "$T/" --datos "$DATOS" --ca "$DIR/no-hay.pem"
grep -q "^festin-contactos: «$T/»: no se pudo leer el certificado indicado con --ca (.*no-hay.pem.*)\.$" <<<"$SALIDA" &&
  [ "$ESTADO" = 1 ] || falla "a --ca that cannot be read: $ESTADO $SALIDA"
# A certificate named from the current directory, which the program leaves.
mkdir -p "$DIR/aparte"
DONDE="$DIR/aparte" dav publicar "$T/" --datos "$DATOS" --ca ../cert.pem
termina "TLS publish" 0 "Cambios: 7 nuevos, 0 reemplazados, 0 borrados"
dav publicar "https://127.0.0.1:$PUERTO/$USUARIO/cumples/" --datos "$DATOS" --ca "$DIR/cert.pem"
termina "TLS second publish" 0 "El calendario ya estaba al día; no se envió nada."

# ------------------------------------------------------------- Xandikos
xandikos_arrancar xandikos
X="http://localhost:$PUERTO"
dav publicar "$X/" --datos "$DATOS"
termina "Xandikos publish" 0 "Publicación de «$DATOS» en «$X/user/calendars/calendar/»" \
  "Cambios: 7 nuevos, 0 reemplazados, 0 borrados"
escribir_fichas "$DATOS" "Lía|Bisiesto|29|2|2000" "Ana María|Sur|5|3|1960"
dav publicar "$X/user/calendars/calendar/" --datos "$DATOS"
termina "Xandikos deletions" 0 "Ya estaban al día: 2" "Cambios: 0 nuevos, 0 reemplazados, 5 borrados"
nada_fuera "Xandikos deletions"
dav publicar "$X/" --datos "$DATOS"
termina "Xandikos second publish" 0 "El calendario ya estaba al día; no se envió nada."

# ---------------------------------------------- the keyring, no .netrc
# A keyring of its own in the test's home, on the test's session bus.
printf '%s' "llave-del-llavero" | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1 &&
  gnome-keyring-daemon --start --components=secrets >/dev/null 2>&1 || falla "gnome-keyring-daemon did not start"
printf '%s' "$CLAVE" | secret-tool store --label="Zevizovozi: 127.0.0.1" server 127.0.0.1 user "$USUARIO" ||
  falla "secret-tool could not store the password"
rm "$HOME/.netrc"
LLAVERO=1 dav publicar "$CAL" --datos "$DATOS" --prueba
termina "keyring" 0 "Se enviarían: 0 nuevos, 0 reemplazados, 4 borrados"
dav publicar "$CAL" --datos "$DATOS" --prueba
termina "no keyring, no .netrc" 1 "festin-contactos: «$CAL»: el servidor no aceptó el usuario y la contraseña (se toman del llavero o de ~/.netrc)."

sin_clave
echo "PASS: festin-contactos publicar"

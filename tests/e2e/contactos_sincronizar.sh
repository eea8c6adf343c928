#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# festin-contactos sincronizar against real CardDAV servers on loopback
# ports, today being Saturday 19/07/2031: two registers on two "machines"
# (two homes, two data files) through one Radicale address book, and a
# phone writing cards of its own with plain PUTs, carrying TEL and PHOTO.
# Added, corrected and removed people travel both ways; a phone card keeps
# its other lines, UID and URL when the register corrects a name; a conflict
# is kept twice; another maker's card is removed only with --borrar-ajenas;
# --prueba writes nothing; a sync with nothing to do sends one request; the
# refusals while the program edits the file; then a run killed at each of
# its requests and run again loses and doubles nothing; last, the same
# round through Xandikos, and rounds of random edits on every side.
source "$(dirname "$0")/lib/comun.bash"
preparar "${1:-}"
source "$E2E_LIB/dav.bash"
dav_preparar "$1"
HOY="2031-07-19 12:00:00"

# maquina <A|B> <arguments...>: the command on that machine: its own home
# (its own state) and data file $DIR/<A|B>.agd.
maquina() {
  local m=$1
  shift
  if [ ! -d "$DIR/casa-$m" ]; then
    mkdir -m 700 "$DIR/casa-$m"
    cp -p "$HOME/.netrc" "$DIR/casa-$m/.netrc"
  fi
  HOME="$DIR/casa-$m" LD_PRELOAD="$FAKETIME_LIB" FAKETIME="@$HOY" dav sincronizar "$@" --datos "$DIR/$m.agd"
}

# fichas <data file>: its records, sorted, one "Nom|Ape|dd/mm/aaaa" a line.
fichas() {
  "$PYTHON" - "$1" <<'PY'
import struct, sys
datos = open(sys.argv[1], "rb").read() if len(sys.argv) > 1 else b""
filas = []
for i in range(len(datos) // 72):
    nom, ape, dia, mes, anio = struct.unpack("<33s33sbbi", datos[i * 72:(i + 1) * 72])
    txt = lambda b: b.split(b"\0")[0].decode("cp850")
    filas.append("%s|%s|%02d/%02d/%d" % (txt(nom), txt(ape), dia, mes, anio))
print("\n".join(sorted(filas)))
PY
}

# iguales <what>: both machines hold the same people, and so does the address book.
iguales() {
  local a b l
  a=$(fichas "$DIR/A.agd")
  b=$(fichas "$DIR/B.agd")
  [ "$a" = "$b" ] || falla "$1: the machines differ
A:
$a
B:
$b"
  rm -f "$DIR/libreta.agd"
  LD_PRELOAD="$FAKETIME_LIB" FAKETIME="@$HOY" dav importar "$LIBRETA" --datos "$DIR/libreta.agd"
  l=$(fichas "$DIR/libreta.agd")
  [ "$a" = "$l" ] || falla "$1: the address book differs
A:
$a
address book:
$l"
}

# telefono <name> <card lines separated by |>: the phone writes a card.
telefono() {
  tr '|' '\n' <<<"$2" | sed 's/$/\r/' >"$DIR/tarjeta.vcf"
  case $(cliente -X PUT -H 'Content-Type: text/vcard; charset=utf-8' --data-binary @"$DIR/tarjeta.vcf" \
    "$LIBRETA$1" | tail -n 1) in
    201 | 204) ;;
    *) falla "the phone could not put $1" ;;
  esac
}

# tarjeta <name>: the card as the server holds it, without its status line.
tarjeta() {
  cliente "$LIBRETA$1" | sed '$d' | tr -d '\r'
}

# buscar <line>: the name of the card that holds that line.
buscar() {
  local h
  for h in $(cliente -X PROPFIND -H 'Depth: 1' "$LIBRETA" | grep -o '<[^>]*href>[^<]*\.vcf</[^>]*href>' |
    sed 's/<[^>]*>//g; s|.*/||'); do
    tarjeta "$h" | grep -qxF -- "$1" && { echo "$h"; return 0; }
  done
  return 1
}

# contiene <what> <text> <lines...>: each line is one of the text's.
contiene() {
  local que=$1 texto=$2 l
  shift 2
  for l in "$@"; do
    grep -qxF -- "$l" <<<"$texto" || falla "$que: no line «$l» in
$texto"
  done
}

FOTO="PHOTO;ENCODING=b;TYPE=JPEG:/9j/4AAQSkZJRgABAQEASABIAAD/2wBDAP//////////////////|  //////////////////////////8A"
JOSE="BEGIN:VCARD|VERSION:3.0|UID:telefono-jose|FN:Jose Pena|N:Pena;Jose;;;|TEL;TYPE=CELL:+34 600 111 222|BDAY:1961-07-19|$FOTO|NOTE:amigo|END:VCARD"

# ---------------------------------------------------- Radicale over HTTP
radicale_arrancar radicale
R="http://127.0.0.1:$PUERTO"
LIBRETA="$R/$USUARIO/libreta/"
[ "$(cliente -X MKCOL -H 'Content-Type: application/xml' --data '<mkcol xmlns="DAV:" xmlns:r="urn:ietf:params:xml:ns:carddav"><set><prop><resourcetype><collection/><r:addressbook/></resourcetype></prop></set></mkcol>' "$LIBRETA" | tail -n 1)" = 201 ] ||
  falla "could not make the address book"

# The phone holds José and a contact without a birthday; machine A holds Ana and Luis.
telefono jose.vcf "$JOSE"
telefono pedro.vcf "BEGIN:VCARD|VERSION:3.0|UID:telefono-pedro|FN:Pedro Vega|N:Vega;Pedro;;;|TEL:+34 91 000|END:VCARD"
escribir_fichas "$DIR/A.agd" "Ana|Sur|5|3|1960" "Luis|Soto|6|3|1961"

maquina A "$R/" --prueba
termina "trial" 0 "Sincronización de «$DIR/A.agd» con «$LIBRETA»" "Se harían en el archivo: 1 añadida, 0 cambiadas, 0 borradas" \
  "  añadir: Jose Pena (19/07/1961)" "Se harían en la libreta: 2 nuevas, 0 cambiadas, 0 borradas" \
  "Tarjetas sin fecha de nacimiento válida, que no se tocan: 1" \
  "Prueba: no se escribió nada, ni en el archivo ni en la libreta."
[ "$(fichas "$DIR/A.agd")" = $'Ana|Sur|05/03/1960\nLuis|Soto|06/03/1961' ] || falla "the trial changed the data file"
[ ! -e "$DIR/casa-A/.local/state/zevizovozi" ] || falla "the trial wrote a state"

maquina A "$R/"
termina "first sync of A" 0 "En el archivo: 1 añadida, 0 cambiadas, 0 borradas" \
  "En la libreta: 2 nuevas, 0 cambiadas, 0 borradas" "Se guardó «$DIR/A.agd» con 3 fichas."
# The state of A's pair; a link planted where its new file is made is not followed.
estado=$(ls "$DIR/casa-A/.local/state/zevizovozi/"sincronizar-*)
echo intacta >"$DIR/victima"
ln -s "$DIR/victima" "$estado.nuevo"
maquina B "$R/"
termina "first sync of B, a new data file" 0 "Sincronización de «$DIR/B.agd» con «$LIBRETA» (archivo nuevo)" \
  "En el archivo: 3 añadidas, 0 cambiadas, 0 borradas" "En la libreta: 0 nuevas, 0 cambiadas, 0 borradas"
iguales "after the first syncs"


# Nothing to do: one request, the listing, and nothing written.
roto_arrancar proxy "${R##*:}" "$DIR/registro"
P="http://127.0.0.1:$PUERTO_ROTO"
maquina A "$P/$USUARIO/libreta/"
maquina A "$P/$USUARIO/libreta/"
: >"$DIR/registro"
cp "$DIR/A.agd" "$DIR/A.antes"
maquina A "$P/$USUARIO/libreta/"
termina "a sync with nothing to do" 0 "Ya estaban iguales: no se cambió nada."
[ "$(cat "$DIR/registro")" = "PROPFIND /$USUARIO/libreta/" ] || falla "a no-op sync asked: $(cat "$DIR/registro")"
cmp -s "$DIR/A.agd" "$DIR/A.antes" || falla "a no-op sync rewrote the data file"
roto_parar

# B corrects José's name: the phone's card keeps its telephone, photo, note,
# UID and URL (Radicale gives cards back in its own order and unfolded).
escribir_fichas "$DIR/B.agd" "Ana|Sur|5|3|1960" "Luis|Soto|6|3|1961" "José|Peña|19|7|1961"
maquina B "$R/"
termina "a name corrected on B" 0 "En la libreta: 0 nuevas, 1 cambiada, 0 borradas" \
  "  cambiar: Jose Pena (19/07/1961) → José Peña (19/07/1961)  ${LIBRETA}jose.vcf"
j=$(tarjeta jose.vcf)
contiene "the phone's card" "$j" "UID:telefono-jose" "N:Peña;José;;;" "FN:José Peña" "TEL;TYPE=CELL:+34 600 111 222" \
  "NOTE:amigo" "BDAY:1961-07-19" \
  "PHOTO;ENCODING=b;TYPE=JPEG:/9j/4AAQSkZJRgABAQEASABIAAD/2wBDAP////////////////////////////////////////////8A"
maquina A "$R/"
termina "the correction reaches A" 0 "En el archivo: 0 añadidas, 1 cambiada, 0 borradas"
iguales "after a correction"

# The phone adds María; A and the phone change Luis in two ways.
telefono maria.vcf "BEGIN:VCARD|VERSION:4.0|UID:telefono-maria|FN:María Gil|N:Gil;María;;;|BDAY:19900101|TEL:+34 600 333|END:VCARD"
luis=$(buscar "FN:Luis Soto")
[ -n "$luis" ] || falla "Luis's card is not on the server"
tarjeta "$luis" | sed 's/^N:.*/N:Soto;Luisito;;;/; s/^FN:.*/FN:Luisito Soto/' | sed 's/$/\r/' >"$DIR/luis.vcf"
case $(cliente -X PUT -H "Content-Type: text/vcard" --data-binary @"$DIR/luis.vcf" "$LIBRETA$luis" | tail -n 1) in
  201 | 204) ;;
  *) falla "the phone could not change Luis" ;;
esac
escribir_fichas "$DIR/A.agd" "Ana|Sur|5|3|1960" "Luis|Soto|16|3|1961" "José|Peña|19|7|1961"
maquina A "$R/"
termina "a conflict" 0 "En el archivo: 2 añadidas, 0 cambiadas, 0 borradas" \
  "En la libreta: 1 nueva, 0 cambiadas, 0 borradas" \
  "Conflictos (cambiadas en los dos lados; se guardan las dos versiones en los dos): 1" \
  "  Luis Soto (16/03/1961) en el archivo y Luisito Soto (06/03/1961) en la libreta  $LIBRETA$luis"
maquina B "$R/"
termina "the conflict reaches B" 0 "En el archivo: 2 añadidas, 1 cambiada, 0 borradas"
iguales "after a conflict"
contiene "the conflict kept twice" "$(fichas "$DIR/A.agd")" "Luis|Soto|16/03/1961" "Luisito|Soto|06/03/1961"

# A removes Ana (a card the register made) and José (the phone's): Ana's card
# goes, José's stays until --borrar-ajenas allows it.
escribir_fichas "$DIR/A.agd" "Luis|Soto|16|3|1961" "Luisito|Soto|6|3|1961" "María|Gil|1|1|1990"
maquina A "$R/"
termina "removals on A" 0 "En la libreta: 0 nuevas, 0 cambiadas, 1 borrada" \
  "Tarjetas de otros programas que siguen en la libreta aunque su ficha se borró del archivo: 1 (bórrelas con --borrar-ajenas)" \
  "  José Peña (19/07/1961)  ${LIBRETA}jose.vcf"
[ "$(cliente "${LIBRETA}jose.vcf" | tail -n 1)" = 200 ] || falla "the phone's card was removed unasked"
maquina A "$R/"
termina "a kept card is not taken back" 0 "Ya estaban iguales: no se cambió nada."
maquina A "$R/" --borrar-ajenas
termina "--borrar-ajenas" 0 "En la libreta: 0 nuevas, 0 cambiadas, 1 borrada" \
  "  borrar: José Peña (19/07/1961)  ${LIBRETA}jose.vcf"
[ "$(cliente "${LIBRETA}jose.vcf" | tail -n 1)" = 404 ] || falla "--borrar-ajenas left the card"
[ "$(cliente "${LIBRETA}pedro.vcf" | tail -n 1)" = 200 ] || falla "the card without a birthday was touched"
maquina B "$R/"
termina "the removals reach B" 0 "En el archivo: 0 añadidas, 0 cambiadas, 2 borradas"
iguales "after removals"

# A Greek name from the phone reaches both registers readable; A's state
# is written anew past the planted link.
telefono giorgos.vcf "BEGIN:VCARD|VERSION:4.0|UID:telefono-giorgos|FN:Γιώργος Παπαδόπουλος|N:Παπαδόπουλος;Γιώργος;;;|BDAY:19750505|TEL:+30 210 000|END:VCARD"
maquina A "$R/"
termina "a Greek name" 0 "  añadir: Giorgos Papadópoulos (05/05/1975) (en la tarjeta: «Γιώργος Παπαδόπουλος»)"
[ "$(cat "$DIR/victima")" = intacta ] || falla "the state was written through a planted link"
[ -f "$estado" ] && [ ! -L "$estado" ] || falla "the state is not a file of its own"
grep -q "Giorgos" "$estado" || falla "the state was not written"
maquina B "$R/"
termina "the Greek name on B" 0 "En el archivo: 1 añadida, 0 cambiadas, 0 borradas"
iguales "after a Greek name"

# The address book moves: the one kept in the state is no longer there, the
# URL given leads to the new one, and nothing of the old state is used.
[ "$(cliente -X MKCOL -H 'Content-Type: application/xml' --data '<mkcol xmlns="DAV:" xmlns:r="urn:ietf:params:xml:ns:carddav"><set><prop><resourcetype><collection/><r:addressbook/></resourcetype></prop></set></mkcol>' "$R/$USUARIO/otra/" | tail -n 1)" = 201 ] ||
  falla "could not make the new address book"
for h in $(cliente -X PROPFIND -H 'Depth: 1' "$LIBRETA" | grep -o '<[^>]*href>[^<]*\.vcf</[^>]*href>' |
  sed 's/<[^>]*>//g; s|.*/||'); do
  tarjeta "$h" | sed 's/$/\r/' >"$DIR/copia.vcf"
  cliente -X PUT -H 'Content-Type: text/vcard' --data-binary @"$DIR/copia.vcf" "$R/$USUARIO/otra/$h" >/dev/null
done
[ "$(cliente -X DELETE "$LIBRETA" | tail -n 1)" = 200 ] || falla "could not remove the old address book"
LIBRETA="$R/$USUARIO/otra/"
maquina A "$R/"
termina "a moved address book" 0 "Sincronización de «$DIR/A.agd» con «$LIBRETA»" "Ya estaban iguales: no se cambió nada."
maquina B "$R/"
termina "a moved address book on B" 0 "Ya estaban iguales: no se cambió nada."
iguales "after a move"

# While the program edits the data file: no sync.
: >"$DIR/Festin.TMP"
cp "$DIR/A.agd" "$DIR/A.antes"
HOME="$DIR/casa-A" LD_PRELOAD="$FAKETIME_LIB" FAKETIME="@$HOY" dav sincronizar "$R/"
termina "pending copy" 1
grep -q "existe la copia Festin.TMP" <<<"$SALIDA" || falla "pending copy: $SALIDA"
rm "$DIR/Festin.TMP"
# One process holds the lock, as the program's main window does.
# It says so in a file once it has the lock.
"$PYTHON" -c 'import fcntl, sys, time; f = open(sys.argv[1], "a"); fcntl.flock(f, fcntl.LOCK_EX)
open(sys.argv[2], "w").write("1"); time.sleep(30)' "$DIR/.A.agd.bloqueo" "$DIR/bloqueado" &
BLOQUEO=$!
esperar_archivo "$DIR/bloqueado" || falla "the lock holder did not take the lock"
escribir_fichas "$DIR/A.agd" "Luis|Soto|16|3|1961" "Luisito|Soto|6|3|1961" "María|Gil|1|1|1990" "Sol|Paz|2|2|2002" \
  "Giorgos|Papadópoulos|5|5|1975"
cp "$DIR/A.agd" "$DIR/A.antes"
maquina A "$R/"
termina "the file open in the program" 1
grep -q "está abierto en Zevizovozi" <<<"$SALIDA" || falla "open elsewhere: $SALIDA"
kill "$BLOQUEO"
wait "$BLOQUEO" 2>/dev/null || true
cmp -s "$DIR/A.agd" "$DIR/A.antes" || falla "a refused sync changed the data file"

# ---------------------------- a run killed at each request, then run again
# The starting point, saved whole: the server's files, A's file and state.
maquina A "$R/"
termina "the file free again" 0 "En la libreta: 1 nueva, 0 cambiadas, 0 borradas"
maquina B "$R/"
iguales "before the kills"
escribir_fichas "$DIR/A.agd" "Luis|Soto|16|3|1962" "María|Gil|1|1|1990" "Sol|Paz|2|2|2002" "Tomás|Ruiz|3|3|1983" \
  "Giorgos|Papadópoulos|5|5|1975"
telefono nube.vcf "BEGIN:VCARD|VERSION:3.0|UID:telefono-nube|FN:Nube Alta|N:Alta;Nube;;;|BDAY:1999-09-09|TEL:1|END:VCARD"
kill "$RADICALE_PID"
wait "$RADICALE_PID" 2>/dev/null || true
cp -a "$DIR/radicale" "$DIR/radicale.inicio"
cp -a "$DIR/casa-A" "$DIR/casa-A.inicio"
cp "$DIR/A.agd" "$DIR/A.inicio"

# desde_el_inicio: the server, A's file and A's state as they were.
desde_el_inicio() {
  servidores_parar
  rm -rf "$DIR/radicale" "$DIR/casa-A"
  cp -a "$DIR/radicale.inicio" "$DIR/radicale"
  cp -a "$DIR/casa-A.inicio" "$DIR/casa-A"
  cp "$DIR/A.inicio" "$DIR/A.agd"
  radicale_arrancar radicale
  R="http://127.0.0.1:$PUERTO"
}

PARADA=$(puerto_libre)
# cortado [parar=N|tras=N]: A's sync through a proxy on the same port each time.
cortado() {
  PUERTO_FIJO=$PARADA roto_arrancar proxy "$PUERTO" "$DIR/registro" "$@"
  maquina A "http://127.0.0.1:$PARADA/"
}
desde_el_inicio
# A's state names the address book by the URL given: the first run through
# the proxy starts without one, so it is made the starting point too.
PUERTO_FIJO=$PARADA roto_arrancar proxy "$PUERTO" "$DIR/registro"
cp "$DIR/A.inicio" "$DIR/A.agd"
: >"$DIR/registro"
maquina A "http://127.0.0.1:$PARADA/"
termina "the whole run, uncut" 0
esperado_a=$(fichas "$DIR/A.agd")
rm -f "$DIR/libreta.agd"
LD_PRELOAD="$FAKETIME_LIB" FAKETIME="@$HOY" dav importar "$R/" --datos "$DIR/libreta.agd"
esperado_l=$(fichas "$DIR/libreta.agd")
[ "$esperado_a" = "$esperado_l" ] || falla "the uncut run did not make both sides equal"
pedidos=$(wc -l <"$DIR/registro")
[ "$pedidos" -ge 4 ] || falla "the run sent only $pedidos requests"
for n in $(seq 1 "$pedidos"); do
  for cuando in antes tras; do
    desde_el_inicio
    PUERTO_FIJO=$PARADA roto_arrancar proxy "$PUERTO" "$DIR/registro" "parar-$cuando=$n"
    (cd "$DIR" && HOME="$DIR/casa-A" LD_PRELOAD="$FAKETIME_LIB" FAKETIME="@$HOY" \
      exec env -u DISPLAY -u DBUS_SESSION_BUS_ADDRESS "$DIR/festin-contactos" sincronizar "http://127.0.0.1:$PARADA/" \
      --datos "$DIR/A.agd" >"$DIR/cortada.log" 2>&1 </dev/null) &
    corrida=$!
    # Until the proxy holds that request, or the run ended short of it.
    for _ in $(seq 1200); do
      [ -e "$DIR/parado" ] && break
      kill -0 "$corrida" 2>/dev/null || break
      sleep 0.05
    done
    [ -e "$DIR/parado" ] || falla "request $n ($cuando) was never reached: $(cat "$DIR/cortada.log")"
    kill -9 "$corrida"
    wait "$corrida" 2>/dev/null || true
    rm -f "$DIR/parado"
    roto_parar
    PUERTO_FIJO=$PARADA roto_arrancar proxy "$PUERTO" "$DIR/registro"
    maquina A "http://127.0.0.1:$PARADA/"
    termina "the run after a kill at request $n ($cuando)" 0
    [ "$(fichas "$DIR/A.agd")" = "$esperado_a" ] || falla "killed at request $n ($cuando): the data file holds
$(fichas "$DIR/A.agd")
instead of
$esperado_a"
    rm -f "$DIR/libreta.agd"
    LD_PRELOAD="$FAKETIME_LIB" FAKETIME="@$HOY" dav importar "$R/" --datos "$DIR/libreta.agd"
    [ "$(fichas "$DIR/libreta.agd")" = "$esperado_l" ] || falla "killed at request $n ($cuando): the address book holds
$(fichas "$DIR/libreta.agd")
instead of
$esperado_l"
  done
done
servidores_parar

# ------------------------------------------------------------- Xandikos
xandikos_arrancar xandikos
X="http://127.0.0.1:$PUERTO"
LIBRETA="$X/user/contacts/addressbook/"
telefono jose.vcf "$JOSE"
rm -f "$DIR/A.agd" "$DIR/B.agd"
rm -rf "$DIR/casa-A/.local/state" "$DIR/casa-B/.local/state"
escribir_fichas "$DIR/A.agd" "Ana|Sur|5|3|1960"
maquina A "$X/"
termina "Xandikos: A" 0 "En el archivo: 1 añadida, 0 cambiadas, 0 borradas" "En la libreta: 1 nueva, 0 cambiadas, 0 borradas"
maquina B "$X/"
termina "Xandikos: B" 0 "En el archivo: 2 añadidas, 0 cambiadas, 0 borradas"
escribir_fichas "$DIR/B.agd" "Ana|Sur|15|3|1960" "José|Peña|19|7|1961"
maquina B "$X/"
termina "Xandikos: corrections on B" 0 "En la libreta: 0 nuevas, 2 cambiadas, 0 borradas"
contiene "Xandikos: the phone's card" "$(tarjeta jose.vcf)" "UID:telefono-jose" "N:Peña;José;;;" \
  "TEL;TYPE=CELL:+34 600 111 222" "NOTE:amigo"
maquina A "$X/"
termina "Xandikos: back on A" 0 "En el archivo: 0 añadidas, 2 cambiadas, 0 borradas"
iguales "Xandikos"

# Random edits on both machines and the phone between syncs, then A, B, A,
# the user allowing removals of the phone's cards: the same people
# everywhere, every person added present, and the phone's cards with all
# their other lines.
for ronda in 1 2 3 4 5; do
  "$PYTHON" "$E2E_LIB/editar_al_azar.py" "$ronda" "$LIBRETA" "$DIR/A.agd" "$DIR/B.agd" "$DIR/azar" ||
    falla "round $ronda: the random edits could not be made"
  maquina A "$X/" --borrar-ajenas
  termina "round $ronda: A" 0
  maquina B "$X/" --borrar-ajenas
  termina "round $ronda: B" 0
  maquina A "$X/" --borrar-ajenas
  termina "round $ronda: A again" 0
  iguales "round $ronda"
  "$PYTHON" "$E2E_LIB/editar_al_azar.py" comprobar "$LIBRETA" "$DIR/A.agd" "$DIR/B.agd" "$DIR/azar" ||
    falla "round $ronda: $(cat "$DIR/azar.fallo")"
done

# The machines' copies of the .netrc are the user's own file.
rm -rf "$DIR/casa-A.inicio" "$DIR/casa-A/.netrc" "$DIR/casa-B/.netrc"
sin_clave
echo "PASS: festin-contactos sincronizar (a run of $pedidos requests killed at each)"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# festin-contactos importar from real CardDAV address books on loopback
# ports, Radicale (htpasswd user, HTTP and TLS) and Xandikos, today being
# Saturday 19/07/2031: discovery from the server's root, the cards of the
# shapes the file import handles (3.0, grouped, 4.0 with letters code page
# 850 lacks, no year, a future date, no birthday), the same records and summary as
# importing the same cards from a file, a trial that writes nothing, the
# refusal while the program has unsaved changes, a calendar given as the
# address book, a refused certificate and a wrong password.
source "$(dirname "$0")/lib/comun.bash"
preparar "${1:-}"
source "$E2E_LIB/dav.bash"
dav_preparar "$1"
HOY="2031-07-19 12:00:00"
DATOS="$DIR/Festin.AGD"

# hoy <arguments...>: dav with today fixed.
hoy() {
  LD_PRELOAD="$FAKETIME_LIB" FAKETIME="@$HOY" dav "$@"
}

# tarjetas <url of the address book>: puts one card of each shape there, and
# the same cards, in the order of their names, into $DIR/tarjetas.vcf.
tarjetas() {
  local libreta=$1 n=0 t
  : >"$DIR/tarjetas.vcf"
  for t in \
    "BEGIN:VCARD|VERSION:3.0|UID:a1|FN:José Peña|N:Peña;José;;;|BDAY:1961-07-19|END:VCARD" \
    "BEGIN:VCARD|VERSION:4.0|UID:a2|FN:Małgorzata Żuławska|N:Żuławska;Małgorzata;;;|BDAY:19800719|END:VCARD" \
    "BEGIN:VCARD|VERSION:3.0|UID:a3|FN:Rosa|N:Sin Año;Rosa;;;|BDAY;X-APPLE-OMIT-YEAR=1604:1604-07-19|END:VCARD" \
    "BEGIN:VCARD|VERSION:4.0|UID:a4|FN:Lía|N:Bisiesto;Lía;;;|BDAY:20000229|END:VCARD" \
    "BEGIN:VCARD|VERSION:3.0|UID:a5|FN:Pedro Vega|N:Vega;Pedro;;;|END:VCARD" \
    "BEGIN:VCARD|VERSION:4.0|UID:a6|FN:Sol|N:Futuro;Sol;;;|BDAY:20310720|END:VCARD" \
    "BEGIN:VCARD|VERSION:3.0|UID:a7|FN:Luis Pérez|N:Pérez;Luis;;;|item1.BDAY;VALUE=date:1970-12-24|item1.X-ABLabel:cumple|END:VCARD"; do
    n=$((n + 1))
    tr '|' '\n' <<<"$t" | sed 's/$/\r/' >"$DIR/tarjeta.vcf"
    case $(cliente -X PUT -H 'Content-Type: text/vcard; charset=utf-8' --data-binary @"$DIR/tarjeta.vcf" \
      "${libreta}tarjeta$n.vcf" | tail -n 1) in
      201 | 204) ;;
      *) falla "could not put card $n into $libreta" ;;
    esac
    cat "$DIR/tarjeta.vcf" >>"$DIR/tarjetas.vcf"
  done
}

# --------------------------------------------------- Radicale over HTTP
radicale_arrancar radicale
R="http://127.0.0.1:$PUERTO"
[ "$(cliente -X MKCOL -H 'Content-Type: application/xml' --data '<mkcol xmlns="DAV:" xmlns:r="urn:ietf:params:xml:ns:carddav"><set><prop><resourcetype><collection/><r:addressbook/></resourcetype></prop></set></mkcol>' "$R/$USUARIO/libreta/" | tail -n 1)" = 201 ] ||
  falla "could not make the address book"
[ "$(cliente -X MKCALENDAR "$R/$USUARIO/cumples/" | tail -n 1)" = 201 ] || falla "could not make the calendar"
tarjetas "$R/$USUARIO/libreta/"

hoy importar "$R/" --prueba
termina "trial" 0 "Importación de «$R/» en «$DATOS» (archivo nuevo)" "Tarjetas leídas: 7" "Añadidas: 4" \
  "Omitidas: 3" "  Sin fecha de nacimiento: 1" "Prueba: no se escribió nada. El archivo tendría 4 fichas."
[ ! -e "$DATOS" ] || falla "the trial wrote the data file"

hoy importar "$R/" --datos "$DIR/red.agd"
termina "import" 0 "Añadidas: 4" "Se guardó «$DIR/red.agd» con 4 fichas."
nada_fuera "import"
# Line numbers are of the cards as the server gives them back, which it may
# have written anew.
sin_lineas() { sed -e 1d -e 's/línea [0-9]*:/línea N:/' -e 's|archivo.agd|red.agd|'; }
red=$(sin_lineas <<<"$SALIDA")
hoy importar tarjetas.vcf --datos "$DIR/archivo.agd"
termina "the same cards from a file" 0 "Añadidas: 4"
[ "$(sin_lineas <<<"$SALIDA")" = "$red" ] ||
  falla "the summaries differ: from the server
$red
from the file
$SALIDA"
cmp -s "$DIR/red.agd" "$DIR/archivo.agd" || falla "the address book and the file gave other records"
hoy importar "$R/$USUARIO/libreta/" --datos "$DIR/red.agd"
termina "again" 0 "Añadidas: 0" "No hay fichas nuevas: el archivo de datos no cambió (4 fichas)."

# The program has unsaved changes.
: >"$DIR/Festin.TMP"
hoy importar "$R/" --datos "$DIR/red.agd"
termina "pending copy" 1
grep -q "existe la copia Festin.TMP" <<<"$SALIDA" || falla "pending copy: $SALIDA"
rm "$DIR/Festin.TMP"

hoy importar "$R/$USUARIO/cumples/" --datos "$DIR/red.agd"
termina "a calendar" 1 "festin-contactos: «$R/$USUARIO/cumples/» no es una libreta de direcciones ni lleva a ninguna."
netrc_escribir "otra-clave"
hoy importar "$R/" --datos "$DIR/red.agd"
termina "wrong password" 1 "festin-contactos: «$R/»: el servidor no aceptó el usuario y la contraseña (se toman del llavero o de ~/.netrc)."
netrc_escribir "$CLAVE"
cmp -s "$DIR/red.agd" "$DIR/archivo.agd" || falla "a failure changed the data file"

# ------------------------------------------------------ Radicale over TLS
radicale_arrancar radicale-tls tls
T="https://localhost:$PUERTO"
cliente -X MKCOL -H 'Content-Type: application/xml' --data '<mkcol xmlns="DAV:" xmlns:r="urn:ietf:params:xml:ns:carddav"><set><prop><resourcetype><collection/><r:addressbook/></resourcetype></prop></set></mkcol>' "$T/$USUARIO/libreta/" >/dev/null
tarjetas "$T/$USUARIO/libreta/"
hoy importar "$T/" --datos "$DIR/tls.agd"
termina "refused certificate" 1
grep -q "^festin-contactos: «$T/»: el certificado del servidor no es de confianza" <<<"$SALIDA" ||
  falla "refused certificate: $SALIDA"
hoy importar "$T/" --datos "$DIR/tls.agd" --ca "$DIR/cert.pem"
termina "TLS import" 0 "Añadidas: 4"
cmp -s "$DIR/tls.agd" "$DIR/archivo.agd" || falla "the address book over TLS gave other records"

# ------------------------------------------------------------- Xandikos
xandikos_arrancar xandikos
X="http://127.0.0.1:$PUERTO"
tarjetas "$X/user/contacts/addressbook/"
hoy importar "$X/" --datos "$DIR/xandikos.agd"
nada_fuera "Xandikos import"
termina "Xandikos import" 0 "Importación de «$X/» en «$DIR/xandikos.agd» (archivo nuevo)" "Añadidas: 4"
cmp -s "$DIR/xandikos.agd" "$DIR/archivo.agd" || falla "Xandikos gave other records"

sin_clave
echo "PASS: festin-contactos importar from CardDAV"

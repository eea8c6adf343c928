#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What festin-contactos exports, read by the programs that users read it with:
# vdirsyncer takes the vCard file into an address book of one file a card,
# khard lists every person of it with their birthday and UID, khal shows the
# calendar's events on their days; and the vCard file imported into a new
# data file gives the same bytes. The table holds the same person twice and a
# record with no names at all, as the edit dialog allows.
source "$(dirname "$0")/lib/comun.bash"
preparar "${1:-}"

COMANDO="$(dirname "$1")/festin-contactos"
[ -x "$COMANDO" ] || falla "festin-contactos is not beside $1"
for programa in vdirsyncer khard khal; do
  command -v "$programa" >/dev/null || falla "$programa is not installed (scripts/preparar.sh installs it)"
done
# The clients keep their state and look for their settings under HOME.
export HOME="$DIR/casa" XDG_CONFIG_HOME="$DIR/casa/.config" XDG_DATA_HOME="$DIR/casa/.local/share"
mkdir -p "$HOME"

# contactos <arguments...>: runs the command in $DIR; sets SALIDA and ESTADO.
contactos() {
  SALIDA=$(cd "$DIR" && env -u DISPLAY "$COMANDO" "$@" 2>&1)
  ESTADO=$?
  [ "$ESTADO" = 0 ] || falla "festin-contactos $*: exit status $ESTADO; it printed:
$SALIDA"
}

escribir_fichas "$DIR/Festin.AGD" \
  "||2|2|1960" \
  "Lía|Bisiesto|29|2|2000" \
  "Ana|Sur|5|3|1960" \
  "Ana|Sur|5|3|1960" \
  "José|Peña|19|7|1961"
contactos exportar agenda.vcf --datos Festin.AGD
contactos exportar cumples.ics --datos Festin.AGD

# ------------------------------------------ vdirsyncer: one item a person
cat >"$DIR/vdirsyncer.conf" <<FIN
[general]
status_path = "$DIR/estado/"

[pair contactos]
a = "exportado"
b = "agenda"
collections = null

[storage exportado]
type = "singlefile"
path = "$DIR/agenda.vcf"

[storage agenda]
type = "filesystem"
path = "$DIR/agenda/"
fileext = ".vcf"
FIN
mkdir "$DIR/agenda"
vdirsyncer -c "$DIR/vdirsyncer.conf" discover >"$DIR/vdirsyncer.log" 2>&1 &&
  vdirsyncer -c "$DIR/vdirsyncer.conf" sync >>"$DIR/vdirsyncer.log" 2>&1 ||
  falla "vdirsyncer could not take agenda.vcf: $(cat "$DIR/vdirsyncer.log")"
cards=$(find "$DIR/agenda" -name '*.vcf' | wc -l)
[ "$cards" = 5 ] || falla "vdirsyncer made $cards items of 5 people: $(cat "$DIR/vdirsyncer.log")"

# ---------------------- khard: every person, birthday and the calendar's UID
cat >"$DIR/khard.conf" <<FIN
[addressbooks]
[[agenda]]
path = $DIR/agenda/
FIN
# khard_ <arguments...>: khard's output, sorted; fails when khard says
# anything on stderr, as it does of every card it will not take.
khard_() {
  khard -c "$DIR/khard.conf" "$@" 2>"$DIR/khard.log" | sort
  [ "${PIPESTATUS[0]}" = 0 ] && [ ! -s "$DIR/khard.log" ]
}
cumples=$(khard_ birthdays --parsable) || falla "khard birthdays: $(cat "$DIR/khard.log")"
[ "$cumples" = "$(printf '%s\n' "1960.02.02	(sin nombre)" "1960.03.05	Ana Sur" "1960.03.05	Ana Sur" \
  "1961.07.19	José Peña" "2000.02.29	Lía Bisiesto")" ] || falla "khard's birthdays:
$cumples"
uids_khard=$(khard_ list --parsable) || falla "khard list: $(cat "$DIR/khard.log")"
uids_khard=$(cut -f1 <<<"$uids_khard" | sort)
uids_ics=$(sed -n 's/^UID:\(.*\)\r$/\1/p' "$DIR/cumples.ics" | sort)
[ "$(wc -l <<<"$uids_ics")" = 5 ] || falla "cumples.ics has not 5 UIDs: $uids_ics"
[ "$uids_khard" = "$uids_ics" ] || falla "the cards' UIDs are not the events':
$uids_khard
against
$uids_ics"

# ---------------------------------- khal: the events on the right days
mkdir "$DIR/calendario"
cat >"$DIR/khal.conf" <<FIN
[calendars]
[[cumples]]
path = $DIR/calendario/
[locale]
timeformat = %H:%M
dateformat = %Y-%m-%d
longdateformat = %Y-%m-%d
datetimeformat = %Y-%m-%d %H:%M
longdatetimeformat = %Y-%m-%d %H:%M
FIN
khal -c "$DIR/khal.conf" import --batch -a cumples "$DIR/cumples.ics" >"$DIR/khal.log" 2>&1 ||
  falla "khal could not import cumples.ics: $(cat "$DIR/khal.log")"
eventos=$(khal -c "$DIR/khal.conf" list --format '{start-date} {title}' --day-format '' 2025-02-01 60d 2>&1 |
  grep -v '^$')
[ "$eventos" = "$(printf '%s\n' "2025-02-02 Cumpleaños (sin nombre)" "2025-03-01 Cumpleaños de Lía Bisiesto" \
  "2025-03-05 Cumpleaños de Ana Sur" "2025-03-05 Cumpleaños de Ana Sur")" ] || falla "khal's events:
$eventos"

# ------------------------- back into a new data file: the same bytes
contactos importar agenda.vcf --datos vuelta.agd
grep -qxF "Añadidas: 5" <<<"$SALIDA" || falla "the round trip did not add 5 records: $SALIDA"
cmp "$DIR/Festin.AGD" "$DIR/vuelta.agd" || falla "the vCard round trip did not give the same data file"
contactos importar agenda.vcf --datos vuelta.agd
grep -qxF "Añadidas: 0" <<<"$SALIDA" || falla "a second import added records: $SALIDA"
cmp -s "$DIR/Festin.AGD" "$DIR/vuelta.agd" || falla "a second import changed the data file"

echo "contactos_clientes: OK"

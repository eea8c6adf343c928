#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A sync with nothing to do, of 452 people between a data file and a
# Radicale address book on a loopback port: festin-contactos sincronizar
# beside vdirsyncer sync of the same address book and a folder of its cards
# (the same pair as vdirsyncer keeps it), interleaved, N runs each (25 unless
# a second argument says otherwise), with the median time of each and their
# ratio; and the requests a run sends, counted by a logging proxy. Ends 1
# when the run sends anything but the one listing, or takes longer than
# vdirsyncer's.
#
#   bench/sincronizar.sh build [N]
set -euo pipefail
construido=$(cd "${1:?the build directory}" && pwd)
veces=${2:-25}
fuente=$(cd "$(dirname "$0")/.." && pwd)
python=/usr/bin/python3
dir=$(mktemp -d "${TMPDIR:-/tmp}/zevizovozi-bench-sinc-XXXXXX")
servidores=()
terminar() {
  local p
  for p in "${servidores[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$dir"
}
trap terminar EXIT

puerto_libre() { "$python" -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }
esperar_puerto() {
  local _
  for _ in $(seq 100); do
    "$python" -c "import socket; socket.create_connection(('127.0.0.1', $1), 1)" 2>/dev/null && return 0
    sleep 0.1
  done
  echo "nothing listens on $1" >&2
  exit 1
}

export HOME="$dir/casa"
mkdir -m 700 "$HOME"
(umask 077 && printf 'machine 127.0.0.1 login ana password clave\n' >"$HOME/.netrc")
printf 'ana:clave\n' >"$dir/usuarios"
puerto=$(puerto_libre)
cat >"$dir/radicale.conf" <<EOF
[server]
hosts = 127.0.0.1:$puerto
[auth]
type = htpasswd
htpasswd_filename = $dir/usuarios
htpasswd_encryption = plain
[rights]
type = owner_only
[storage]
filesystem_folder = $dir/colecciones
[logging]
level = warning
EOF
radicale --config "$dir/radicale.conf" >"$dir/radicale.log" 2>&1 &
servidores+=($!)
esperar_puerto "$puerto"
libreta="http://127.0.0.1:$puerto/ana/libreta/"
curl -s --netrc-file "$HOME/.netrc" -o /dev/null -X MKCOL -H 'Content-Type: application/xml' \
  --data '<mkcol xmlns="DAV:" xmlns:r="urn:ietf:params:xml:ns:carddav"><set><prop><resourcetype><collection/><r:addressbook/></resourcetype></prop></set></mkcol>' \
  "$libreta"

# 452 people, in birthday order as the program keeps them.
"$python" - "$dir/Festin.AGD" <<'PY'
import struct, sys
nombres = ["Ana", "Luis", "Rosa", "Pedro", "Marta", "José", "Lucía", "Tomás"]
fichas = sorted(((1 + i % 12, 1 + i % 28, 1950 + i % 60), nombres[i % 8], "Apellido%d" % i) for i in range(452))
with open(sys.argv[1], "wb") as f:
    for (mes, dia, anio), nom, ape in fichas:
        f.write(struct.pack("<33s33sbbi", nom.encode("cp850"), ape.encode("cp850"), dia, mes, anio))
PY

sincronizar() {
  "$construido/festin-contactos" sincronizar "$1" --datos "$dir/Festin.AGD" </dev/null >"$dir/salida" 2>&1 ||
    { cat "$dir/salida" >&2; exit 1; }
}
sincronizar "$libreta"
sincronizar "$libreta"
grep -q "Ya estaban iguales" "$dir/salida" || { echo "the second sync was no no-op:" >&2; cat "$dir/salida" >&2; exit 1; }

mkdir -p "$dir/vdir/libreta" "$dir/estado-vdirsyncer"
cat >"$dir/vdirsyncer.conf" <<EOF
[general]
status_path = "$dir/estado-vdirsyncer/"

[pair libreta]
a = "local"
b = "servidor"
collections = null
conflict_resolution = "a wins"

[storage local]
type = "filesystem"
path = "$dir/vdir/libreta/"
fileext = ".vcf"

[storage servidor]
type = "carddav"
url = "$libreta"
username = "ana"
password = "clave"
EOF
export VDIRSYNCER_CONFIG="$dir/vdirsyncer.conf"
vdirsyncer discover >/dev/null 2>&1 </dev/null
vdirsyncer sync >/dev/null 2>&1
[ "$(find "$dir/vdir/libreta" -name '*.vcf' | wc -l)" = 452 ] || { echo "vdirsyncer did not take the 452 cards" >&2; exit 1; }

# The requests of one run, through a proxy that logs them; the pair's URL
# is another, so that run's first sync is made first.
"$python" "$fuente/tests/e2e/lib/servidor_roto.py" "$dir/puerto_proxy" proxy "$puerto" "$dir/registro" \
  2>>"$dir/proxy.log" &
servidores+=($!)
for _ in $(seq 100); do [ -s "$dir/puerto_proxy" ] && break; sleep 0.1; done
proxy="http://127.0.0.1:$(cat "$dir/puerto_proxy")/ana/libreta/"
sincronizar "$proxy"
: >"$dir/registro"
sincronizar "$proxy"
pedidos=$(cat "$dir/registro")

medir() {
  local desde hasta
  desde=$(date +%s%N)
  "$@" >/dev/null 2>&1 </dev/null
  hasta=$(date +%s%N)
  echo $(((hasta - desde) / 1000))
}
: >"$dir/nuestro"
: >"$dir/suyo"
for _ in $(seq "$veces"); do
  medir "$construido/festin-contactos" sincronizar "$libreta" --datos "$dir/Festin.AGD" >>"$dir/nuestro"
  medir vdirsyncer sync >>"$dir/suyo"
done
mediana() { sort -n "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }
nuestro=$(mediana "$dir/nuestro")
suyo=$(mediana "$dir/suyo")
printf 'no-op sync of 452 people, median of %d runs:\n' "$veces"
printf '  festin-contactos sincronizar  %8.1f ms\n' "$(echo "$nuestro / 1000" | bc -l)"
printf '  vdirsyncer sync               %8.1f ms\n' "$(echo "$suyo / 1000" | bc -l)"
printf '  ratio                         %8.2fx (at most 1.00x)\n' "$(echo "$nuestro / $suyo" | bc -l)"
printf 'requests of one run: %s\n' "$(wc -l <<<"$pedidos")"
printf '  %s\n' "$pedidos"
estado=0
[ "$pedidos" = "PROPFIND /ana/libreta/" ] || { echo "FAIL: a no-op sync sends more than its listing" >&2; estado=1; }
[ "$nuestro" -le "$suyo" ] || { echo "FAIL: slower than vdirsyncer sync" >&2; estado=1; }
exit $estado

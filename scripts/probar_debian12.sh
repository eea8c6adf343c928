#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian package on a fresh Debian 12 made with debootstrap and
# uses it as ordinary users would, then purges it and checks that nothing of
# it is left (scripts/usar_paquete.sh, which the tests also run on a scratch
# copy of this system). Needs the network; run it as root:
#   sudo scripts/probar_debian12.sh [work directory, /var/tmp/zevizovozi-debian12 unless told]
# The work directory keeps the freshly bootstrapped system (base/) for the
# next run; each run works on a copy of it (raiz/), removed at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
[ "$(id -u)" = 0 ] || { echo "probar_debian12: run it as root (debootstrap and chroot)" >&2; exit 1; }
trabajo=${1:-/var/tmp/zevizovozi-debian12}
espejo=${ESPEJO:-http://deb.debian.org/debian}

paso() { echo "== $*"; }
falla() { echo "FAIL: $*" >&2; exit 1; }

command -v debootstrap >/dev/null || DEBIAN_FRONTEND=noninteractive apt-get install -y -qq debootstrap >/dev/null
paso "the package"
deb=$(scripts/empaquetar.sh "$trabajo/construccion" | tail -n 1)
echo "$deb"

mkdir -p "$trabajo"
if [ ! -x "$trabajo/base/usr/bin/apt-get" ]; then
  paso "debootstrap bookworm into $trabajo/base"
  rm -rf "$trabajo/base"
  debootstrap --variant=minbase bookworm "$trabajo/base" "$espejo" >"$trabajo/debootstrap.log" 2>&1 ||
    falla "debootstrap failed, see $trabajo/debootstrap.log"
fi
raiz=$trabajo/raiz
rm -rf "$raiz"
cp -a "$trabajo/base" "$raiz"
[ "${CONSERVAR:-0}" = 1 ] || trap 'rm -rf "$raiz"' EXIT
scripts/usar_paquete.sh --raiz "$raiz" "$deb" "$trabajo"
echo "probar_debian12: OK"

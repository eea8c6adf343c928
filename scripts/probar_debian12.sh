#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the source package on a fresh Debian 12 made with debootstrap that
# holds only build-essential and its Build-Depends, then installs that .deb
# on another fresh copy and uses it as ordinary users would, purges it and
# checks that nothing of it is left (scripts/usar_paquete.sh, which the tests
# also run on a scratch copy of this system). Needs the network; run it as root:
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
paso "the source package"
deb=$(scripts/empaquetar.sh "$trabajo/construccion" | tail -n 1)
dsc=${deb%_*.deb}.dsc
echo "$dsc"

mkdir -p "$trabajo"
if [ ! -x "$trabajo/base/usr/bin/apt-get" ]; then
  paso "debootstrap bookworm into $trabajo/base"
  rm -rf "$trabajo/base"
  debootstrap --variant=minbase bookworm "$trabajo/base" "$espejo" >"$trabajo/debootstrap.log" 2>&1 ||
    falla "debootstrap failed, see $trabajo/debootstrap.log"
fi
obra=$trabajo/obra raiz=$trabajo/raiz
rm -rf "$obra" "$raiz"
[ "${CONSERVAR:-0}" = 1 ] || trap 'rm -rf "$obra" "$raiz"' EXIT

paso "the package built there with build-essential and the Build-Depends alone"
cp -a "$trabajo/base" "$obra"
mkdir "$obra/root/fuente"
cp "$dsc" "$(dirname "$dsc")/$(grep -m 1 -oE '[^ ]+\.tar\.xz$' "$dsc")" "$obra/root/fuente/"
# Its mounts live in a mount namespace of their own, gone when it ends.
unshare --mount --propagation private bash -euo pipefail -c '
  obra=$1 dsc=$(basename "$2")
  mount -t proc proc "$obra/proc"
  mount --rbind /dev "$obra/dev"
  mount --make-rslave "$obra/dev"
  cp /etc/resolv.conf "$obra/etc/resolv.conf"
  en() { chroot "$obra" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 HOME=/root DEBIAN_FRONTEND=noninteractive "$@"; }
  en apt-get -qq update
  en apt-get -y -qq -o Dpkg::Use-Pty=0 --no-install-recommends install build-essential >/dev/null
  en apt-get -y -qq -o Dpkg::Use-Pty=0 --no-install-recommends build-dep "/root/fuente/$dsc" >/dev/null
  en sh -c "cd /root/fuente && dpkg-source -x $dsc zevizovozi >/dev/null && cd zevizovozi &&
            DEB_BUILD_OPTIONS=parallel=${ZEVIZOVOZI_JOBS:-$(nproc)} dpkg-buildpackage -us -uc -b" >"$obra/../obra.log" 2>&1
' bash "$obra" "$dsc" || falla "the build on a fresh system failed, see $trabajo/obra.log"
deb=$obra/root/fuente/$(basename "$deb")
[ -f "$deb" ] || falla "the build on a fresh system made no $(basename "$deb")"
echo "$deb"

cp -a "$trabajo/base" "$raiz"
scripts/usar_paquete.sh --raiz "$raiz" "$deb" "$trabajo"
echo "probar_debian12: OK"

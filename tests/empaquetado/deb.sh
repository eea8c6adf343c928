#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package as scripts/empaquetar.sh builds it (dpkg-buildpackage
# on a clean copy of the tree): exactly the program's files under /usr, with
# the copyright and the changelog; the binaries stripped and hardened;
# Depends worked out from their libraries; lintian --pedantic with no error
# and no warning on the .deb and the .dsc; the launcher leading to the
# program, a desktop entry that starts it and validates. Last, as root, the
# package installed, used by ordinary users and purged in a scratch copy of
# this system (scripts/usar_paquete.sh).
#   deb.sh <scratch build dir> <application id>
set -u
fuentes=$(cd "$(dirname "$0")/../.." && pwd)
dir=$1 id=$2
fallos=0
falla() { echo "FAIL: $*" >&2; fallos=$((fallos + 1)); }

deb=$("$fuentes/scripts/empaquetar.sh" "$dir" | tail -n 1) || { echo "FAIL: scripts/empaquetar.sh failed" >&2; exit 1; }
[ -f "$deb" ] || { echo "FAIL: no package at '$deb'" >&2; exit 1; }

[ "$(dpkg-deb -f "$deb" Package)" = zevizovozi ] || falla "the package is called $(dpkg-deb -f "$deb" Package)"
[ "$(dpkg-deb -f "$deb" Section)" = utils ] || falla "the package's section is $(dpkg-deb -f "$deb" Section)"
[ -z "$(dpkg-deb -f "$deb" Homepage)" ] || falla "the package names a homepage nobody publishes"
[[ "$(dpkg-deb -f "$deb" Description)" == "birthday register"* ]] ||
  falla "the description is not the English one: $(dpkg-deb -f "$deb" Description | head -n 1)"
depende=$(dpkg-deb -f "$deb" Depends)
for lib in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libxcb1 libical3 libcurl4 libxml2 libsecret-1-0; do
  [[ ", $depende," == *", $lib"[\ ,]* ]] || falla "Depends lacks $lib: $depende"
done

arq=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
esperados="/etc/xdg/autostart/$id-recordatorio.desktop
/usr/bin/festin
/usr/bin/festin-contactos
/usr/lib/$arq/zevizovozi/Festin
/usr/lib/$arq/zevizovozi/festin-contactos
/usr/lib/$arq/zevizovozi/festin-qt.so
/usr/lib/systemd/user/$id-recordatorio.service
/usr/lib/systemd/user/$id-recordatorio.timer
/usr/share/applications/$id.desktop
/usr/share/doc/zevizovozi/README.md.gz
/usr/share/doc/zevizovozi/changelog.gz
/usr/share/doc/zevizovozi/copyright
/usr/share/icons/hicolor/128x128/apps/$id.png
/usr/share/icons/hicolor/16x16/apps/$id.png
/usr/share/icons/hicolor/24x24/apps/$id.png
/usr/share/icons/hicolor/256x256/apps/$id.png
/usr/share/icons/hicolor/32x32/apps/$id.png
/usr/share/icons/hicolor/48x48/apps/$id.png
/usr/share/icons/hicolor/64x64/apps/$id.png
/usr/share/icons/hicolor/scalable/apps/$id.svg
/usr/share/man/man1/festin.1.gz
/usr/share/man/man1/festin-contactos.1.gz
/usr/share/metainfo/$id.metainfo.xml"
vistos=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\.||' | sort)
[ "$vistos" = "$(sort <<<"$esperados")" ] || falla "the package holds
$vistos
expected
$esperados"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
dpkg-deb -x "$deb" "$tmp"
programa=$tmp/usr/lib/$arq/zevizovozi/Festin
for binario in "$programa" "$tmp/usr/lib/$arq/zevizovozi/festin-contactos" "$tmp/usr/lib/$arq/zevizovozi/festin-qt.so"; do
  file "$binario" | grep -q ', stripped' || falla "not stripped: $(file "$binario")"
  # The hardening that dpkg-buildflags gives: PIE, stack protector, fortify,
  # relro and bindnow; Debian 12's flags ask for no CET code.
  salida=$(hardening-check --nocfprotection "$binario" 2>&1) || falla "hardening-check: $salida"
done
[ "$(readlink -f "$tmp/usr/bin/festin")" = "$(readlink -f "$programa")" ] || falla "/usr/bin/festin leads elsewhere"
"$tmp/usr/bin/festin-contactos" --help >/dev/null 2>&1 || falla "/usr/bin/festin-contactos does not start the command"
grep -qx 'Exec=/usr/bin/festin' "$tmp/usr/share/applications/$id.desktop" ||
  falla "the desktop entry starts $(grep '^Exec' "$tmp/usr/share/applications/$id.desktop" | head -n 1)"
for entrada in "$tmp/usr/share/applications/$id.desktop" "$tmp/etc/xdg/autostart/$id-recordatorio.desktop"; do
  salida=$(desktop-file-validate "$entrada" 2>&1) || falla "desktop-file-validate: $salida"
done
for pagina in festin festin-contactos; do
  gzip -t "$tmp/usr/share/man/man1/$pagina.1.gz" || falla "the man page $pagina.1.gz is no gzip file"
done

dsc=${deb%_*.deb}.dsc
[ -f "$dsc" ] || falla "no source package $dsc beside the .deb"
lintian --pedantic --info --fail-on error,warning "$deb" "$dsc" >"$tmp/lintian" 2>&1 ||
  falla "lintian --pedantic: $(cat "$tmp/lintian")"
grep -v '^running with root privileges' "$tmp/lintian"
for doc in copyright changelog.gz; do
  [ -s "$tmp/usr/share/doc/zevizovozi/$doc" ] || falla "no /usr/share/doc/zevizovozi/$doc"
done
grep -qx 'License: GPL-3.0-or-later' "$tmp/usr/share/doc/zevizovozi/copyright" ||
  falla "the copyright file gives no GPL-3.0-or-later licence"

if [ "$(id -u)" != 0 ]; then
  echo "SKIP: the package's install, use and purge in a scratch system need root (mounts and chroot)"
elif ! unshare --mount sh -c 'mount -t tmpfs tmpfs "$1" && mkdir "$1/a" "$1/o" "$1/m" &&
                              mount -t overlay overlay -o "lowerdir=/,upperdir=$1/a,workdir=$1/o" "$1/m"' sh "$tmp"; then
  echo "SKIP: this system cannot mount an overlay on its root, where the package is tried"
else
  "$fuentes/scripts/usar_paquete.sh" --copia-de-este-sistema "$deb" "$dir/uso" || falla "scripts/usar_paquete.sh failed"
fi

[ "$fallos" = 0 ] || exit 1
echo "deb: OK ($deb)"

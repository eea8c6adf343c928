#!/usr/bin/env bash
# The Debian package as scripts/empaquetar.sh builds it (in a tree of its
# own, configured for /usr): exactly the program's files under /usr, the
# program stripped, Depends worked out from its libraries, the launcher
# leading to the program, a desktop entry that starts it and validates.
#   deb.sh <scratch build dir> <application id>
set -u
fuentes=$(cd "$(dirname "$0")/../.." && pwd)
dir=$1 id=$2
fallos=0
falla() { echo "FAIL: $*" >&2; fallos=$((fallos + 1)); }

deb=$("$fuentes/scripts/empaquetar.sh" "$dir" | tail -n 1) || { echo "FAIL: scripts/empaquetar.sh failed" >&2; exit 1; }
[ -f "$deb" ] || { echo "FAIL: no package at '$deb'" >&2; exit 1; }

[ "$(dpkg-deb -f "$deb" Package)" = zevizovozi ] || falla "the package is called $(dpkg-deb -f "$deb" Package)"
depende=$(dpkg-deb -f "$deb" Depends)
for lib in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libxcb1 libical3; do
  [[ ", $depende," == *", $lib"[\ ,]* ]] || falla "Depends lacks $lib: $depende"
done

arq=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
esperados="/usr/bin/festin
/usr/bin/festin-contactos
/usr/lib/$arq/zevizovozi/Festin
/usr/lib/$arq/zevizovozi/festin-contactos
/usr/lib/$arq/zevizovozi/festin-qt.so
/usr/share/applications/$id.desktop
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
done
[ "$(readlink -f "$tmp/usr/bin/festin")" = "$(readlink -f "$programa")" ] || falla "/usr/bin/festin leads elsewhere"
"$tmp/usr/bin/festin-contactos" --help >/dev/null 2>&1 || falla "/usr/bin/festin-contactos does not start the command"
grep -qx 'Exec=/usr/bin/festin' "$tmp/usr/share/applications/$id.desktop" ||
  falla "the desktop entry starts $(grep '^Exec' "$tmp/usr/share/applications/$id.desktop" | head -n 1)"
salida=$(desktop-file-validate "$tmp/usr/share/applications/$id.desktop" 2>&1) || falla "desktop-file-validate: $salida"
for pagina in festin festin-contactos; do
  gzip -t "$tmp/usr/share/man/man1/$pagina.1.gz" || falla "the man page $pagina.1.gz is no gzip file"
done

[ "$fallos" = 0 ] || exit 1
echo "deb: OK ($deb)"

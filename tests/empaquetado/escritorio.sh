#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop files of an install, as the desktop's own tools judge them:
# desktop-file-validate, appstreamcli validate, man's warnings; the icons at
# their sizes, the drawn one after the icon resource; and an install into a
# scratch root whose manifest lists every file, which "uninstall" removes
# again, keeping a per-user install's data file.
#   escritorio.sh <build dir> <application id> <version>
set -u
build=$1 id=$2 version=$3
fallos=0
falla() { echo "FAIL: $*" >&2; fallos=$((fallos + 1)); }

entrada=$build/instalar/$id.desktop
salida=$(desktop-file-validate "$entrada" 2>&1) || falla "desktop-file-validate $entrada: $salida"
[ -z "$salida" ] || falla "desktop-file-validate has something to say about $entrada: $salida"
# English default keys, each with its Spanish translation, as desktop files are written.
for clave in "StartupWMClass=$id" "Icon=$id" "GenericName=Birthday Register" "GenericName[es]=Registro de cumpleaños" \
             "Keywords=birthday;" "Keywords[es]=cumpleaños;" "Comment=Keep " "Comment[es]=Guarde "; do
  awk -v c="$clave" 'index($0, c) == 1 { v = 1 } END { exit !v }' "$entrada" ||
    falla "$entrada has no line starting with $clave"
done
acciones=$(grep '^Actions=' "$entrada" | tr -cd ';' | wc -c)
[ "$(grep -c '^Name\[es\]=' "$entrada")" = "$acciones" ] || falla "$entrada has an action whose name has no Spanish one"

fuentes=$(dirname "$0")/../../packaging
metainfo=$fuentes/$id.metainfo.xml
salida=$(appstreamcli validate --no-net --explain "$metainfo" 2>&1) || falla "appstreamcli validate: $salida"
grep -q "<id>$id</id>" "$metainfo" || falla "the metainfo's id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || falla "the metainfo launches no $id.desktop"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" || falla "the metainfo names no project licence"
grep -q '<metadata_license>FSFAP</metadata_license>' "$metainfo" || falla "the metainfo's own licence is not FSFAP"
grep -q '<summary xml:lang="es">' "$metainfo" || falla "the metainfo has no Spanish summary"
# A homepage or a screenshot would point at a site nobody publishes yet.
grep -qE '<url|<screenshot|https?://' "$metainfo" && falla "the metainfo points at $(grep -oE 'https?://[^<]*' "$metainfo" | head -n 1)"
ultima=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n 1 | cut -d'"' -f2)
[ "$ultima" = "$version" ] || falla "the metainfo's newest release is '$ultima', the program's version $version"

for pagina in "$build/instalar/festin.1" "$fuentes/../contactos/festin-contactos.1"; do
  salida=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$pagina" 2>&1 >/dev/null)
  [ -z "$salida" ] || falla "man $(basename "$pagina") warns: $salida"
done

for tam in 16 24 32 48 64 128 256; do
  png=$build/instalar/iconos/$tam/$id.png
  visto=$(identify -format '%wx%h %[channels]' "$png" 2>&1)
  [ "$visto" = "${tam}x$tam srgba" ] || falla "$png is '$visto', not ${tam}x$tam with alpha"
done
# The drawing and the 32-pixel icon, both on grey and averaged to 16 pixels,
# differ by little: an empty or upside-down picture differs by 0.16 or more.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
rsvg-convert -w 32 -h 32 "$fuentes/$id.svg" -o "$tmp/svg.png" || falla "rsvg-convert cannot draw $id.svg"
for p in "$tmp/svg.png" "$build/instalar/iconos/32/$id.png"; do
  convert "$p" -background '#808080' -flatten -resize 16x16 "$p.gris.png"
done
diferencia=$(compare -metric RMSE "$tmp/svg.png.gris.png" "$build/instalar/iconos/32/$id.png.gris.png" null: 2>&1 |
             sed -E 's/.*\((.*)\).*/\1/')
awk -v d="$diferencia" 'BEGIN { exit !(d < 0.06) }' || falla "the drawn icon differs from the icon resource by $diferencia"

# An install under a scratch root, then uninstall.
raiz=$tmp/raiz
DESTDIR=$raiz cmake --install "$build" >"$tmp/instalar.log" 2>&1 || falla "cmake --install: $(cat "$tmp/instalar.log")"
manifiesto=$build/install_manifest.txt
sed "s|^|$raiz|" "$manifiesto" | sort >"$tmp/listados"
(find "$raiz" -type f -o -type l) | sort >"$tmp/escritos"
diff "$tmp/listados" "$tmp/escritos" >"$tmp/diff" || falla "the manifest and the files written differ: $(cat "$tmp/diff")"
[ "$(wc -l <"$tmp/listados")" -ge 13 ] || falla "the manifest lists only $(wc -l <"$tmp/listados") files"
grep -q '\.xpm$' "$tmp/listados" && falla "an XPM picture is still installed"
programa=$(grep '/zevizovozi/Festin$' "$tmp/listados")
lanzador=$(grep '/bin/festin$' "$tmp/listados")
[ "$(readlink -f "$lanzador")" = "$(readlink -f "$programa")" ] || falla "$lanzador does not lead to $programa"
grep -q "^Exec=${lanzador#"$raiz"}\$" "$(grep "/applications/$id.desktop\$" "$tmp/listados")" ||
  falla "the installed desktop entry does not start ${lanzador#"$raiz"}"

touch "$(dirname "$programa")/Festin.AGD"   # a per-user install's data
DESTDIR=$raiz cmake --build "$build" --target uninstall >"$tmp/desinstalar.log" 2>&1 ||
  falla "uninstall: $(cat "$tmp/desinstalar.log")"
quedan=$(find "$raiz" -type f -o -type l)
[ "$quedan" = "$(dirname "$programa")/Festin.AGD" ] || falla "after uninstall there are left: $quedan"
rm "$(dirname "$programa")/Festin.AGD"
DESTDIR=$raiz cmake --build "$build" --target uninstall >"$tmp/desinstalar.log" 2>&1 ||
  falla "second uninstall: $(cat "$tmp/desinstalar.log")"
[ ! -e "$(dirname "$programa")" ] || falla "uninstall leaves the program's empty directory $(dirname "$programa")"

[ "$fallos" = 0 ] || exit 1
echo "escritorio: OK"

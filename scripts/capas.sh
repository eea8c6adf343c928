#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the layers of the source tree: a folder includes only from itself
# and from the folders below it,
#   platform/os < platform/pm < comun < calendar, store, resources
#   < reports < mainwin < shell
# with the companion command contactos beside reports, over store and
# calendar, and its CalDAV/CardDAV client contactos/dav beside store, over
# platform/os; the window layer's toolkit half, platform/qt, over platform/pm
# and included by nothing else but the automation; the automation,
# platform/auto, over both halves and included by tests alone; the layer's
# core (platform/pm), the system's folders and contactos include no Qt
# header, and the system's folders and contactos no POSIX or ICU header; no
# circle of files inside one of the system's folders. The names tell the
# layer's halves apart (platform/pm/LEEME.md): platform/qt's files are qt.h
# and qt_*, every name its headers declare starts with PmQt, and the core
# declares none that does. Prints each offending line and exits 1 when there
# is one.
set -u
cd "$(dirname "$0")/.."

nivel() {
  case "$1" in
    platform/os) echo 0 ;; platform/pm) echo 1 ;; platform) echo 1 ;; platform/qt) echo 2 ;; platform/auto) echo 3 ;; comun) echo 2 ;;
    calendar|store|resources|contactos/dav) echo 3 ;; reports|contactos) echo 4 ;; mainwin) echo 5 ;; shell) echo 6 ;;
    *) echo -1 ;;
  esac
}

mal=0
for carpeta in platform/os platform/pm platform/qt platform/auto comun calendar store resources reports contactos contactos/dav mainwin shell; do
  propio=$(nivel "$carpeta")
  while IFS=: read -r archivo linea texto; do
    incluido=$(sed -E 's|#include "([^"]+)/[^/"]+".*|\1|' <<<"$texto")
    otro=$(nivel "$incluido")
    # Siblings on one level are as much "above" as a higher level.
    if [ "$incluido" != "$carpeta" ] && [ "$incluido" != "platform" ] && [ "$otro" -ge "$propio" ]; then
      echo "$archivo:$linea: $carpeta includes from $incluido: $texto"
      mal=1
    fi
  done < <(grep -nH '^#include "' "$carpeta"/*.cpp "$carpeta"/*.h 2>/dev/null)
done

# No two files include each other's headers: a.cpp with b.h and b.cpp with a.h.
for a in $(ls comun/*.cpp calendar/*.cpp store/*.cpp resources/*.cpp reports/*.cpp mainwin/*.cpp shell/*.cpp contactos/*.cpp contactos/dav/*.cpp); do
  for h in $(sed -nE 's|^#include "([a-z/_]+)\.h".*|\1|p' "$a"); do
    b="$h.cpp"
    [ "$b" != "${a}" ] && [ -f "$b" ] || continue
    if grep -q "^#include \"${a%.cpp}.h\"" "$b"; then
      echo "$a and $b include each other's headers"
      mal=1
    fi
  done
done

sistema=(comun calendar store resources reports mainwin shell contactos contactos/dav)

# No circle of files inside a folder outside platform/: following the headers
# one file includes from its own folder (its .cpp and .h together) never leads
# back to it. tsort names the files of a circle on standard error.
for carpeta in $(find "${sistema[@]}" -type d | sort -u); do
  circulo=$(for f in "$carpeta"/*.cpp "$carpeta"/*.h; do
              [ -e "$f" ] || continue
              base=$(basename "${f%.*}")
              sed -nE "s|^#include \"$carpeta/([A-Za-z0-9_]+)\\.h\".*|\\1|p" "$f" \
                | while read -r otro; do [ "$otro" = "$base" ] || echo "$base $otro"; done
            done | tsort 2>&1 >/dev/null | sed -nE 's/^tsort: ([A-Za-z0-9_]+)$/\1/p' | tr '\n' ' ')
  if [ -n "$circulo" ]; then
    echo "$carpeta: a circle of files, each including the next: $circulo"
    mal=1
  fi
done

if grep -nHE '#include *[<"](Q[A-Za-z]+|qt[a-z]*/|unicode/|unistd\.h|sys/|fcntl\.h)' \
     $(for c in "${sistema[@]}"; do ls "$c"/*.cpp "$c"/*.h 2>/dev/null; done); then
  mal=1
fi
if grep -nHE '#include *[<"](Q[A-Za-z]+|qt[a-z]*/|platform/(qt|auto)/)' platform/pm/*.cpp platform/pm/*.h \
     $(for c in "${sistema[@]}"; do ls "$c"/*.cpp "$c"/*.h 2>/dev/null; done); then
  mal=1
fi
if grep -nHE '#include *"platform/auto/' platform/qt/*.cpp platform/qt/*.h; then
  mal=1
fi

# Names that tell their half.
for archivo in platform/qt/*; do
  case "${archivo##*/}" in
    CMakeLists.txt | qt.h | qt_*) ;;
    *) echo "$archivo: a file of the toolkit half is named qt_*"; mal=1 ;;
  esac
done
# What a header declares at the start of a line: the name before the first
# "(" of a function, the name of a type or of a global; not a type declared
# ahead, nor the module's entry point, which the core declares as the
# toolkit half names it.
declarados() {
  perl -ne 'next if /^\s|^(\/\/|#|\}|$)|^(public|private|protected):|^(struct|class)\s+\w+;|^extern "C"/;
    if (/^(?:struct|class)\s+(\w+)/) { print "$ARGV:$.: $1\n" }
    elsif (/^[^(=;]*?(\w+)\s*\(/ || /^[^(]*?(\w+)\s*(?:\[[^]]*\])?\s*[;=]/) { print "$ARGV:$.: $1\n" }
    close ARGV if eof' "$@"
}
if declarados platform/qt/*.h | grep -vE ': PmQt[A-Za-z0-9_]*$'; then
  echo "(each name the toolkit half declares starts with PmQt)"
  mal=1
fi
if declarados platform/pm/*.h | grep -E ': PmQt[A-Za-z0-9_]*$'; then
  echo "(no name the core declares starts with PmQt)"
  mal=1
fi
exit $mal

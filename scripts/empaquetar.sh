#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian source and binary packages the Debian way, in build-deb/
# (or the directory given): the source tree's files as git holds them
# (committed or not, ignored ones left out) are copied to a clean tree there,
# dpkg-checkbuilddeps checks the build dependencies, dpkg-source makes the
# .dsc, dpkg-buildpackage -us -uc -b the .deb. Prints the .deb's path on its
# last line; the .dsc lies beside it. ZEVIZOVOZI_JOBS limits the parallel build.
#   scripts/empaquetar.sh && sudo apt install ./build-deb/zevizovozi_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-deb}
scripts/preparar.sh --solo-paquetes
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)
version=$(dpkg-parsechangelog -S Version)
arbol=$dir/zevizovozi-$version
registro=$dir/empaquetar.log
rm -rf "$arbol" "$dir"/zevizovozi_* "$dir"/zevizovozi-dbgsym_*
mkdir -p "$arbol"
git ls-files -z --cached --others --exclude-standard | while IFS= read -r -d '' f; do
  [ ! -e "$f" ] || printf '%s\0' "$f"
done | tar -c --null -T - | tar -x -C "$arbol"

if ! (cd "$arbol" &&
      dpkg-checkbuilddeps &&
      (cd .. && dpkg-source --build "$(basename "$arbol")") &&
      DEB_BUILD_OPTIONS="parallel=${ZEVIZOVOZI_JOBS:-$(nproc)} ${DEB_BUILD_OPTIONS:-}" \
        dpkg-buildpackage -us -uc -b) >"$registro" 2>&1; then
  tail -n 30 "$registro" >&2
  echo "empaquetar: failed, the whole log is $registro" >&2
  exit 1
fi
ls "$dir/zevizovozi_${version}_$(dpkg-architecture -qDEB_HOST_ARCH).deb"

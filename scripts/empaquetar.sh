#!/usr/bin/env bash
# Builds the Debian package in build-deb/ (or the directory given): the
# program configured for /usr, without its tests, then cpack. Prints the
# .deb's path on its last line. JOBS limits the parallel build.
#   scripts/empaquetar.sh && sudo apt install ./build-deb/zevizovozi_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-deb}
scripts/preparar.sh --solo-paquetes
mkdir -p "$dir"
registro=$dir/empaquetar.log
if ! { cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DBUILD_TESTING=OFF &&
       cmake --build "$dir" -j"${ZEVIZOVOZI_JOBS:-$(nproc)}" &&
       rm -f "$dir"/zevizovozi_*.deb &&
       (cd "$dir" && cpack -G DEB); } >"$registro" 2>&1; then
  tail -n 30 "$registro" >&2
  echo "empaquetar: failed, the whole log is $registro" >&2
  exit 1
fi
ls "$dir"/zevizovozi_*.deb

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How fast the fuzz targets run: each target of a libFuzzer build fuzzes from
# its seed corpus for some seconds (10 unless told) in one process, new
# inputs going to a scratch directory, and the inputs a second libFuzzer
# counted are printed beside the floor each target must reach there (0: none).
# A build with the sanitizers runs under their settings (scripts/sanear.sh)
# and is held to its own floors.
#
#   CXX=clang++-14 cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Release -DZEVIZOVOZI_FUZZ=ON
#   cmake --build build-fuzz -j4 --target fuzz_cargar fuzz_copia fuzz_argumentos fuzz_sesion \
#     fuzz_multiestado fuzz_vcard
#   bench/fuzzing.sh build-fuzz
#   bench/fuzzing.sh build-sanear 10
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
arbol=$(cd "${1:?usage: bench/fuzzing.sh <libFuzzer build tree> [seconds]}" && pwd)
segundos=${2:-10}
grep -q '^ZEVIZOVOZI_FUZZ:BOOL=ON' "$arbol/CMakeCache.txt" ||
  { echo "$arbol is not a build with -DZEVIZOVOZI_FUZZ=ON" >&2; exit 2; }
envoltura=()
if grep -q '^ZEVIZOVOZI_SANEAR:BOOL=ON' "$arbol/CMakeCache.txt"; then
  envoltura=("$raiz/scripts/sanear.sh")
  suelos="cargar=2000 copia=1000 argumentos=1000 sesion=0 multiestado=0 vcard=1000"
  clase="ASan+UBSan"
else
  suelos="cargar=5000 copia=1000 argumentos=1000 sesion=500 multiestado=0 vcard=1000"
  clase="-O2"
fi
# The targets whose inputs are commands, which libFuzzer would keep short.
declare -A largo=([argumentos]=-len_control=0 [sesion]=-len_control=0)
trabajo=$(mktemp -d "${TMPDIR:-/tmp}/zevizovozi-bench-fuzz-XXXXXX")
trap 'rm -rf "$trabajo"' EXIT
printf '%-16s %10s %8s   (%s, %s s each)\n' target "inputs/s" floor "$clase" "$segundos"
fallos=0
for par in $suelos; do
  objetivo=${par%%=*} suelo=${par#*=}
  mkdir "$trabajo/$objetivo"
  salida=$(cd "$trabajo" && "${envoltura[@]}" "$arbol/fuzz/fuzz_$objetivo" -seed=1 -max_total_time="$segundos" \
    -max_len=40000 ${largo[$objetivo]:-} -print_final_stats=1 "$trabajo/$objetivo" "$raiz/fuzz/corpus/$objetivo" 2>&1) ||
    { echo "fuzz_$objetivo stopped:"; tail -n 20 <<<"$salida"; exit 1; }
  velocidad=$(sed -n 's/^stat::average_exec_per_sec: *//p' <<<"$salida")
  marca=""
  [ "${velocidad:-0}" -ge "$suelo" ] || { marca="  below the floor"; fallos=$((fallos + 1)); }
  printf '%-16s %10s %8s%s\n' "fuzz_$objetivo" "${velocidad:-?}" "$suelo" "$marca"
done
exit $((fallos > 0))

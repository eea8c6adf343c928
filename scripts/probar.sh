#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up and builds (scripts/preparar.sh), then runs every test: with GCC in
# build/ (the Debian package's test among them, which builds the package
# once), then the same tree with clang in Release in build-clang/, both with
# warnings as errors; and checks the format of the lines changed lately. A
# GCC build with link-time optimisation in build-odr/ (build only) fails on a
# type defined two ways in two files (-Werror=odr). Last,
# the tree with clang under AddressSanitizer and UndefinedBehaviorSanitizer in
# build-sanear/, leaks checked, every test again, and the fuzz targets on
# libFuzzer: their seed corpus replayed and a short session of each.
# Every stage runs, whatever one before it did (but the tests of a build that
# failed); a table of each stage's result and time closes the run, which
# ends 1 when any stage failed.
# ZEVIZOVOZI_JOBS caps the parallel jobs (default: every core).
set -uo pipefail
cd "$(dirname "$0")/.."
trabajos=${ZEVIZOVOZI_JOBS:-$(nproc)}

resumen=() fallidas=()
declare -A resultado=()
# etapa <name> <command...>: runs the stage and notes its result and time.
etapa() {
  local nombre=$1 inicio=$SECONDS
  shift
  echo "=== probar: $nombre"
  if "$@"; then
    resultado[$nombre]=ok
  else
    resultado[$nombre]=FAILED
    fallidas+=("$nombre")
  fi
  resumen+=("$(printf '%-22s %-8s %6d s' "$nombre" "${resultado[$nombre]}" $((SECONDS - inicio)))")
}
# tras <stage> <name> <command...>: the stage, once <stage> went well.
tras() {
  local previa=$1
  shift
  if [ "${resultado[$previa]:-}" = ok ]; then
    etapa "$@"
  else
    fallidas+=("$1")
    resumen+=("$(printf '%-22s %-8s %6s' "$1" "not run" "($previa failed)")")
  fi
}
construir_clang() {
  CXX=clang++-14 cmake -S . -B build-clang -DCMAKE_BUILD_TYPE=Release -DZEVIZOVOZI_WERROR=ON \
    -DZEVIZOVOZI_PROBAR_PAQUETE=OFF >/dev/null && cmake --build build-clang -j"$trabajos"
}
construir_saneada() {
  CXX=clang++-14 cmake -S . -B build-sanear -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEVIZOVOZI_WERROR=ON \
    -DZEVIZOVOZI_SANEAR=ON -DZEVIZOVOZI_FUZZ=ON -DZEVIZOVOZI_PROBAR_PAQUETE=OFF >/dev/null &&
    cmake --build build-sanear -j"$trabajos"
}
# GCC sees across files only at link time: what it finds there is a type's
# two definitions, or a declaration's two types. Its warning there of a size
# beyond any object, once QHash's code is inlined into ours, is about Qt's
# own allocation in qhash.h, not about this tree's code.
construir_odr() {
  cmake -S . -B build-odr -DCMAKE_BUILD_TYPE=Release -DZEVIZOVOZI_WERROR=ON -DZEVIZOVOZI_PROBAR_PAQUETE=OFF \
    -DCMAKE_INTERPROCEDURAL_OPTIMIZATION=ON \
    "-DCMAKE_CXX_FLAGS=-Werror=odr -Werror=lto-type-mismatch -Wno-alloc-size-larger-than" >/dev/null &&
    cmake --build build-odr -j"$trabajos"
}
pruebas() { ctest --test-dir "$1" --output-on-failure -j"$trabajos"; }
pruebas_saneadas() { (cd build-sanear && ../scripts/sanear.sh ctest --output-on-failure -j"$trabajos"); }

etapa "GCC build" scripts/preparar.sh -DZEVIZOVOZI_WERROR=ON
etapa "format" scripts/formato.sh
tras "GCC build" "GCC tests" pruebas build
etapa "LTO/ODR build" construir_odr
etapa "clang build" construir_clang
tras "clang build" "clang tests" pruebas build-clang
etapa "sanitizer build" construir_saneada
tras "sanitizer build" "sanitizer tests" pruebas_saneadas

echo
echo "=== probar: every stage"
printf '%s\n' "${resumen[@]}"
if [ ${#fallidas[@]} -gt 0 ]; then
  echo "probar: FAILED: $(printf '%s, ' "${fallidas[@]}" | sed 's/, $//')"
  exit 1
fi
echo "probar: every stage passed"

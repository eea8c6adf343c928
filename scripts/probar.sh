#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up and builds (scripts/preparar.sh), then runs every test: with GCC in
# build/ (the Debian package's test among them, which builds the package
# once), then the same tree with clang in Release in build-clang/, both with
# warnings as errors; and checks the format of the lines changed lately. Last,
# the tree with clang under AddressSanitizer and UndefinedBehaviorSanitizer in
# build-sanear/, leaks checked, every test again, and the fuzz targets on
# libFuzzer: their seed corpus replayed and a short session of each.
# ZEVIZOVOZI_JOBS caps the parallel jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/preparar.sh -DZEVIZOVOZI_WERROR=ON
scripts/formato.sh
(cd build && ctest --output-on-failure -j"${ZEVIZOVOZI_JOBS:-$(nproc)}")

CXX=clang++-14 cmake -S . -B build-clang -DCMAKE_BUILD_TYPE=Release -DZEVIZOVOZI_WERROR=ON \
  -DZEVIZOVOZI_PROBAR_PAQUETE=OFF >/dev/null
cmake --build build-clang -j"${ZEVIZOVOZI_JOBS:-$(nproc)}"
(cd build-clang && ctest --output-on-failure -j"${ZEVIZOVOZI_JOBS:-$(nproc)}")

CXX=clang++-14 cmake -S . -B build-sanear -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEVIZOVOZI_WERROR=ON \
  -DZEVIZOVOZI_SANEAR=ON -DZEVIZOVOZI_FUZZ=ON -DZEVIZOVOZI_PROBAR_PAQUETE=OFF >/dev/null
cmake --build build-sanear -j"${ZEVIZOVOZI_JOBS:-$(nproc)}"
(cd build-sanear && ../scripts/sanear.sh ctest --output-on-failure -j"${ZEVIZOVOZI_JOBS:-$(nproc)}")

#!/usr/bin/env bash
# Sets up and builds (scripts/preparar.sh), then runs every test: with GCC in
# build/, then the same tree with clang in Release in build-clang/, both with
# warnings as errors; and checks the format of the lines changed lately.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/preparar.sh -DZEVIZOVOZI_WERROR=ON
scripts/formato.sh
(cd build && ctest --output-on-failure -j"$(nproc)")

CXX=clang++-14 cmake -S . -B build-clang -DCMAKE_BUILD_TYPE=Release -DZEVIZOVOZI_WERROR=ON >/dev/null
cmake --build build-clang -j"$(nproc)"
(cd build-clang && ctest --output-on-failure -j"$(nproc)")

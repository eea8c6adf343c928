#!/usr/bin/env bash
# Sets up and builds (scripts/preparar.sh), then runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/preparar.sh -DZEVIZOVOZI_WERROR=ON
cd build
ctest --output-on-failure -j"$(nproc)"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every file the project wrote carries its SPDX line within its
# first three lines; names those that do not (scripts/spdx_agregar.sh adds
# it) and those whose comment syntax scripts/spdx_comun.bash does not know.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/spdx_comun.bash
faltan=0
while IFS= read -r f; do
  spdx_tiene "$f" && continue
  if [ -z "$(spdx_linea "$f")" ]; then
    echo "spdx: $f has no SPDX line, and scripts/spdx_comun.bash knows no comment syntax for it" >&2
  else
    echo "spdx: $f has no SPDX line (scripts/spdx_agregar.sh adds it)" >&2
  fi
  faltan=$((faltan + 1))
done < <(spdx_archivos)
[ "$faltan" = 0 ] || { echo "spdx: $faltan file(s) without an SPDX line" >&2; exit 1; }
echo "spdx: OK"

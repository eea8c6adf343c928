#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Adds the project's SPDX line to every file that lacks it, as a comment of
# the file's kind: on the first line, or after a "#!" or "<?xml" line. Files
# whose comment syntax is unknown are named and left alone; run
# scripts/spdx_comprobar.sh afterwards.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/spdx_comun.bash
while IFS= read -r f; do
  spdx_tiene "$f" && continue
  linea=$(spdx_linea "$f")
  if [ -z "$linea" ]; then
    echo "spdx: left alone, no known comment syntax: $f" >&2
    continue
  fi
  arriba=0
  head -n 1 "$f" | grep -qE '^(#!|<\?xml)' && arriba=1
  # Written back over the file itself, which keeps its mode.
  nuevo=$(LINEA=$linea awk -v arriba="$arriba" \
    'NR == 1 && !arriba { print ENVIRON["LINEA"] } { print } NR == 1 && arriba { print ENVIRON["LINEA"] }' "$f"; echo x)
  printf '%s' "${nuevo%x}" >"$f"
  echo "spdx: added to $f"
done < <(spdx_archivos)

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that the lines a change touched follow .clang-format. The change is
# everything since BASE (first argument), the work tree included; without
# one, the commits of the twelve hours before the last commit, which covers a
# working session. Renamed files count only for the lines that changed, and
# older lines keep their hand layout. Prints the needed edits and exits 1 when
# there are any.
set -euo pipefail
cd "$(dirname "$0")/.."
formateador=$(command -v clang-format-14 || command -v clang-format || true)
[ -n "$formateador" ] || { echo "clang-format not found (Debian package clang-format-14)" >&2; exit 1; }
base=${1:-}
if [ -z "$base" ]; then
  ultima=$(git log -1 --format=%cI HEAD)
  base=$(git rev-list -1 --before="$(date -d "$ultima - 12 hours" --iso-8601=seconds)" HEAD || true)
  [ -n "$base" ] || base=$(git rev-list --max-parents=0 HEAD | tail -n 1)
fi

mal=0
# One line per changed file: the file, then --lines=a:b for each changed range.
while read -r archivo rangos; do
  [ -f "$archivo" ] && [ -n "$rangos" ] || continue
  # shellcheck disable=SC2086
  if ! diferencia=$("$formateador" $rangos "$archivo" | diff -u "$archivo" -); then
    echo "$diferencia"
    mal=1
  fi
done < <(git diff -U0 -M --no-color "$base" -- '*.cpp' '*.h' | awk '
  /^\+\+\+ / { if (f != "") print f, r; f = substr($2, 3); r = ""; next }
  /^@@ / {
    split($3, p, ","); ini = substr(p[1], 2); n = (p[2] == "" ? 1 : p[2])
    if (n > 0) r = r " --lines=" ini ":" (ini + n - 1)
  }
  END { if (f != "") print f, r }')
[ "$mal" -eq 0 ] || echo "Format the lines above with $formateador (.clang-format)" >&2
exit $mal

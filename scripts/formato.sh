#!/usr/bin/env bash
# Checks that the lines a change touched follow .clang-format. The change is
# everything since BASE (first argument); without one, the commits of the
# twelve hours before the last commit, which covers one working session.
# Older lines keep their hand layout. Prints the needed edits and exits 1
# when there are any.
set -euo pipefail
cd "$(dirname "$0")/.."
formateador=$(command -v git-clang-format-14 || command -v git-clang-format || true)
[ -n "$formateador" ] || { echo "git-clang-format not found (Debian package clang-format)" >&2; exit 1; }
base=${1:-}
if [ -z "$base" ]; then
  ultima=$(git log -1 --format=%cI HEAD)
  base=$(git rev-list -1 --before="$(date -d "$ultima - 12 hours" --iso-8601=seconds)" HEAD || true)
  [ -n "$base" ] || base=$(git rev-list --max-parents=0 HEAD | tail -n 1)
fi
clang=$(command -v clang-format-14 || command -v clang-format)
salida=$("$formateador" --binary "$clang" --diff "$base" -- '*.cpp' '*.h' 2>&1 || true)
case "$salida" in
  ""|*"no modified files to format"*|*"did not modify any files"*) exit 0 ;;
esac
echo "$salida"
echo "Format these lines: $formateador --binary $clang $base" >&2
exit 1

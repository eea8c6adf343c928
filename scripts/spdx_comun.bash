# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by scripts/spdx_agregar.sh and scripts/spdx_comprobar.sh: which files
# of the tree carry an SPDX line, and that line in each file's own comment
# syntax. Run from the top of the tree.

SPDX_LICENCIA="SPDX-License-Identifier: GPL-3.0-or-later"

# The files git holds (committed or not; ignored ones left out) that can
# carry a comment: not the licence's own text, the package's changelog,
# copyright and source format (whose formats have no comments and which
# debian/copyright covers), pictures, fuzzing seeds or data fixtures.
spdx_archivos() {
  git ls-files -z --cached --others --exclude-standard | while IFS= read -r -d '' f; do
    [ -f "$f" ] || continue
    case $f in
      COPYING | debian/changelog | debian/copyright | debian/source/format) continue ;;
      */corpus/* | *.png | *.jpg | *.ico | *.vcf | *.ics | *.agd | *.AGD | *.TMP | *.json | *.csv | *.bin) continue ;;
    esac
    printf '%s\n' "$f"
  done
}

# spdx_linea <file>: the SPDX line as a comment of that file's kind; nothing
# when its kind is unknown.
spdx_linea() {
  local f=$1 base
  base=$(basename "$f")
  base=${base%.in}
  case $base in
    *.cpp | *.h | *.c | *.hpp | *.cc) echo "// $SPDX_LICENCIA" ;;
    *.md | *.xml | *.svg | *.html) echo "<!-- $SPDX_LICENCIA -->" ;;
    *.[1-8]) echo ".\\\" $SPDX_LICENCIA" ;;
    *.sh | *.bash | *.py | CMakeLists.txt | *.cmake | *.supp | .gitignore | .clang-format | *.desktop | *.yml | \
      *.yaml | *.toml | *.service | *.timer | *.conf | *.docs | *.install | *.links | control | rules | run)
      echo "# $SPDX_LICENCIA" ;;
    *) head -n 1 "$f" | grep -q '^#!' && echo "# $SPDX_LICENCIA" ;;
  esac
  return 0
}

# spdx_tiene <file>: whether one of its first three lines is an SPDX line.
spdx_tiene() {
  head -n 3 "$1" | grep -q 'SPDX-License-Identifier: '
}

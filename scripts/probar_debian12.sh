#!/usr/bin/env bash
# Installs the Debian package on a fresh Debian 12 made with debootstrap and
# uses it as two ordinary users would, then purges it and checks that
# nothing of it is left. Too slow for every test run; run it as root:
#   sudo scripts/probar_debian12.sh [work directory, /var/tmp/zevizovozi-debian12 unless told]
# The work directory keeps the freshly bootstrapped system (base/) for the
# next run; each run works on a copy of it (raiz/), removed at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
[ "$(id -u)" = 0 ] || { echo "probar_debian12: run it as root (debootstrap and chroot)" >&2; exit 1; }
trabajo=${1:-/var/tmp/zevizovozi-debian12}
espejo=${ESPEJO:-http://deb.debian.org/debian}

paso() { echo "== $*"; }
falla() { echo "FAIL: $*" >&2; exit 1; }

command -v debootstrap >/dev/null || DEBIAN_FRONTEND=noninteractive apt-get install -y -qq debootstrap >/dev/null
paso "the package"
deb=$(scripts/empaquetar.sh "$trabajo/construccion" | tail -n 1)
echo "$deb"

mkdir -p "$trabajo"
if [ ! -x "$trabajo/base/usr/bin/apt-get" ]; then
  paso "debootstrap bookworm into $trabajo/base"
  rm -rf "$trabajo/base"
  debootstrap --variant=minbase bookworm "$trabajo/base" "$espejo" >"$trabajo/debootstrap.log" 2>&1 ||
    falla "debootstrap failed, see $trabajo/debootstrap.log"
fi
raiz=$trabajo/raiz
rm -rf "$raiz"
cp -a "$trabajo/base" "$raiz"
montados=()
xvfb=""
red=""
limpiar() {
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  [ -z "$red" ] || kill "$red" 2>/dev/null || true
  for ((i = ${#montados[@]} - 1; i >= 0; i--)); do umount -l "${montados[i]}" 2>/dev/null || true; done
  [ "${CONSERVAR:-0}" = 1 ] || rm -rf "$raiz"
}
trap limpiar EXIT
for m in proc dev tmp; do
  case $m in
    proc) mount -t proc proc "$raiz/proc" ;;
    dev) mount --rbind /dev "$raiz/dev" && mount --make-rslave "$raiz/dev" ;;
    tmp) mount -t tmpfs tmpfs "$raiz/tmp" ;;
  esac
  montados+=("$raiz/$m")
done
cp /etc/resolv.conf "$raiz/etc/resolv.conf"
# en <command...>: runs it in the new system; once $red is set, also in a
# network namespace of its own, where its X server is seen by nobody else.
en() { ${red:+nsenter --net=/proc/$red/ns/net} chroot "$raiz" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 "$@"; }
apt_en() { en env DEBIAN_FRONTEND=noninteractive apt-get -y -qq -o Dpkg::Use-Pty=0 "$@" >/dev/null; }

paso "the package's dependencies and the tools that drive it (xvfb, xdotool)"
apt_en update
dependencias=$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed -E 's/\(.*\)//; s/ //g')
# shellcheck disable=SC2086
apt_en install --no-install-recommends $dependencias xvfb xdotool

en useradd -m -s /bin/bash ana
en useradd -m -s /bin/bash luis

# What the system holds before the package, to compare with after its purge.
inventario() {
  en find / -xdev \( -path /proc -o -path /dev -o -path /tmp -o -path /home -o -path /root -o -path /run \
                     -o -path /var/cache -o -path /var/lib/apt -o -path /var/log \) -prune -o -print | sort
}
inventario >"$trabajo/antes.txt"

paso "apt install ./$(basename "$deb")"
cp "$deb" "$raiz/tmp/"
apt_en install "/tmp/$(basename "$deb")"
en dpkg -L zevizovozi >"$trabajo/archivos.txt"
en test -x /usr/bin/festin || falla "no /usr/bin/festin"
programa=$(en readlink -f /usr/bin/festin)
echo "program: $programa"

paso "two ordinary users"
unshare --net sleep infinity &
red=$!
en sh -c 'exec Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>/tmp/pantalla 2>/tmp/xvfb.log' &
xvfb=$!
for _ in $(seq 100); do [ -s "$raiz/tmp/pantalla" ] && break; sleep 0.1; done
pantalla=:$(head -n 1 "$raiz/tmp/pantalla")
[ "$pantalla" != : ] || falla "Xvfb did not start in the new system: $(cat "$raiz/tmp/xvfb.log")"
# como <user> <command>: runs a shell command as that user, on the display.
como() {
  local usuario=$1
  shift
  en runuser -u "$usuario" -- env HOME="/home/$usuario" USER="$usuario" DISPLAY="$pantalla" sh -c "$*"
}
# ventana <user> <title regexp>: the id of a shown window, within 20 s.
ventana() {
  local id _
  for _ in $(seq 200); do
    id=$(como "$1" "xdotool search --onlyvisible --name '$2' 2>/dev/null | head -n 1")
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}
teclas() {
  local usuario=$1 id=$2
  shift 2
  como "$usuario" "xdotool windowfocus --sync $id && xdotool key --clearmodifiers --delay 80 $*"
}
escribe() { como "$1" "xdotool type --delay 60 '$2'"; }
hoy_dia=$(date +%-d) hoy_mes=$(date +%-m)

paso "ana adds a record born today and saves it"
como ana 'festin >/tmp/ana.log 2>&1 &'
principal=$(ventana ana '^Zevizovozi - Festin\.AGD$') || falla "ana: no main window ($(cat "$raiz/tmp/ana.log"))"
datos_ana=$raiz/home/ana/.local/share/zevizovozi
[ -d "$datos_ana" ] || falla "ana: no $datos_ana"
echo "ana's data directory: $(en stat -c '%A %U %n' /home/ana/.local/share/zevizovozi)"
teclas ana "$principal" Insert
edicion=$(ventana ana '^Edici') || falla "ana: Insert opened no edit dialog"
escribe ana Ana; teclas ana "$edicion" Tab
escribe ana Sur; teclas ana "$edicion" Tab
escribe ana "$hoy_dia"; teclas ana "$edicion" Tab
escribe ana "$hoy_mes"; teclas ana "$edicion" Tab
escribe ana 1980; teclas ana "$edicion" Return
ventana ana '^Zevizovozi - \*Festin\.AGD$' >/dev/null || falla "ana: no unsaved mark"
[ -s "$datos_ana/Festin.TMP" ] || falla "ana: no temporary copy in her data directory"
teclas ana "$principal" alt+g
ventana ana '^Zevizovozi - Festin\.AGD$' >/dev/null || falla "ana: the save did not clear the mark"
[ "$(stat -c %s "$datos_ana/Festin.AGD")" = 72 ] || falla "ana: Festin.AGD is not one record"
teclas ana "$principal" F3
for _ in $(seq 100); do como ana "xdotool search --onlyvisible --name Zevizovozi" >/dev/null 2>&1 || break; sleep 0.1; done
echo "ana's files: $(en sh -c 'cd /home/ana/.local/share/zevizovozi && stat -c "%A %U %s %n" *' | tr '\n' ';')"

paso "ana's day report lists her record; luis has his own, empty data"
como ana 'festin /D >/tmp/ana-d.log 2>&1 &'
informe=$(ventana ana '^Zevizovozi del D') || falla "ana: /D showed no report"
teclas ana "$informe" Return
como luis 'festin /D; echo "exit status $?" >/tmp/luis-d.log'
grep -q "exit status 0" "$raiz/tmp/luis-d.log" || falla "luis: /D did not end with 0"
como luis 'festin >/tmp/luis.log 2>&1 &'
principal=$(ventana luis '^Zevizovozi - Festin\.AGD$') || falla "luis: no main window"
teclas luis "$principal" F3
sleep 1
datos_luis=$raiz/home/luis/.local/share/zevizovozi
[ -d "$datos_luis" ] && [ ! -e "$datos_luis/Festin.AGD" ] || falla "luis: his data directory is missing or holds ana's file"
[ "$(en stat -c %U /home/luis/.local/share/zevizovozi)" = luis ] || falla "luis: his data directory is not his"
for archivo in "$raiz$(dirname "$programa")"/*; do
  grep -qx "${archivo#"$raiz"}" "$trabajo/archivos.txt" || falla "$archivo was written beside the program"
done

paso "festin-contactos works on ana's data too"
como ana 'cd && festin-contactos exportar /tmp/ana.ics' || falla "ana: festin-contactos exportar failed"
grep -q 'Ana Sur' "$raiz/tmp/ana.ics" || falla "ana: the export does not hold her record"
echo "ana's export: $(grep -c BEGIN:VEVENT "$raiz/tmp/ana.ics") event(s)"

paso "the reminder"
como ana 'festin --recordatorio=si' || falla "ana: --recordatorio=si failed"
[ -f "$raiz/home/ana/.config/autostart/org.zevizovozi.Festin-recordatorio.desktop" ] || falla "ana: no autostart entry"
grep '^Exec=' "$raiz/home/ana/.config/autostart/org.zevizovozi.Festin-recordatorio.desktop"
como ana 'festin --recordatorio'
como ana 'festin --recordatorio=no'
[ ! -e "$raiz/home/ana/.config/autostart/org.zevizovozi.Festin-recordatorio.desktop" ] || falla "ana: the entry stayed"
como ana 'festin --version'

paso "apt purge zevizovozi"
kill "$xvfb"
wait "$xvfb" 2>/dev/null || true
xvfb=""
apt_en purge zevizovozi
inventario >"$trabajo/despues.txt"
if ! diff "$trabajo/antes.txt" "$trabajo/despues.txt" >"$trabajo/diferencia.txt"; then
  falla "the purge left the system changed: $(cat "$trabajo/diferencia.txt")"
fi
while read -r archivo; do
  [ "$archivo" = /. ] || ! en test -e "$archivo" -a ! -d "$archivo" || falla "$archivo is still there"
done <"$trabajo/archivos.txt"
echo "the users' own data stays in their homes: $(cd "$raiz/home" && find . -path '*zevizovozi*' | tr '\n' ' ')"
echo "probar_debian12: OK"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian package with apt into a system of its own, uses it as
# ordinary users would, purges it and checks that nothing of it is left.
# That system is either a root made ready beforehand, whose apt reaches a
# mirror (scripts/probar_debian12.sh's fresh Debian 12):
#   usar_paquete.sh --raiz DIR PACKAGE.deb WORK_DIR
# or a scratch copy of this very system, an overlay on its root whose
# changes go to memory and vanish at the end; the package's dependencies and
# xvfb and xdotool are installed here already (the tests, as root):
#   usar_paquete.sh --copia-de-este-sistema PACKAGE.deb WORK_DIR
# The copy is kept apart from what this system holds: a zevizovozi package
# installed here is purged in the copy first, /home there is empty, users
# of the names below are deleted there, and only what changed in the copy
# counts after the purge (not what this system's apt did meanwhile).
# The users: lukasz, whose home is /home/łukasz, a name without a code page
# 850 form, adds a record and saves it; luis, whose $XDG_DATA_HOME is
# ~/Документы, gets data of his own.
set -euo pipefail
[ "$(id -u)" = 0 ] || { echo "usar_paquete: run it as root (mounts and chroot)" >&2; exit 1; }
[ $# -ge 3 ] || { echo "usage: usar_paquete.sh --raiz DIR | --copia-de-este-sistema  PACKAGE.deb WORK_DIR" >&2; exit 2; }
paso() { echo "== $*"; }
falla() { echo "FAIL: $*" >&2; exit 1; }

# Every mount below lives in a mount namespace of this script's own, so
# that none outlives it, whatever way it ends.
if [ -z "${USAR_PAQUETE_NS:-}" ]; then
  exec env USAR_PAQUETE_NS=1 unshare --mount --propagation private "$0" "$@"
fi
modo=$1
if [ "$modo" = --raiz ]; then
  raiz=$2
  shift 2
else
  [ "$modo" = --copia-de-este-sistema ] || falla "unknown mode $modo"
  shift
fi
deb=$(readlink -f "$1") trabajo=$2
mkdir -p "$trabajo"
trabajo=$(cd "$trabajo" && pwd)
if [ "$modo" = --copia-de-este-sistema ]; then
  capa=$trabajo/capa
  mkdir -p "$capa"
  mount -t tmpfs tmpfs "$capa"
  mkdir "$capa/arriba" "$capa/obra" "$capa/raiz"
  mount -t overlay overlay -o "lowerdir=/,upperdir=$capa/arriba,workdir=$capa/obra" "$capa/raiz"
  raiz=$capa/raiz
fi

red=""
# Ends every process that runs in that system (its X server, a program a
# user left open), whatever started it.
parar_procesos() {
  local p quedan _
  for _ in $(seq 50); do
    quedan=0
    for p in /proc/[0-9]*; do
      [ "$(readlink "$p/root" 2>/dev/null)" = "$raiz" ] || continue
      kill "${p#/proc/}" 2>/dev/null || true
      quedan=1
    done
    [ "$quedan" = 1 ] || return 0
    sleep 0.1
  done
}
limpiar() {
  parar_procesos
  [ -z "$red" ] || kill "$red" 2>/dev/null || true
}
trap limpiar EXIT
mount -t proc proc "$raiz/proc"
mount --rbind /dev "$raiz/dev"
mount --make-rslave "$raiz/dev"
mount -t tmpfs tmpfs "$raiz/tmp"
[ "$modo" != --copia-de-este-sistema ] || mount -t tmpfs tmpfs "$raiz/home"
# en <command...>: runs it in that system; once $red is set, also in a
# network namespace of its own, where its X server is seen by nobody else.
en() { ${red:+nsenter --net=/proc/$red/ns/net} chroot "$raiz" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 "$@"; }
apt_en() { en env DEBIAN_FRONTEND=noninteractive apt-get -y -qq -o Dpkg::Use-Pty=0 "$@" >/dev/null; }

if [ "$modo" = --raiz ]; then
  paso "the package's dependencies and the tools that drive it (xvfb, xdotool)"
  cp /etc/resolv.conf "$raiz/etc/resolv.conf"
  apt_en update
  dependencias=$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed -E 's/\(.*\)//; s/ //g')
  # shellcheck disable=SC2086
  apt_en install --no-install-recommends $dependencias xvfb xdotool
fi
for herramienta in Xvfb xdotool runuser useradd; do
  en sh -c "command -v $herramienta" >/dev/null || falla "no $herramienta in the system that tries the package"
done
if [ "$modo" = --copia-de-este-sistema ]; then
  if en dpkg-query -W zevizovozi >/dev/null 2>&1; then
    paso "this system's own zevizovozi purged in the copy"
    apt_en purge zevizovozi
  fi
  for usuario in lukasz luis; do
    ! en getent passwd "$usuario" >/dev/null || en userdel -f "$usuario"
    ! en getent group "$usuario" >/dev/null || en groupdel "$usuario"
  done
fi
! en dpkg-query -W zevizovozi >/dev/null 2>&1 || falla "zevizovozi is installed there already"

en useradd -m -d /home/łukasz -s /bin/bash lukasz
en useradd -m -s /bin/bash luis
casa_lukasz=/home/łukasz datos_luis=/home/luis/Документы

# What the system holds before the package, to compare with after its purge:
# every place a package writes, but apt's and dpkg's own caches and logs.
inventario() {
  en find / -xdev -mindepth 1 -maxdepth 1 ! -name proc ! -name dev ! -name tmp ! -name home ! -name root \
         ! -name run ! -name sys ! -name var -print | sort
  en find /usr /etc /opt /srv /boot /var -xdev \( -path /var/cache -o -path /var/lib/apt -o -path /var/log \
         -o -path /var/tmp -o -path /var/lib/dpkg/triggers \) -prune -o -print 2>/dev/null | sort
}
inventario >"$trabajo/antes.txt"

paso "apt install ./$(basename "$deb")"
cp "$deb" "$raiz/tmp/"
apt_en install --no-install-recommends "/tmp/$(basename "$deb")"
en dpkg -L zevizovozi >"$trabajo/archivos.txt"
en test -x /usr/bin/festin || falla "no /usr/bin/festin"
programa=$(en readlink -f /usr/bin/festin)
echo "program: $programa"

paso "ordinary users"
unshare --net sleep infinity &
red=$!
# Its network namespace is the new one only once unshare has made it.
for _ in $(seq 100); do
  [ "$(readlink "/proc/$red/ns/net")" = "$(readlink /proc/self/ns/net)" ] || break
  sleep 0.05
done
[ "$(readlink "/proc/$red/ns/net")" != "$(readlink /proc/self/ns/net)" ] || falla "no network namespace of its own"
# -noreset: a server that resets as its last client leaves turns away the
# next one for a while, and every xdotool below is a client of its own.
en sh -c 'exec Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>/tmp/pantalla 2>/tmp/xvfb.log' &
xvfb=$!
for _ in $(seq 600); do [ -s "$raiz/tmp/pantalla" ] || ! kill -0 "$xvfb" 2>/dev/null && break; sleep 0.1; done
pantalla=:$(head -n 1 "$raiz/tmp/pantalla")
[ "$pantalla" != : ] || falla "Xvfb did not start: $(cat "$raiz/tmp/xvfb.log")"
# como <user> <command>: runs a shell command as that user, in their home, on the display.
como() {
  local usuario=$1 casa
  casa=$(en getent passwd "$1" | cut -d: -f6)
  shift
  en runuser -u "$usuario" -- env HOME="$casa" USER="$usuario" DISPLAY="$pantalla" sh -c "cd && $*"
}
# ventana <user> <title regexp>: the id of a shown window, within 60 s (a
# loaded machine may take long to start the program).
ventana() {
  local id _
  for _ in $(seq 600); do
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
cerrada() {
  for _ in $(seq 300); do como "$1" "xdotool search --onlyvisible --name Zevizovozi" >/dev/null 2>&1 || return 0; sleep 0.1; done
  return 1
}
hoy_dia=$(date +%-d) hoy_mes=$(date +%-m)

paso "lukasz, at home in $casa_lukasz, adds a record born today and saves it"
datos=$raiz$casa_lukasz/.local/share/zevizovozi
como lukasz 'festin >/tmp/lukasz.log 2>&1 &'
principal=$(ventana lukasz '^Zevizovozi - Festin\.AGD$') || falla "lukasz: no main window ($(cat "$raiz/tmp/lukasz.log"); the X server: $(cat "$raiz/tmp/xvfb.log"))"
[ -d "$datos" ] || falla "lukasz: no $datos"
echo "lukasz's data directory: $(en stat -c '%A %U %n' "$casa_lukasz/.local/share/zevizovozi")"
teclas lukasz "$principal" Insert
edicion=$(ventana lukasz '^Edici') || falla "lukasz: Insert opened no edit dialog"
escribe lukasz Lukasz; teclas lukasz "$edicion" Tab
escribe lukasz Sur; teclas lukasz "$edicion" Tab
escribe lukasz "$hoy_dia"; teclas lukasz "$edicion" Tab
escribe lukasz "$hoy_mes"; teclas lukasz "$edicion" Tab
escribe lukasz 1980; teclas lukasz "$edicion" Return
ventana lukasz '^Zevizovozi - \*Festin\.AGD$' >/dev/null || falla "lukasz: no unsaved mark"
[ -s "$datos/Festin.TMP" ] || falla "lukasz: no temporary copy in his data directory"
teclas lukasz "$principal" alt+g
ventana lukasz '^Zevizovozi - Festin\.AGD$' >/dev/null || falla "lukasz: the save did not clear the mark"
[ "$(stat -c %s "$datos/Festin.AGD")" = 72 ] || falla "lukasz: Festin.AGD is not one record"
teclas lukasz "$principal" F3
cerrada lukasz || falla "lukasz: F3 did not end the program"
echo "lukasz's files: $(en sh -c "cd '$casa_lukasz/.local/share/zevizovozi' && stat -c '%A %U %s %n' *" | tr '\n' ';')"

paso "lukasz's day report lists his record; luis has his own, empty data in $datos_luis"
como lukasz 'festin /D >/tmp/lukasz-d.log 2>&1 &'
informe=$(ventana lukasz '^Zevizovozi del D') || falla "lukasz: /D showed no report"
teclas lukasz "$informe" Return
cerrada lukasz || falla "lukasz: the report did not close"
como luis "XDG_DATA_HOME=$datos_luis festin /D; echo \"exit status \$?\" >/tmp/luis-d.log"
grep -q "exit status 0" "$raiz/tmp/luis-d.log" || falla "luis: /D did not end with 0"
como luis "XDG_DATA_HOME=$datos_luis festin >/tmp/luis.log 2>&1 &"
principal=$(ventana luis '^Zevizovozi - Festin\.AGD$') || falla "luis: no main window ($(cat "$raiz/tmp/luis.log"))"
teclas luis "$principal" F3
cerrada luis || falla "luis: F3 did not end the program"
[ -d "$raiz$datos_luis/zevizovozi" ] && [ ! -e "$raiz$datos_luis/zevizovozi/Festin.AGD" ] ||
  falla "luis: his data directory is missing or holds another's file"
[ "$(en stat -c %U "$datos_luis/zevizovozi")" = luis ] || falla "luis: his data directory is not his"
for archivo in "$raiz$(dirname "$programa")"/*; do
  grep -qx "${archivo#"$raiz"}" "$trabajo/archivos.txt" || falla "$archivo was written beside the program"
done

paso "festin-contactos works on lukasz's data too"
como lukasz 'festin-contactos exportar /tmp/lukasz.ics' || falla "lukasz: festin-contactos exportar failed"
grep -q 'Lukasz Sur' "$raiz/tmp/lukasz.ics" || falla "lukasz: the export does not hold his record"
echo "lukasz's export: $(grep -c BEGIN:VEVENT "$raiz/tmp/lukasz.ics") event(s)"

paso "the reminder: the package's units, enabled by a link in the home and nothing else"
unidad=org.zevizovozi.Festin-recordatorio
config=$raiz$casa_lukasz/.config
enlace=$config/systemd/user/timers.target.wants/$unidad.timer
como lukasz 'festin --recordatorio=si' || falla "lukasz: --recordatorio=si failed"
[ "$(readlink "$enlace")" = "/usr/lib/systemd/user/$unidad.timer" ] || falla "lukasz: the timer is not enabled: $(ls -l "$enlace")"
[ -z "$(find "$config" ! -type d ! -path "$enlace")" ] || falla "lukasz: the reminder wrote $(find "$config" ! -type d)"
salida=$(en systemd-analyze verify --man=no "/usr/lib/systemd/user/$unidad.timer" \
  "/usr/lib/systemd/user/$unidad.service" 2>&1) || falla "systemd-analyze verify: $salida"
[ -z "$salida" ] || falla "systemd-analyze verify has something to say: $salida"
en grep -qx 'Exec=/usr/bin/festin --recordatorio=sesion' "/etc/xdg/autostart/$unidad.desktop" ||
  falla "the package's login entry runs $(en grep ^Exec "/etc/xdg/autostart/$unidad.desktop")"
como lukasz 'festin --recordatorio' | grep -qx '  Al iniciar la sesión: sí' || falla "lukasz: the login reminder is off"
como lukasz 'festin --texto /V:S /M' || falla "lukasz: --texto /M failed"
como lukasz 'festin --recordatorio=no'
[ ! -e "$config/systemd" ] || falla "lukasz: --recordatorio=no left $(find "$config/systemd")"
# Luis never turned it on: his login entry ends at once, sending nothing.
como luis 'festin --recordatorio=sesion' || falla "luis: the login entry failed"
# On again at the purge, which then leaves only the link, leading nowhere.
como lukasz 'festin --recordatorio=si' || falla "lukasz: --recordatorio=si failed again"
como lukasz 'festin --version' | head -n 1

paso "apt purge zevizovozi"
parar_procesos
apt_en purge zevizovozi
inventario >"$trabajo/despues.txt"
# propio <path>: a path there is, or is not, since the change of that
# system, not of this one below the copy: a path the copy added is in its
# upper layer, one it took away is still here.
propio() {
  [ "$modo" = --copia-de-este-sistema ] || return 0
  if en test -e "$1" -o -L "$1"; then
    [ -e "$capa/arriba$1" ] || [ -L "$capa/arriba$1" ]
  else
    [ -e "$1" ] || [ -L "$1" ]
  fi
}
diff "$trabajo/antes.txt" "$trabajo/despues.txt" | sed -n 's/^[<>] //p' | while read -r archivo; do
  ! propio "$archivo" || echo "$archivo"
done >"$trabajo/diferencia.txt"
[ ! -s "$trabajo/diferencia.txt" ] || falla "the purge left the system changed: $(cat "$trabajo/diferencia.txt")"
while read -r archivo; do
  [ "$archivo" = /. ] || ! en test -e "$archivo" -a ! -d "$archivo" || falla "$archivo is still there"
done <"$trabajo/archivos.txt"
[ -L "$enlace" ] && [ ! -e "$enlace" ] || falla "lukasz: the timer's link is not left dangling"
[ -z "$(find "$raiz/home" ! -type d ! -path "$enlace" \( -path '*/.config/*' -o -path '*/.local/state/*' \) \
        -path '*zevizovozi*')" ] || falla "the purge left files of ours in a home"
echo "the users' own data stays in their homes: $(cd "$raiz/home" && find . -path '*zevizovozi*' | tr '\n' ' ')"
echo "usar_paquete: OK"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the program, its tests and its package need,
# then builds everything in build/ (not with --solo-paquetes). Safe to run
# again: installed packages are skipped.
set -euo pipefail
cd "$(dirname "$0")/.."
solo_paquetes=0
if [ "${1:-}" = --solo-paquetes ]; then
  solo_paquetes=1
  shift
fi

paquetes=(
  build-essential cmake pkg-config clang-14 libclang-rt-14-dev clang-format-14 git
  qt6-base-dev qt6-translations-l10n libxcb1-dev fonts-dejavu-core libical-dev
  # names in any script into code page 850 (ICU transliterators)
  libicu-dev
  # the faces the window layer prefers (Nimbus Sans, Nimbus Roman), as the package recommends
  fonts-urw-base35
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xdotool faketime x11-utils strace
  # a window manager, whose title bars the tests of dialog titles look at, and
  # xrdb, which sets the font density (Xft.dpi) as a desktop does
  openbox x11-xserver-utils
  # the address book and calendar programs that read festin-contactos' files in the tests
  khard vdirsyncer khal
  at-spi2-core python3-pyatspi dbus dbus-x11
  # the screen reader whose log tells what a blind user hears
  orca
  # a Wayland session, headless: the compositor, Qt's platform for it, and
  # what the test's keyboard for the compositor is built with
  weston qt6-wayland libweston-10-dev
  # screenshots of a failing end-to-end run; the desktop's own (dark) theme
  imagemagick qt6-gtk-platformtheme
  # the Debian package (debhelper builds it; lintian and hardening-check, of
  # devscripts, judge it) and the checks of its desktop files
  dpkg-dev debhelper lintian devscripts pkgconf file desktop-file-utils appstream man-db librsvg2-bin
  libglib2.0-bin
  # festin-contactos on CalDAV and CardDAV servers: HTTP, WebDAV replies, the keyring; the servers and keyring of its tests
  libcurl4-openssl-dev libxml2-dev libsecret-1-dev libsecret-tools gnome-keyring
  radicale xandikos openssl
  # the reminder: the session bus's notifications (sd-bus, opened on first
  # need), a notification server to read them back, the user units' verifier
  libsystemd-dev dunst systemd
)
faltan=()
for p in "${paquetes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltan+=("$p")
done
if [ ${#faltan[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=900 update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends "${faltan[@]}"
fi
[ "$solo_paquetes" = 0 ] || exit 0

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build build -j"${ZEVIZOVOZI_JOBS:-$(nproc)}"

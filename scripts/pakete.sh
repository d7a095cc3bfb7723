#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages given, or without arguments those the build
# and the tests need; does nothing when all of them are present.
set -euo pipefail

pakete=("$@")
((${#pakete[@]})) || pakete=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-serialport-dev qt6-tools-dev qt6-l10n-tools libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth libx11-dev libxtst-dev
  libhamlib-utils python3-hamlib
  util-linux strace
  g++-mingw-w64-x86-64-posix wine64 nsis locales
  desktop-file-utils dpkg-dev file
  clang libclang-rt-14-dev
  help2man lintian man-db appstream appstream-compose librsvg2-bin
  gcc-avr avr-libc binutils-avr libsimavr-dev libelf-dev
)

fehlend=()
for p in "${pakete[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$' || fehlend+=("$p")
done

if ((${#fehlend[@]})); then
  echo "Installing: ${fehlend[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${fehlend[@]}"
fi

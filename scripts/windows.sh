#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Windows program and its installer with Debian's mingw-w64 and
# NSIS, installing them first when missing:
#   build-windows/vfo.exe              runs on a plain Windows 10 or 11
#   build-windows/vfo-setup-VERSION.exe
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/pakete.sh cmake make g++-mingw-w64-x86-64-posix nsis

cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
  -DCMAKE_BUILD_TYPE=MinSizeRel -DVFO_GUI=OFF -DBUILD_TESTING=OFF
cmake --build build-windows -j2
ls -l build-windows/vfo.exe build-windows/vfo-setup-*.exe

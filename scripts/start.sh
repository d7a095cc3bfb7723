#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the program and starts it in the folder
# this command was called from, where it keeps its vfo.cfg.
set -euo pipefail
aufruf="$PWD"
quelle="$(cd "$(dirname "$0")/.." && pwd)"
cd "$quelle"
scripts/pakete.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
# The program alone: the whole build adds the tests' Windows and fuzz builds.
cmake --build build -j"$(nproc)" --target vfo
cd "$aufruf"
exec "$quelle/build/app/vfo"

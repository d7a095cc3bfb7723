#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The virtual generator: the generator firmware on a simulated board, its
# serial line on a pseudo-terminal. Prints the path to give to
# `vfo --com 2=PATH`, then every frequency the chip would generate. Arguments
# go to the program (--chip ad9850|ad9851|si5351, --takt HZ, --link PATH).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/pakete.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build -j"$(nproc)" --target vfo-generator > /dev/null
exec build/firmware/vfo-generator "$@"

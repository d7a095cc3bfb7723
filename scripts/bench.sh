#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the benchmarks and runs them all; each
# prints its figures beside its goal. Runs as root (the start-up bench starts
# vfo in a private mount namespace with ptys as its ports).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/pakete.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target bench_abstimmwort bench_taste bench_leitung bench_start bench_rigctld bench_firmware
build/bench/bench_abstimmwort
build/bench/bench_taste
build/bench/bench_leitung
build/bench/bench_start
build/bench/bench_rigctld
build/firmware/bench_firmware

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds and runs the benchmarks (not part of the tests).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh libbenchmark-dev
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DLUMO_TESTS=OFF -DLUMO_BENCH=ON >/dev/null
cmake --build build-bench -j"$(nproc)" --target bench_wordlist
QT_QPA_PLATFORM=offscreen build-bench/bench/bench_wordlist "$@"

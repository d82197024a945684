#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up side by side in one run (not part of the tests): the title's first paint and the peak
# memory to the game window on a list of 32,767 words, each against a bare Qt window that paints
# once, and the cold open of that list against reading and sorting the same file. Runs on its own
# Xvfb with openbox, or on the display in BENCH_DISPLAY. Usage: scripts/bench-startup.sh [rounds]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh libbenchmark-dev xvfb xauth openbox
build=${BENCH_BUILD:-build-bench}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DLUMO_TESTS=OFF -DLUMO_BENCH=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target bench_startup >/dev/null

. scripts/xsession.sh
if [ -n "${BENCH_DISPLAY:-}" ]; then
    export DISPLAY="$BENCH_DISPLAY"
else
    start_x_session 1280x1024x24
fi
export QT_QPA_PLATFORM=xcb
"$build"/bench/bench_startup "$@"

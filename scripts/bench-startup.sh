#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Where users wait, side by side with the floors, in one run (not part of the tests): the tool's
# compact and import against cp + sync and a short script writing the same bytes, the editor's
# CSV import against the tool's, the transfer window against loading one list, the title's first
# paint and the peak memory to the game window against a bare Qt window, and the cold open of a
# list against reading and sorting the same file.
# Rounds are interleaved; each case's median, minimum and maximum are printed, and each ratio with
# the spread of the rounds' own ratios. Runs on its own Xvfb with openbox, or on the display in
# BENCH_DISPLAY; the lists live in the build folder (on disk, as users' lists are).
# Usage: scripts/bench-startup.sh [rounds [cases [runs]]]   e.g. 15 bare,title 5
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh libbenchmark-dev xvfb xauth openbox python3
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
export BENCH_WORK=${BENCH_WORK:-$PWD/$build}
rounds=${1:-15}
cases=${2:-bare,title,title-fr,open,sort,transfer,load,compact,cp,import,script,csv,editor,game}
runs=${3:-1}
for run in $(seq "$runs"); do
    # The machine's load before each run: figures taken on a busy machine say so.
    echo "run $run of $runs; load average: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores"
    "$build"/bench/bench_startup "$rounds" "$cases"
    echo
done
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"

#!/usr/bin/env bash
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

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

if [ -n "${BENCH_DISPLAY:-}" ]; then
    export DISPLAY="$BENCH_DISPLAY"
else
    exec 3<> "$work/displayfd"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 50); do [ -s "$work/displayfd" ] && break; sleep 0.1; done
    export DISPLAY=":$(head -n1 "$work/displayfd")"
    openbox >"$work/openbox.log" 2>&1 &
    pids+=($!)
    sleep 1
fi
export QT_QPA_PLATFORM=xcb
"$build"/bench/bench_startup "$@"

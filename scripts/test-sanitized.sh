#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the tests with AddressSanitizer and UndefinedBehaviorSanitizer and runs them all.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh xvfb xauth openbox xdotool imagemagick x11-utils weston qt6-wayland
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMO_TESTS=ON -DLUMO_SANITIZE=ON \
    -DLUMO_WERROR="${LUMO_WERROR:-OFF}" >/dev/null
cmake --build build-asan -j"$(nproc)"
cd build-asan
# Leaks are reported too, but not those of the libraries below Qt's font and display handling,
# which keep their caches until the process ends.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$PWD/../tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --output-on-failure --timeout 900 -j"$(nproc)" "$@"

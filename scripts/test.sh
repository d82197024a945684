#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds everything and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh xvfb xauth openbox xdotool imagemagick x11-utils python3 weston qt6-wayland poppler-utils \
    libbenchmark-dev orca at-spi2-core dbus
# LUMO_WERROR=ON (CI) makes every compiler warning an error. The benchmarks are built too (not
# run): a change that breaks them shows here, and the lint sees their sources.
cmake -S . -B build-tests -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMO_TESTS=ON -DLUMO_BENCH=ON \
    -DLUMO_WERROR="${LUMO_WERROR:-OFF}" -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
cmake --build build-tests -j"$(nproc)"
cd build-tests
ctest --output-on-failure --timeout 600 -j"$(nproc)" "$@"

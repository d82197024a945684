#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds the game (Release) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DLUMO_TESTS=OFF >/dev/null
cmake --build build-release -j"$(nproc)"
exec build-release/lumo-hangman

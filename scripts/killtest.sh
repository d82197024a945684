#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Kills the program's compaction at random moments and runs two programs compacting at once, then
# checks that no word was lost; kills two programs keeping games in one records file (50 times by
# default), then checks that no game they said was kept was lost. Usage: scripts/killtest.sh [trials] [records]
set -euo pipefail
cd "$(dirname "$0")/.."
trials=${1:-100}
records=${2:-32767}
scripts/deps.sh
cmake -S . -B build-tests -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMO_TESTS=ON >/dev/null
cmake --build build-tests -j"$(nproc)" --target compact_driver records_driver lumo-wordlist >/dev/null
driver=build-tests/tests/compact_driver
status=0
"$driver" kills "$trials" "$records" || status=1
"$driver" pairs "$trials" "$records" || status=1
# Two lumo-wordlist programs changing one list at once (add, import beside compact; two imports).
tests/race_wordlist.sh build-tests/tools/lumo-wordlist/lumo-wordlist "$((trials / 5))" 2000 || status=1
build-tests/tests/records_driver kills "${RECORDS_KILLS:-50}" 2000 || status=1
exit "$status"

#!/usr/bin/env bash
# Builds the word list fuzz target with clang and runs it; arguments go to libFuzzer
# (default: five minutes).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh clang
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DLUMO_FUZZ=ON -DLUMO_TESTS=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target fuzz_wordlist
mkdir -p build-fuzz/corpus
cp -n assets/words.dat build-fuzz/corpus/ 2>/dev/null || true
[ $# -gt 0 ] || set -- -max_total_time=300
exec build-fuzz/fuzz/fuzz_wordlist build-fuzz/corpus -max_len=4096 "$@"

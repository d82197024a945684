#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the fuzz targets with clang and runs one of them:
#   scripts/fuzz.sh [fuzz_wordlist|fuzz_compact|fuzz_import|fuzz_helpfile|fuzz_settings] [libFuzzer arguments]
# fuzz_wordlist reads lists, fuzz_compact compacts them, fuzz_import reads lumo-wordlist's text
# import. The default run is five minutes of fuzz_wordlist. The build goes to build-fuzz (or to
# $LUMO_FUZZ_BUILD); new inputs go to its corpus/TARGET, starting from the kept corpus in
# fuzz/corpus/TARGET. Fold them into the kept corpus with
#   build-fuzz/fuzz/TARGET -merge=1 fuzz/corpus/TARGET build-fuzz/corpus/TARGET
set -euo pipefail
cd "$(dirname "$0")/.."
build=${LUMO_FUZZ_BUILD:-build-fuzz}
target=fuzz_wordlist
case "${1:-}" in fuzz_*) target=$1; shift ;; esac
scripts/deps.sh clang libclang-rt-14-dev
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DLUMO_FUZZ=ON -DLUMO_TESTS=OFF >/dev/null
nice -n 19 cmake --build "$build" -j2 --target "$target"
mkdir -p "$build"/corpus/"$target" fuzz/corpus/"$target"
[ $# -gt 0 ] || set -- -max_total_time=300
# No allocation stacks, no filling of new blocks and a small quarantine: stacks, fills and the
# page faults of a large quarantine (every input allocates the 64 KB read-ahead) cost most of
# each run, three times the target itself. Leaks are left to the tests (Qt keeps some
# allocations for the life of the process).
export ASAN_OPTIONS=${ASAN_OPTIONS:-malloc_context_size=0:detect_leaks=0:max_malloc_fill_size=0:quarantine_size_mb=2}
# Reading reaches every edge it has with eight records; longer inputs only slow it fivefold.
max_len=4096
[ "$target" != fuzz_wordlist ] || max_len=1064
exec nice -n 19 "$build"/fuzz/"$target" -max_len="$max_len" \
    "$build"/corpus/"$target" fuzz/corpus/"$target" "$@"

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds every fuzz target with clang and runs each once over its kept corpus (fuzz/corpus/TARGET),
# no fuzzing: the targets keep building and every kept input still passes. CI runs it; for real
# fuzzing see scripts/fuzz.sh, which shares the build folder (build-fuzz, or $LUMO_FUZZ_BUILD).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${LUMO_FUZZ_BUILD:-build-fuzz}
targets=(fuzz_wordlist fuzz_compact fuzz_import fuzz_helpfile fuzz_settings)
scripts/deps.sh clang libclang-rt-14-dev
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DLUMO_FUZZ=ON -DLUMO_TESTS=OFF -DLUMO_WERROR="${LUMO_WERROR:-OFF}" >/dev/null
cmake --build "$build" -j"$(nproc)" --target "${targets[@]}"
# As scripts/fuzz.sh: no allocation stacks, fills or large quarantine (they cost most of each run);
# leaks are left to the tests.
export ASAN_OPTIONS=${ASAN_OPTIONS:-malloc_context_size=0:detect_leaks=0:max_malloc_fill_size=0:quarantine_size_mb=2}
for target in "${targets[@]}"; do
    # -runs=0: run the corpus's inputs and stop; nothing is written back to the corpus.
    if ! "$build"/fuzz/"$target" -runs=0 fuzz/corpus/"$target" >"$build/$target.log" 2>&1; then
        tail -n 40 "$build/$target.log"
        echo "fuzz-corpus: $target failed on its corpus"
        exit 1
    fi
    echo "fuzz-corpus: $target ran its $(find fuzz/corpus/"$target" -type f | wc -l) inputs"
done

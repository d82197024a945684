#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The code's format (.clang-format) and the checks of .clang-tidy over the project's own sources.
# Needs the compile commands of a configured build (scripts/test.sh makes build-tests).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh clang-format clang-tidy
build=${1:-build-tests}
mapfile -t sources < <(git ls-files '*.cpp' '*.h')
# The licence: every source file and script names it in its first lines.
unlicensed=$(git ls-files '*.cpp' '*.h' '*.sh' '*.py' '*.cmake' 'CMakeLists.txt' '*/CMakeLists.txt' \
    'scripts/*' '.ci/*' 'debian/rules' 'debian/tests/*' | while read -r f; do
    head -n 3 "$f" | grep -q 'SPDX-License-Identifier: MIT' || echo "$f"; done)
if [ -n "$unlicensed" ]; then
    echo "lint: no SPDX-License-Identifier line in:"; echo "$unlicensed"; exit 1
fi
echo "lint: format of ${#sources[@]} files"
clang-format --dry-run --Werror "${sources[@]}"
# Every source of the build, matched by folder (the build's generated files are left out).
echo "lint: clang-tidy"
log=$(mktemp)
run-clang-tidy -quiet -p "$build" -j "$(nproc)" \
    "^$PWD/(core|wordlist|platform|game|editors|app|tools|tests|bench)/" >"$log" 2>&1 || true
if grep -E '(warning|error): ' "$log"; then
    echo "lint: clang-tidy found the above"
    exit 1
fi
echo "lint: clean"

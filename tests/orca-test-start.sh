# SPDX-License-Identifier: MIT
# Sourced by the tests heard under Orca (tests/orca_*.sh): runs from the project's folder, takes
# the program as the first argument, and skips the test (exit 77) where Orca is not installed.
set -uo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
program=$1
if ! command -v orca >/dev/null; then
    echo "SKIP: Orca is not installed (scripts/test.sh installs it)"
    exit 77
fi

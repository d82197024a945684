#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Links each layer alone: a shared library made of the whole layer that may leave no symbol
# undefined (-Wl,--no-undefined), against only the layers below it and Qt. A symbol the layer uses
# but a higher layer defines fails its link. Reuses the objects of a configured build:
#   scripts/layer-link.sh [build folder, build-tests by default]
# Prints each layer's result and, for a layer that fails, the symbols it leaves undefined.
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-tests}
layers=(lumo_core lumo_wordlist lumo_platform lumo_game lumo_editors lumo_app)
failed=()
for layer in "${layers[@]}"; do
    log=$(mktemp)
    if cmake --build "$build" --target "${layer}_alone" >"$log" 2>&1; then
        echo "layer-link: $layer links alone"
    else
        failed+=("$layer")
        echo "layer-link: $layer does NOT link alone; undefined:"
        # The linker names each undefined symbol once for every place that uses it.
        undefined=$(grep -o "undefined reference to \`[^']*'" "$log" | sort -u |
            sed "s/undefined reference to \`\(.*\)'/    \1/")
        if [ -n "$undefined" ]; then echo "$undefined"; else tail -n 20 "$log"; fi
    fi
    rm -f "$log"
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "layer-link: failed: ${failed[*]}"
    exit 1
fi
echo "layer-link: every layer links alone"

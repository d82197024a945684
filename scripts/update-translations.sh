#!/bin/sh
# SPDX-License-Identifier: MIT
# Brings translations/*.ts up to date with the texts in the code (Qt Linguist's lupdate), dropping
# texts the code no longer has, and says how many in each language are still unfinished.
#   scripts/update-translations.sh          update, then report
#   scripts/update-translations.sh --check  report only; exit status 1 when any text is unfinished
#                                           or obsolete, or a .ts file is behind the code
set -eu
cd "$(dirname "$0")/.."
LUPDATE=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
LANGUAGES="fr de es it pt nl"
SOURCES="app game editors platform wordlist core"
status=0
for language in $LANGUAGES; do
    ts=translations/lumo-hangman_$language.ts
    if [ "${1:-}" = --check ]; then
        # lupdate into a copy: a file that changes was behind the code.
        copy=$(mktemp --suffix=.ts)
        cp "$ts" "$copy"
        "$LUPDATE" -silent -no-obsolete -locations none -I . $SOURCES -target-language "$language" -ts "$copy"
        if ! cmp -s "$ts" "$copy"; then
            echo "$ts: behind the code (run scripts/update-translations.sh)"
            status=1
        fi
        rm -f "$copy"
    else
        "$LUPDATE" -silent -no-obsolete -locations none -I . $SOURCES -target-language "$language" -ts "$ts"
    fi
    unfinished=$(grep -c 'type="unfinished"' "$ts" || true)
    obsolete=$(grep -c 'type="obsolete"\|type="vanished"' "$ts" || true)
    total=$(grep -c '<message' "$ts" || true)
    echo "$language: $total texts, $unfinished unfinished, $obsolete obsolete"
    if [ "$unfinished" -ne 0 ] || [ "$obsolete" -ne 0 ]; then
        status=1
    fi
done
exit $status

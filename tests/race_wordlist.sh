#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Two programs changing one list at once: lumo-wordlist add beside compact, import beside compact,
# and two imports. Every word either program wrote must be in the list afterwards, with no
# temporary file left beside it. Usage: race_wordlist.sh path/to/lumo-wordlist [rounds] [words]
set -uo pipefail
tool=$(realpath "$1")
rounds=${2:-20}
words=${3:-2000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
lost=0
left=0

# words.txt: N words of letters only (names made from the number), each with a definition.
make_words() { # prefix count
    awk -v p="$1" -v n="$2" 'BEGIN { for (i = 0; i < n; i++) {
        w = p; x = i; do { w = w sprintf("%c", 97 + x % 26); x = int(x / 26) } while (x > 0)
        print w "\tword " i } }'
}
has_all() { # list wordsfile
    "$tool" export "$1" | cut -f1 | sort -u >have.txt
    cut -f1 "$2" | sort -u >want.txt
    comm -13 have.txt want.txt | wc -l
}
leftovers() { find . -name '.*lumo-*' | wc -l; }

make_words a "$words" >base.txt
make_words q 1 >one.txt
make_words m "$((words / 4))" >more1.txt
make_words n "$((words / 4))" >more2.txt
for round in $(seq "$rounds"); do
    for race in add import imports; do
        rm -f LIST.DAT DATABASE.BAK
        "$tool" import LIST.DAT base.txt >/dev/null
        # Half of the list deleted, so the compaction has work to do.
        "$tool" export LIST.DAT | awk 'NR % 2 == 0 { print $1 }' | head -20 | while read -r w; do
            "$tool" delete LIST.DAT "$w" >/dev/null
        done
        case $race in
        add)
            "$tool" compact LIST.DAT >/dev/null 2>>errors.txt &
            "$tool" add LIST.DAT "$(cut -f1 one.txt)" "the raced word" >/dev/null 2>>errors.txt
            wait
            missing=$(has_all LIST.DAT one.txt) ;;
        import)
            "$tool" compact LIST.DAT >/dev/null 2>>errors.txt &
            "$tool" import LIST.DAT more1.txt >/dev/null 2>>errors.txt
            wait
            missing=$(has_all LIST.DAT more1.txt) ;;
        imports)
            "$tool" import LIST.DAT more1.txt >/dev/null 2>>errors.txt &
            "$tool" import LIST.DAT more2.txt >/dev/null 2>>errors.txt
            wait
            missing=$(( $(has_all LIST.DAT more1.txt) + $(has_all LIST.DAT more2.txt) )) ;;
        esac
        [ "$missing" -eq 0 ] || { echo "round $round, $race: $missing words lost"; lost=$((lost + missing)); }
        n=$(leftovers)
        [ "$n" -eq 0 ] || { echo "round $round, $race: $n files left behind"; left=$((left + n)); }
    done
done
echo "races: $rounds rounds of add/compact, import/compact, import/import: $lost words lost, $left files left"
if [ -s errors.txt ]; then
    echo "messages:"; sort | uniq -c <errors.txt | head
fi
[ "$lost" -eq 0 ] && [ "$left" -eq 0 ]

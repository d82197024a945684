#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Two programs changing one list at once: lumo-wordlist add beside compact, import beside compact,
# two imports, and two programs making a new list. Every word either program wrote must be in the
# list afterwards, with no temporary file left beside it. Then kills of import and add at random
# moments: the list is as before or wholly changed, and what a kill left the next writer removes.
# Usage: race_wordlist.sh path/to/lumo-wordlist [rounds] [words]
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
    for race in add import imports create; do
        rm -f LIST.DAT DATABASE.BAK
        [ "$race" = create ] || "$tool" import LIST.DAT base.txt >/dev/null
        # Half of the list deleted, so the compaction has work to do.
        [ "$race" = create ] || "$tool" export LIST.DAT | awk 'NR % 2 == 0 { print $1 }' | head -20 | while read -r w; do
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
        imports | create)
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
echo "races: $rounds rounds of add/compact, import/compact, import/import, two making a list:" \
    "$lost words lost, $left files left"

# Kills: the list must be byte for byte as before, or hold every word the killed program wrote.
torn=0
killed_left=0
killed_named=0
kills=$((rounds * 5))
rm -f LIST.DAT
"$tool" import LIST.DAT base.txt >/dev/null
for trial in $(seq "$kills"); do
    cp LIST.DAT before.dat
    if [ $((trial % 2)) -eq 0 ]; then
        "$tool" import LIST.DAT more1.txt >/dev/null 2>&1 & want=more1.txt
    else
        "$tool" add LIST.DAT "k$(printf '%05d' "$trial" | tr 0-9 a-j)" "a word of a killed run" >/dev/null 2>&1 &
        want=
    fi
    pid=$!
    sleep "0.0$((RANDOM % 40))"
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    if ! cmp -s LIST.DAT before.dat; then
        if [ -n "$want" ] && [ "$(has_all LIST.DAT "$want")" -ne 0 ]; then
            echo "kill $trial: the list is neither as before nor wholly imported"; torn=$((torn + 1))
        elif [ $(( $(stat -c %s LIST.DAT) % 133 )) -ne 0 ]; then
            echo "kill $trial: a torn record"; torn=$((torn + 1))
        fi
    fi
    [ "$(has_all LIST.DAT base.txt)" -eq 0 ] || { echo "kill $trial: words of the list lost"; torn=$((torn + 1)); }
    [ "$(leftovers)" -eq 0 ] || killed_named=$((killed_named + 1))
    # A word already there is refused; the next writer still clears what a kill left.
    "$tool" delete LIST.DAT zzzz >/dev/null 2>&1
    n=$(leftovers)
    [ "$n" -eq 0 ] || { echo "kill $trial: $n files left after the next write"; killed_left=$((killed_left + n)); }
    # Back to the base list now and then, so it does not grow past what a list holds.
    [ $((trial % 10)) -ne 0 ] || { rm -f LIST.DAT; "$tool" import LIST.DAT base.txt >/dev/null; }
done
echo "kills: $kills kills of import and add: $torn lists torn or words lost;" \
    "$killed_named kills left a named replacement, $killed_left files left after the next write"
lost=$((lost + torn))
left=$((left + killed_left))
if [ -s errors.txt ]; then
    echo "messages:"; sort | uniq -c <errors.txt | head
fi
[ "$lost" -eq 0 ] && [ "$left" -eq 0 ]

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs each lumo-wordlist command as a shell user does, with no display at all, and checks exit
# statuses, output and the files left behind. Usage: cli_wordlist.sh path/to/lumo-wordlist VERSION
# (VERSION: the x.y.z that --version must print, the project's version in CMake).
set -uo pipefail
tool=$(realpath "$1")
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# expect STATUS COMMAND...: runs the tool, keeping its output in out.txt and err.txt.
expect() {
    local want=$1; shift
    "$tool" "$@" >out.txt 2>err.txt
    local got=$?
    [ "$got" -eq "$want" ] || fail "lumo-wordlist $* exited $got, not $want: $(cat err.txt)"
}
contains() { grep -qF -- "$2" "$1" || fail "$1 lacks '$2': $(cat "$1")"; }
size_is() { [ "$(stat -c %s "$1")" -eq "$2" ] || fail "$1 is $(stat -c %s "$1") bytes, not $2"; }

# Help, version and a wrong command line.
expect 0 --help
contains out.txt "Usage: lumo-wordlist COMMAND"
expect 0 --version
contains out.txt "lumo-wordlist $version"
expect 2
contains err.txt "no command given"
expect 2 frobnicate x.dat
contains err.txt "unknown command 'frobnicate'"
expect 2 list --csv x.dat
contains err.txt "list takes no option '--csv'"
expect 2 delete x.dat
contains err.txt "usage: lumo-wordlist delete FILE WORD"

# import: a text file, then CSV from standard input; a bad line stops the whole run.
printf 'cat\tA small pet\nant;A tiny insect\n\ncaf\xc3\xa9\tCr\xc3\xa8me \xe2\x82\xac\n' >words.txt
expect 0 import animals.dat words.txt
size_is animals.dat $((3 * 133))
printf 'word,definition\n"bee","Makes honey, and wax"\n' | "$tool" import animals.dat - || fail "import from stdin"
size_is animals.dat $((4 * 133))
printf 'fly\nencyclopedia\n' >long.txt
expect 1 import animals.dat long.txt
contains err.txt "long.txt:2: word \"encyclopedia\" is 12 characters, more than 11"
contains err.txt "nothing written"
size_is animals.dat $((4 * 133))
expect 0 import --cut animals.dat long.txt
size_is animals.dat $((6 * 133))
expect 2 import animals.dat no-such.txt
contains err.txt "no-such.txt"

# add, list and delete.
expect 0 add animals.dat owl "Hoots at night"
expect 1 add animals.dat OWL
contains err.txt '"OWL" is already in the list (record 7)'
expect 0 -- add animals.dat -ism "A belief"  # a word that starts with a dash
expect 0 delete animals.dat cat
expect 1 delete animals.dat cat
contains err.txt 'no live word "cat"'
expect 0 list animals.dat
contains out.txt "    2  ant          A tiny insect"
contains out.txt "    3  café         Crème €"
grep -q " cat " out.txt && fail "list shows the deleted cat"
expect 0 list --all animals.dat
contains out.txt "    1* cat          A small pet"

# export and import give back the same records, TSV and CSV alike.
expect 0 export animals.dat
cp out.txt animals.tsv
contains animals.tsv "$(printf 'bee\tMakes honey, and wax')"
expect 0 export --csv animals.dat
cp out.txt animals.csv
contains animals.csv '"Makes honey, and wax"'
expect 0 import from-tsv.dat animals.tsv
expect 0 import from-csv.dat animals.csv
cmp -s from-tsv.dat from-csv.dat || fail "TSV and CSV round trips differ"

# check: the live records are clean; compaction leaves only them, the backup here.
expect 0 check animals.dat
mkdir lists && cp animals.dat lists/
expect 0 compact lists/animals.dat
cmp -s lists/animals.dat from-tsv.dat || fail "compaction kept other records than export did"
cmp -s DATABASE.BAK animals.dat || fail "DATABASE.BAK is not the list as it was"
expect 2 compact missing.dat
contains err.txt "missing.dat: File not found (error 53)"
[ -e missing.dat ] && fail "compact made a missing list"
printf '123        %120s\377\377' "" >dirty.dat  # a tombstone: clean
printf '123        %120s\0\0' "" >>dirty.dat
printf "%70s" "" >>dirty.dat
expect 1 check dirty.dat
contains out.txt "dirty.dat: the file ends in a partial record of 70 bytes, read as record 3"
contains out.txt 'dirty.dat: record 2: word "123" has no letter A to Z to guess'
contains out.txt "dirty.dat: record 3: empty word"
expect 1 add dirty.dat owl
contains err.txt "partial record"

# A file name that is not UTF-8 is refused, never turned into another name.
cp animals.dat $'odd\xff.dat'
expect 2 add $'odd\xff.dat' wren "A small bird"
contains err.txt 'argument 2 "odd\xFF.dat" is not valid UTF-8'
cmp -s $'odd\xff.dat' animals.dat || fail "add changed the list with the odd name"
expect 2 import animals.dat $'words\xfe.txt'
contains err.txt 'argument 3 "words\xFE.txt" is not valid UTF-8'
[ -z "$(find . -name $'*\xef\xbf\xbd*')" ] || fail "a file was made under another name: $(ls)"

# A FIFO is refused at once, as a list and as the text to import; a pipe comes as standard input.
mkfifo fifo.dat
for args in "check fifo.dat" "list fifo.dat" "add fifo.dat wren" "import animals.dat fifo.dat"; do
    # shellcheck disable=SC2086
    timeout 20 "$tool" $args >out.txt 2>err.txt
    got=$?
    [ "$got" -eq 2 ] || fail "lumo-wordlist $args exited $got, not 2"
    contains err.txt "fifo.dat: a FIFO, not a plain file (error 75)"
done

if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)"
    exit 1
fi
echo "all lumo-wordlist commands behaved"

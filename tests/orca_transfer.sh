#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The transfer window keeps the keyboard after Open Destination Word List, heard under the Orca
# screen reader (scripts/orca-speech.sh). The file dialog's completion list, open as the dialog
# closed, once left no window of the program active while the transfer window held the keyboard:
# Tab and letters did nothing, in about one try in two, so the session is played three times.
# Exits 77 (skipped) where Orca is not installed; scripts/test.sh installs it.
# Usage: tests/orca_transfer.sh path/to/lumo-hangman
. "$(dirname "$0")/orca-test-start.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A destination of forty words: its loading keeps the reader busy, as a real list does.
for i in $(seq 40); do
    printf '%-11.11s%-120.120s\0\0' "word$i" "Word number $i."
done >"$work/DEST.DAT"
cat >"$work/steps" <<STEPS
# Edit > Transfer Words; menus are opened with the Alt key held, as a person does
keydown alt
key e
keyup alt
key t
wait 2
# File > Open Destination Word List, a name typed, Return, then straight on with Tab
keydown alt
key f
keyup alt
key d
wait 1
type $work/DEST.DAT
key Return
key Tab
key Tab
STEPS
for attempt in 1 2 3; do
    heard=$(scripts/orca-speech.sh -q 1 -p "$program" -f "$work/steps" 2>&1)
    echo "$heard"
    after=$(sed -n '/^== key Return/,$p' <<<"$heard")
    if ! grep -qx "Word Transfer frame." <<<"$after" || ! grep -qx "Destination." <<<"$after"; then
        echo "FAIL (attempt $attempt): after the file dialog closed, the transfer window was not" \
            "heard taking the keyboard, or Tab did not reach it"
        exit 1
    fi
done

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Two players under the Orca screen reader (scripts/orca-speech.sh): the word typed into the Two
# Players window must not be heard, letter by letter or whole, while the window and the game on
# the word are. Exits 77 (skipped) where Orca is not installed; scripts/test.sh installs it.
# Usage: tests/orca_twoplayer.sh path/to/lumo-hangman
. "$(dirname "$0")/orca-test-start.sh"
steps=$(mktemp)
trap 'rm -f "$steps"' EXIT
# The word's letters are in no caption of the window, so any of them heard alone came from it.
cat >"$steps" <<'STEPS'
keydown alt
key p
keyup alt
key t
wait 1
key z
key q
key x
key j
key BackSpace
key v
key Tab
key Tab
type "a hint"
key Return
wait 1
key o
STEPS
heard=$(scripts/orca-speech.sh -p "$program" -f "$steps" 2>&1)
echo "$heard"
failed=0
expect() {
    if ! grep -qF -- "$1" <<<"$heard"; then
        echo "FAIL: not heard: $1"
        failed=1
    fi
}
expect "Two Players dialog"
expect "Word to guess: password text"
expect "New game, 4 letters" # zqxv: the backspace took the j
expect "O, not in the word. 9 guesses left"
typed=$(sed -n '/^== key z/,/^== key Tab/p' <<<"$heard" | grep -v '^==' || true)
if grep -qiE '(^|[^a-z])[zqxjv]([^a-z]|$)|zqx' <<<"$typed"; then
    echo "FAIL: a letter of the typed word was heard: $typed"
    failed=1
fi
if grep -qiE 'zqx|zqj' <<<"$heard"; then
    echo "FAIL: the typed word was heard"
    failed=1
fi
exit $failed

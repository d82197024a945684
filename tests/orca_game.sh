#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A short game played by keyboard under the Orca screen reader (scripts/orca-speech.sh): each guess,
# a key guessed twice, the result and the next game must be heard. Exits 77 (skipped) where Orca is
# not installed; scripts/test.sh installs it.
# Usage: tests/orca_game.sh path/to/lumo-hangman
. "$(dirname "$0")/orca-test-start.sh"
# The list holds "listen" and "silent": the same keys play the same game whichever is drawn.
heard=$(scripts/orca-speech.sh -p "$program" l x l i s t e n Return 2>&1)
echo "$heard"
failed=0
expect() {
    if ! grep -qF -- "$1" <<<"$heard"; then
        echo "FAIL: not heard: $1"
        failed=1
    fi
}
expect "L, in the word."
expect "X, not in the word. 9 guesses left"
expect "L, already guessed"
expect "N, in the word."
expect "You won dialog"
expect "New game, 6 letters"
# The hint button hides for the next game and is not named once it has.
if sed -n '/^== key Return/,$p' <<<"$heard" | grep -qF "Show Hint"; then
    echo "FAIL: a hidden hint button was named"
    failed=1
fi
exit $failed

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Plays the real program by keyboard alone under Xvfb and openbox, with Qt's AT-SPI bridge on a
# session bus of its own, and prints the accessible tree a screen reader reads at each stage: a
# game with a miss, the hint, the result dialog, the next game, and a word added in the editor.
#
#   dbus-run-session -- scripts/accessibility-tree.sh [program]   (default build/lumo-hangman)
#
# Needs python3-pyatspi and at-spi2-core (scripts/deps.sh installs them).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh xvfb openbox xdotool python3-pyatspi at-spi2-core >/dev/null
program=$(realpath "${1:-build/lumo-hangman}")
tree() { /usr/bin/python3 scripts/accessibility-tree.py; }
. scripts/xsession.sh
start_x_session 1280x1024x24

record() { printf '%-11.11s%-120.120s\0\0' "$1" "$2"; }
{
    record "trumpet" "A brass instrument with valves; you play a trumpet by buzzing your lips."
    record "tiger" "A big striped cat of the Asian forests."
} >"$work/TWO.DAT"
export XDG_CONFIG_HOME=$work/config
mkdir -p "$XDG_CONFIG_HOME"
printf '[Files]\nWords=%s\n\n[Settings]\nShowHints=True\nGuesses=9\nKeyboard=True\n' "$work/TWO.DAT" \
    >"$XDG_CONFIG_HOME/Hangman.conf"

tree >/dev/null 2>&1 || true # starts the accessibility bus before the program looks for it
(cd "$work" && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec "$program") >"$work/program.log" 2>&1 &
pids+=($!)
game=$(xdotool search --sync --onlyvisible --name '^Lumo Hangman$' | head -1)
sleep 2
xdotool windowfocus --sync "$game"

stage() { echo "===== $1"; tree; }
key() { xdotool key --delay 150 "$@"; sleep 0.6; }

stage "game started"
key t r e x
stage "after T R E X (a miss: the hint button has the focus)"
key Return
stage "the hint"
key Return i g u m p
sleep 3
stage "the result dialog"
key Return
sleep 1
stage "the next game"
key alt+e e
sleep 1
stage "Edit > Edit Word List"
key Tab Tab Tab Tab
stage "Tab to Add"
key space ctrl+a
xdotool type --delay 100 "zebra"
key Tab
xdotool type --delay 60 "A striped horse"
stage "adding a word"
key Tab Return
stage "after OK"
key alt+f x
sleep 1
stage "back in the game (File > Exit)"

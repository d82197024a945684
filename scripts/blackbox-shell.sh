#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the real program as a new user would, under Xvfb with openbox, from an empty settings
# store: waits through the title screen, opens the sample list from the Welcome dialog, leaves with
# Game > Exit and checks the settings written at exit. With SHOTS=<folder> it also saves
# screenshots of each stage. Usage: scripts/blackbox-shell.sh [path/to/lumo-hangman]
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(readlink -f "${1:-build-tests/lumo-hangman}")
[ -x "$program" ] || { echo "no program at $program"; exit 2; }
scripts/deps.sh xvfb xauth openbox xdotool imagemagick x11-utils

. scripts/xsession.sh
start_x_session 1024x768x24

shot() { if [ -n "${SHOTS:-}" ]; then mkdir -p "$SHOTS"; import -window root "$SHOTS/$1.png"; fi; }
fail() { echo "FAIL: $*"; shot failure; exit 1; }

export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
mkdir -p "$HOME"
(cd "$HOME" && exec "$program") >"$work/program.log" 2>&1 &
program_pid=$!
pids+=($program_pid)

title=$(timeout 10 xdotool search --sync --onlyvisible --name '^Title$' | head -n1) ||
    fail "the title window is not shown"
sleep 1.5
shot 1-title-reveal

welcome=$(timeout 15 xdotool search --sync --onlyvisible --name '^Welcome to Lumo Hangman$' | head -n1) ||
    fail "no Welcome dialog on a first run"
xdotool search --onlyvisible --name '^Title$' >/dev/null && fail "the title window is still shown"
shot 2-welcome
# OK is at 5280, 240 (1095 x 375 twips): its middle is at 388, 28 pixels.
xdotool mousemove --window "$welcome" 388 28 click 1
for _ in $(seq 50); do
    xdotool search --onlyvisible --name '^Welcome to Lumo Hangman$' >/dev/null || break
    sleep 0.1
done
xdotool search --onlyvisible --name '^Welcome to Lumo Hangman$' >/dev/null && fail "Welcome stays open"
game=$(xdotool search --onlyvisible --name '^Lumo Hangman$' | head -n1)
[ -n "$game" ] || fail "no game window"
sleep 0.5
shot 3-first-game

# Game > Exit: open the menu, go up to its last item, press it.
windows() { xdotool search --onlyvisible --classname 'lumo-hangman' 2>/dev/null | wc -l; }
before=$(windows)
xdotool mousemove --window "$game" 27 9 click 1
# The menu is a window of its own: wait for it, a loaded machine may take a while.
for _ in $(seq 50); do [ "$(windows)" -gt "$before" ] && break; sleep 0.1; done
[ "$(windows)" -gt "$before" ] || fail "the Game menu did not open"
sleep 0.2
shot 4-game-menu
xdotool key Up Return
for _ in $(seq 50); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$program_pid" 2>/dev/null && fail "the program did not end at Exit"

conf="$XDG_CONFIG_HOME/Hangman.conf"
[ -f "$conf" ] || fail "no settings at $conf"
expect() { grep -qxF "$1" "$conf" || fail "settings lack '$1':$(printf '\n')$(cat "$conf")"; }
expect "[Files]"
words=$(sed -n 's/^Words=//p' "$conf")
case "$words" in */words.dat) ;; *) fail "Words is '$words', not the sample list" ;; esac
[ -f "$words" ] || fail "the remembered sample list $words does not exist"
expect "[Settings]"
expect "ShowHints=True"
expect "Guesses=1"
expect "Keyboard=True"
echo "PASS: title, Welcome, sample list, Exit; settings written:"
cat "$conf"

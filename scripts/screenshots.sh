#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Plays the real program as a new user would, under Xvfb with openbox, by mouse and by keyboard:
# one game lost, one won, then maximize and restore. Writes screenshots into shots/ and prints how
# long each result dialog took to appear after the last guess.
#
#   scripts/screenshots.sh [build-dir]        (default build-shots, a Release build)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${1:-build-shots}
scripts/deps.sh xvfb xauth openbox xdotool imagemagick x11-utils
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DLUMO_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target lumo-hangman >/dev/null
program=$root/$build/lumo-hangman
shots=$root/shots
mkdir -p "$shots"

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

# A free display number.
display=90
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
export DISPLAY=:$display
Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1

# Two words that the same guesses win ("bcok") or lose ("adefghijlm"), whichever is drawn.
record() { printf '%-11.11s%-120.120s\0\0' "$1" "$2"; }
{
    record "book" "A set of printed pages bound together between covers, for reading."
    record "cook" "To prepare food by heating it; also a person whose work is preparing meals."
} >"$work/TWO.DAT"

# A first run with the list remembered, hints at one guess left, keyboard entry on.
export XDG_CONFIG_HOME=$work/config
mkdir -p "$XDG_CONFIG_HOME"
cat >"$XDG_CONFIG_HOME/Hangman.conf" <<EOF
[Files]
Words=$work/TWO.DAT

[Settings]
ShowHints=True
Guesses=1
Keyboard=True
EOF

shot() { import -window root "$shots/$1.png"; echo "shots/$1.png"; }

(cd "$work" && exec "$program") >"$work/program.log" 2>&1 &
pids+=($!)

game=$(xdotool search --sync --onlyvisible --name '^Lumo Hangman$' | head -1)
sleep 1
xdotool windowfocus --sync "$game"

# The client area's place on the screen; the board lies below the menu bar, 9015 x 5295 twips.
geometry() {
    local info
    info=$(xwininfo -id "$1")
    X=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
    Y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
    WIDTH=$(awk '/Width:/ {print $2}' <<<"$info")
    HEIGHT=$(awk '/Height:/ {print $2}' <<<"$info")
}
geometry "$game"
px() { echo $((($1 * 2 + 15) / 30)); }
board_x=$X
board_y=$((Y + HEIGHT - $(px 5295)))
click_letter() { # clicks letter key $1 (A..Z) with the mouse
    local i=$(($(printf '%d' "'$1") - 65)) r c top
    r=$((i / 7)); c=$((i % 7))
    top=$((120 + 600 * r)); [ "$i" -eq 14 ] || [ "$i" -eq 15 ] && top=1380
    xdotool mousemove $((board_x + $(px $((240 + 120 + 780 * c + 307))))) \
        $((board_y + $(px $((780 + top + 247))))) click 1
    sleep 0.15
}
# Waits for the result dialog and prints the time since $1 (ns).
wait_result() {
    local start=$1 dialog
    dialog=$(xdotool search --sync --onlyvisible --name '^Hangman$' | head -1)
    echo "result dialog after $((($(date +%s%N) - start) / 1000000)) ms" >&2
    echo "$dialog"
}

shot 1-start

# Game 1: lost. Mouse for the first misses, keyboard for the rest.
for l in A D E F; do click_letter "$l"; done
shot 2-midgame
xdotool type --delay 150 "ghijl"
sleep 0.3
shot 3-hint-shown
xdotool type m
start=$(date +%s%N)
sleep 1
shot 4-during-pause
dialog=$(wait_result "$start")
sleep 0.5
shot 5-sorry
xdotool windowfocus --sync "$dialog" key Return
sleep 1
shot 6-next-game

# Game 2: won, by keyboard.
xdotool windowfocus --sync "$game"
xdotool type --delay 150 "bco"
click_letter K
start=$(date +%s%N)
dialog=$(wait_result "$start")
sleep 0.5
shot 7-congrats
xdotool windowfocus --sync "$dialog" key Return
sleep 1

# Maximize and restore through the window manager's title bar buttons.
# (openbox's default theme: maximize is the second button from the right of the title bar)
xdotool windowfocus --sync "$game"
geometry "$game"
xdotool mousemove $((X + WIDTH - 27)) $((Y - 11)) click 1
sleep 1
shot 8-maximized
geometry "$game"
xdotool mousemove $((X + WIDTH - 27)) $((Y - 11)) click 1
sleep 1
shot 9-restored

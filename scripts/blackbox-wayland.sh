#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the real program natively on Wayland, as a new user would: weston with its X11 backend
# inside Xvfb, the program on Qt's wayland platform, input typed and clicked into weston's window
# with xdotool. From an empty settings store it waits through the title screen, opens the sample
# list from the Welcome dialog, plays a game by keyboard to its result dialog, opens the word list
# editor from the Edit menu, leaves with Game > Exit and checks the settings written at exit.
#
# Weston places windows where it likes and tells no client where, so the script reads the
# program's Wayland traffic (WAYLAND_DEBUG=1): the titles of its windows, the parent each window
# is given (xdg_toplevel.set_parent: Welcome and the result dialog must be tied to the game
# window, the editor shown from the menu to none), and where the pointer enters a window, which
# locates it.
#
# Exits 77 (skipped) when weston or Qt's Wayland platform is missing: scripts/deps.sh weston
# qt6-wayland xvfb xdotool installs them. With SHOTS=<folder> it also saves screenshots of each
# stage. Usage: scripts/blackbox-wayland.sh [path/to/lumo-hangman]
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(readlink -f "${1:-build-tests/lumo-hangman}")
[ -x "$program" ] || { echo "no program at $program"; exit 2; }

skip() { echo "SKIP: $*"; exit 77; }
for tool in weston Xvfb xdotool; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done
qt_core=$(ldd "$program" | awk '/libQt6Core\.so/ { print $3 }')
ls "$(dirname "$qt_core")"/qt6/plugins/platforms/libqwayland-*.so >/dev/null 2>&1 ||
    skip "Qt's Wayland platform (qt6-wayland) is not installed"

. scripts/xsession.sh
start_xvfb 1100x820x24

shot() { if [ -n "${SHOTS:-}" ] && command -v import >/dev/null; then mkdir -p "$SHOTS"; import -window root "$SHOTS/$1.png"; fi; }
log=$work/program.log
fail()
{
    echo "FAIL: $*"
    shot failure
    echo "--- the program's windows:"
    grep -E 'set_title|set_parent|get_toplevel' "$log" 2>/dev/null | tail -n 20 || true
    echo "--- the program's messages:"
    grep -v '^\[' "$log" 2>/dev/null | tail -n 20 || true
    exit 1
}

# Weston without a panel, a lock screen, animations or the on-screen keyboard, so windows appear
# at once and stay usable.
cat >"$work/weston.ini" <<'INI'
[core]
idle-time=0

[input-method]
path=

[shell]
locking=false
panel-position=none
animation=none
close-animation=none
startup-animation=none
focus-animation=none
background-color=0xff505050
INI
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
socket=lumo-hangman-blackbox-$$
weston --backend=x11-backend.so --socket="$socket" --width=1024 --height=768 \
    --config="$work/weston.ini" >"$work/weston.log" 2>&1 &
pids=("$!" "${pids[@]}") # ended before the X server it draws into
for _ in $(seq 100); do grep -q 'window id' "$work/weston.log" && [ -S "$XDG_RUNTIME_DIR/$socket" ] && break; sleep 0.1; done
output=$(sed -n 's/.*x11 output .*, window id \([0-9]*\).*/\1/p' "$work/weston.log" | head -n1)
[ -n "$output" ] || { cat "$work/weston.log"; fail "weston did not start"; }
xdotool windowfocus --sync "$output" 2>/dev/null || true
sleep 0.5

export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
mkdir -p "$HOME"
(cd "$HOME" && exec env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$socket" WAYLAND_DEBUG=1 \
    "$program") >"$log" 2>&1 &
program_pid=$!
pids=("$program_pid" "${pids[@]}") # ended first, before the compositor it talks to

# --- Reading the program's Wayland traffic. Object ids are reused once destroyed, so each
# question is about the latest window of a title.

# toplevel TITLE: the id of the latest toplevel with that title still shown, or nothing.
toplevel()
{
    awk -v title="$1" '
        match($0, /xdg_toplevel@[0-9]+\.set_title\(/) {
            id = substr($0, RSTART + 13, RLENGTH - 24)
            t = substr($0, RSTART + RLENGTH + 1); sub(/"\)$/, "", t)
            if (t == title) latest = id
        }
        match($0, /xdg_toplevel@[0-9]+\.destroy\(\)/) {
            if (substr($0, RSTART + 13, RLENGTH - 23) == latest) latest = ""
        }
        END { if (latest != "") print latest }' "$log"
}

# wait_for TITLE [TENTHS]: waits until a window of that title is shown; prints its toplevel.
wait_for()
{
    local id
    for _ in $(seq "${2:-100}"); do
        id=$(toplevel "$1")
        [ -n "$id" ] && { echo "$id"; return 0; }
        kill -0 "$program_pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

# wait_gone TITLE: waits until no window of that title is shown.
wait_gone()
{
    for _ in $(seq 100); do [ -z "$(toplevel "$1")" ] && return 0; sleep 0.1; done
    return 1
}

# parent_of TOPLEVEL: the toplevel it was given as parent, or nothing. A destroyed window's ids
# are given out again, so only what follows the toplevel's last making counts.
parent_of()
{
    local made
    made=$(grep -n "get_toplevel(new id xdg_toplevel@$1)" "$log" | tail -n1 | cut -d: -f1)
    tail -n +"${made:-1}" "$log" | grep -o "xdg_toplevel@$1\.set_parent(xdg_toplevel@[0-9]*)" | tail -n1 |
        sed 's/.*(xdg_toplevel@\([0-9]*\))/\1/'
}

# surface_of TOPLEVEL: its wl_surface.
surface_of()
{
    local xdg
    xdg=$(grep -o "xdg_surface@[0-9]*\.get_toplevel(new id xdg_toplevel@$1)" "$log" | tail -n1 |
        sed 's/xdg_surface@\([0-9]*\)\..*/\1/')
    grep -o "get_xdg_surface(new id xdg_surface@$xdg, wl_surface@[0-9]*)" "$log" | tail -n1 |
        sed 's/.*wl_surface@\([0-9]*\))/\1/'
}

# popups: how many menus (xdg popups) have been opened so far.
popups() { grep -c '\.get_popup(' "$log" || true; }

# open_menu TOPLEVEL X Y: clicks the menu bar at X, Y and waits for the menu to open.
open_menu()
{
    local before
    before=$(popups)
    click "$@"
    for _ in $(seq 50); do [ "$(popups)" -gt "$before" ] && return 0; sleep 0.1; done
    fail "the menu at $2, $3 did not open"
}

# --- The pointer. point X Y moves it to X, Y on weston's output and sets on_surface, at_x and
# at_y to the surface it is over and where on it, from the events the program received.
on_surface="" at_x="" at_y=""
read_lines=0
point()
{
    xdotool mousemove --window "$output" "$1" "$2"
    sleep 0.05
    local total
    total=$(wc -l <"$log")
    eval "$(tail -n +"$((read_lines + 1))" "$log" | head -n "$((total - read_lines))" | awk -v s="$on_surface" -v x="$at_x" -v y="$at_y" '
        /wl_pointer@[0-9]+\.enter\(/ { sub(/.*\.enter\(/, ""); split($0, a, /[(), ]+/); s = a[2]; sub(/wl_surface@/, "", s); x = a[3]; y = a[4] }
        /wl_pointer@[0-9]+\.leave\(/ { s = "" }
        /wl_pointer@[0-9]+\.motion\(/ { sub(/.*\.motion\(/, ""); split($0, a, /[(), ]+/); x = a[2]; y = a[3] }
        END { printf "on_surface=%s at_x=%d at_y=%d\n", s, x, y }')"
    read_lines=$total
}

# locate TOPLEVEL: sets left and top to where its surface lies on the output, found by moving the
# pointer over a grid until it is over the window (the smallest window, Welcome, is 452 x 161
# pixels), and remembered: weston does not move a window by itself.
declare -A origins
locate()
{
    local surface x y
    surface=$(surface_of "$1")
    if [ -n "${origins[$1.$surface]:-}" ]; then
        read -r left top <<<"${origins[$1.$surface]}"
        return 0
    fi
    for y in $(seq 40 120 760); do
        for x in $(seq 40 200 1000); do
            point "$x" "$y"
            if [ "$on_surface" = "$surface" ]; then
                left=$((x - at_x)) top=$((y - at_y))
                origins[$1.$surface]="$left $top"
                return 0
            fi
        done
    done
    return 1
}

# Qt draws the title bar itself on weston: a window's client area starts 3 pixels in from the
# left of its surface and 30 below the top.
client_x=3 client_y=30

# click TOPLEVEL X Y: clicks at X, Y in the window's client area.
click()
{
    locate "$1" || fail "window $1 not found under the pointer"
    xdotool mousemove --window "$output" $((left + client_x + $2)) $((top + client_y + $3)) click 1
}

# --- The run.
wait_for Title >/dev/null || fail "the title window is not shown"
sleep 1
shot 1-title
welcome=$(wait_for "Welcome to Lumo Hangman" 300) || fail "no Welcome dialog on a first run"
game=$(toplevel "Lumo Hangman")
[ -n "$game" ] || fail "no game window under Welcome"
[ -z "$(toplevel Title)" ] || fail "the title window is still shown"
[ "$(parent_of "$welcome")" = "$game" ] || fail "Welcome is not tied to the game window"
echo "Welcome: xdg_toplevel@$welcome.set_parent(xdg_toplevel@$game), the game window"
shot 2-welcome
# OK is at 5280, 240 (1095 x 375 twips): its middle is at 388, 28 pixels.
click "$welcome" 388 28
wait_gone "Welcome to Lumo Hangman" || fail "Welcome stays open"
sleep 0.5
shot 3-first-game

# Letters typed on the game window are guesses; the whole alphabet ends any game.
result=""
for letter in e t a o i n s r h l d c u m f p g w y b v k x j q z; do
    xdotool key "$letter"
    for _ in 1 2 3; do
        sleep 0.1
        result=$(toplevel Hangman)
        [ -n "$result" ] && break 2
    done
done
[ -n "$result" ] || result=$(wait_for Hangman 100) || fail "no result dialog after the alphabet"
[ "$(parent_of "$result")" = "$game" ] || fail "the result dialog is not tied to the game window"
echo "Result dialog: xdg_toplevel@$result.set_parent(xdg_toplevel@$game), the game window"
sleep 0.5
shot 4-result
# OK is the default button.
xdotool key Return
wait_gone Hangman || fail "the result dialog stays open"
sleep 0.5

# Edit > Edit Word List: the menu bar's Edit is at 71, 9.
open_menu "$game" 71 9
sleep 0.2
xdotool key Down Return
editor=$(wait_for "Word List Editor" 100) || fail "the word list editor did not open"
[ -z "$(parent_of "$editor")" ] || fail "the editor, shown from the menu, is tied to a window"
echo "Word List Editor: shown modeless, no set_parent"
sleep 0.5
shot 5-editor

# Back to the game window by its title bar, where the editor does not cover it, then Game > Exit.
locate "$game" || fail "the game window is not found"
game_surface=$(surface_of "$game")
back=""
for x in 150 250 350 450 550; do
    point $((left + x)) $((top + 12))
    if [ "$on_surface" = "$game_surface" ]; then back=$x; break; fi
done
[ -n "$back" ] || fail "the editor covers the game window's title bar"
xdotool click 1
sleep 0.5
open_menu "$game" 27 9
sleep 0.2
xdotool key Up Return
for _ in $(seq 50); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$program_pid" 2>/dev/null && fail "the program did not end at Exit"
wait "$program_pid" || fail "the program ended with status $?"

conf="$XDG_CONFIG_HOME/Hangman.conf"
[ -f "$conf" ] || fail "no settings at $conf"
words=$(sed -n 's/^Words=//p' "$conf")
case "$words" in */words.dat) ;; *) fail "Words is '$words', not the sample list" ;; esac
echo "PASS: natively on Wayland: title, Welcome, a game to its result, the editor, Exit"

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Plays the real program under Debian's Orca screen reader, headless, and prints what a blind
# player hears: one utterance a line, grouped by the step that made Orca speak it.
#
#   scripts/orca-speech.sh [options] [STEP...]
#
# A STEP is a key as xdotool names it (e, Return, alt+f, shift+Tab ...), sent to the game window
# with `xdotool key`. -f FILE reads the steps from a file instead, one a line: an xdotool command
# ("key e", "type tiger", 'type "two words"', "key --delay 200 t r"), "wait SECONDS" to give slow
# speech more time, or "shot FILE.png" for a picture of the screen; blank lines and lines starting
# with # are skipped.
# Open a menu with the Alt key held over steps ("keydown alt", "key e", "keyup alt"), as a person
# does: xdotool's "key alt+e" presses and lets go of both at once, quicker than Orca passes keys on,
# and the menu opens and closes again.
#
# Options:
#   -p PROGRAM   the program to start (default build/lumo-hangman)
#   -w LIST      the word list the game opens at once (default: "listen" and "silent", anagrams,
#                so that one set of keys plays the same game whichever the game draws)
#   -t TITLE     a regular expression for the window to type into (default ^Lumo Hangman$)
#   -q SECONDS   how long Orca must stay silent before a step counts as done (default 2)
#   -k           keep Orca's whole debug log: printed as the last line's path, not removed
#   -h           this help
#
# Orca runs with a speech server that speaks nothing, so no sound device or speech-dispatcher is
# needed; what it would have said is read from its debug log, which is flushed line by line.
# Orca allows one instance per user: no other Orca may be running for the same user.
set -euo pipefail
cd "$(dirname "$0")/.."

# Everything, the accessibility bus included, lives on a session bus of its own.
if [ -n "${LUMO_ORCA_SESSION:-}" ]; then
    exec 2>&9 9>&-
else
    scripts/deps.sh orca at-spi2-core dbus xvfb openbox xdotool imagemagick python3-pyatspi >/dev/null
    # The bus daemon's own complaints go nowhere; the script gets its stderr back inside.
    exec 9>&2 2>/dev/null
    LUMO_ORCA_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi

program=build/lumo-hangman
words=
title='^Lumo Hangman$'
quiet=2
steps_file=
keep_log=
usage() { awk 'NR > 2 && !/^#/ { exit } NR > 2 { sub(/^# ?/, ""); print }' "$0"; }
while getopts 'p:w:t:q:f:kh' opt; do
    case $opt in
    p) program=$OPTARG ;;
    w) words=$(realpath "$OPTARG") ;;
    t) title=$OPTARG ;;
    q) quiet=$OPTARG ;;
    f) steps_file=$OPTARG ;;
    k) keep_log=1 ;;
    h) usage; exit 0 ;;
    *) usage >&2; exit 2 ;;
    esac
done
shift $((OPTIND - 1))
program=$(realpath "$program")

# One that is still closing down (a run just before this one) is given a few seconds.
for _ in $(seq 20); do
    pgrep -u "$(id -u)" -x orca >/dev/null || break
    sleep 0.25
done
if pgrep -u "$(id -u)" -x orca >/dev/null; then
    echo "orca-speech: another Orca runs for this user; Orca refuses to start a second one" >&2
    exit 1
fi

. scripts/xsession.sh
start_x_session 1280x1024x24

# Private homes: neither Orca's settings nor the game's may touch the user's own.
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data \
    XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR" \
    "$work/orca" "$work/speech"
chmod 700 "$XDG_RUNTIME_DIR"

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/at-spi.log" 2>&1 &
pids+=($!)

# A speech server that accepts everything and says nothing: speech-dispatcher would hang
# waiting for a sound device. Orca logs each utterance before it hands it to the server.
cat >"$work/speech/lumo_silent_speech.py" <<'EOF'
from orca import speechserver

class SpeechServer(speechserver.SpeechServer):
    _server = None

    @staticmethod
    def getFactoryName():
        return "Silent"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer.getSpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        if SpeechServer._server is None:
            SpeechServer._server = SpeechServer()
        return SpeechServer._server

    @staticmethod
    def shutdownActiveServers():
        pass

    def getInfo(self):
        return ["Silent", "silent"]

    def getVoiceFamilies(self):
        return []
EOF
# Read by Orca at start from its preferences folder; the debug log is otherwise block-buffered,
# and an utterance would show up seconds after it was spoken, or only when Orca exits.
cat >"$work/orca/orca-customizations.py" <<'EOF'
from orca import debug, settings
settings.speechServerFactory = "lumo_silent_speech"
settings.speechFactoryModules = ["lumo_silent_speech"]
settings.speechServerInfo = None
if debug.debugFile:
    debug.debugFile.reconfigure(line_buffering=True)
EOF
log=$work/orca-debug.log
: >"$log"
PYTHONPATH=$work/speech${PYTHONPATH:+:$PYTHONPATH} \
    orca --user-prefs "$work/orca" --debug-file "$log" >"$work/orca.log" 2>&1 &
pids+=($!)

# Prints, one a line, the text of the utterances logged from byte OFFSET on. A long utterance
# continues on lines indented by 18 spaces; the voice settings follow the closing quote.
utterances() {
    tail -c +"$(($1 + 1))" "$log" | python3 -c '
import re, sys
records = []
for line in sys.stdin.read().split("\n"):
    if line.startswith(" " * 18) and records:
        records[-1] += "\n" + line[18:]
    else:
        records.append(line)
pattern = re.compile(r"^[0-9:.]+ - SPEECH OUTPUT: \x27(.*)\x27(?: voice=\S+)? ?(?:\{.*\})?$", re.S)
for record in records:
    m = pattern.match(record)
    if m:
        print(m.group(1).replace("\n", " / "))
'
}
speech_count() { grep -c -- '- SPEECH OUTPUT: ' "$log" || true; }
# Waits until Orca has been silent for $quiet seconds (at most 20 seconds in all), so that what a
# step makes Orca say is printed under that step and not the next.
settle() {
    local count last=-1 still=0 tick=0.25 limit=80
    while [ $limit -gt 0 ]; do
        sleep $tick
        count=$(speech_count)
        if [ "$count" = "$last" ]; then
            still=$((still + 1))
            awk -v s=$still -v t=$tick -v q="$quiet" 'BEGIN { exit !(s * t >= q) }' && return 0
        else
            still=0
            last=$count
        fi
        limit=$((limit - 1))
    done
}
offset=0
report() {
    echo "== $1"
    settle
    utterances "$offset"
    offset=$(stat -c %s "$log")
}

for _ in $(seq 100); do
    grep -q 'SPEECH: Initialized' "$log" && break
    sleep 0.2
done
grep -q 'SPEECH: Initialized' "$log" || { echo "orca-speech: Orca did not start:" >&2; cat "$work/orca.log" >&2; exit 1; }
report "orca started"

# The game opens this list at once instead of showing its title screen.
if [ -z "$words" ]; then
    words=$work/TWO.DAT
    {
        printf '%-11.11s%-120.120s\0\0' "listen" "To pay attention to a sound."
        printf '%-11.11s%-120.120s\0\0' "silent" "Making no sound at all."
    } >"$words"
fi
printf '[Files]\nWords=%s\n\n[Settings]\nShowHints=True\nGuesses=9\nKeyboard=True\n' "$words" \
    >"$XDG_CONFIG_HOME/Hangman.conf"
(cd "$work" && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec "$program") >"$work/program.log" 2>&1 &
pids+=($!)
# xdotool gives up with an X error when a window it looks at goes meanwhile (the title window does):
# ask again until the window is there.
window=
for _ in $(seq 120); do
    window=$(xdotool search --onlyvisible --name "$title" 2>/dev/null | head -1) || true
    [ -n "$window" ] && break
    sleep 0.5
done
if [ -z "$window" ]; then
    echo "orca-speech: no window matching $title appeared; the program said:" >&2
    cat "$work/program.log" >&2
    exit 1
fi
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
report "window shown"

step() {
    case $1 in
    wait\ *) sleep "${1#wait }" ;;
    shot\ *) import -window root "${1#shot }" ;;
    *) eval "xdotool $1" ;; # a line of the steps file is an xdotool command line, quotes and all
    esac
    report "$1"
}
if [ -n "$steps_file" ]; then
    while IFS= read -r line || [ -n "$line" ]; do
        case $line in '' | \#*) continue ;; esac
        step "$line"
    done <"$steps_file"
else
    for key in "$@"; do step "key $key"; done
fi

if [ -n "$keep_log" ]; then
    cp "$log" "${TMPDIR:-/tmp}/orca-speech-debug.$$.log"
    echo "orca debug log: ${TMPDIR:-/tmp}/orca-speech-debug.$$.log"
fi

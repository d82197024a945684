# SPDX-License-Identifier: MIT
# Sourced by the scripts that run the real program: a work folder, processes ended on exit,
# start_xvfb SIZE, which starts Xvfb on a free display and exports DISPLAY, and start_x_session
# SIZE, which does the same with openbox as the window manager.
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

start_xvfb() {
    exec 3<> "$work/displayfd"
    Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 50); do [ -s "$work/displayfd" ] && break; sleep 0.1; done
    export DISPLAY=":$(head -n1 "$work/displayfd")"
}

start_x_session() {
    start_xvfb "$1"
    openbox >"$work/openbox.log" 2>&1 &
    pids+=($!)
    sleep 1
}

#!/usr/bin/env bash
# Runs the console kit's demo program on a real terminal (tmux): the window
# screen is drawn, keys (typed text, Backspace, cursor and function keys)
# arrive as PC keys, and on every way out (normal end, run-time error,
# std::exit, SIGTERM) the alternate screen is left and the terminal modes
# are as before.
set -euo pipefail
demo="$1"
base="conkit_e2e_$$_$RANDOM"
run=0
sock="$base"
tmp="$(mktemp -d)"
cleanup() {
    for i in $(seq 0 "$run"); do tmux -L "${base}_$i" kill-server 2>/dev/null || true; done
    rm -rf "$tmp"
    rm -f "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/${base}"_*
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; echo "--- screen:"; tmux -L "$sock" capture-pane -p -t d || true; exit 1; }

start() {  # start <args>: runs the demo in a fresh 100x30 pane
    # Each run gets a server of its own, so no run meets one shutting down.
    tmux -L "$sock" kill-server 2>/dev/null || true
    run=$((run + 1))
    sock="${base}_$run"
    rm -f "$tmp"/*
    tmux -L "$sock" new-session -d -x 100 -y 30 -s d \
        "bash -c 'trap : INT; stty -g > $tmp/before; $demo $*; echo EXIT=\$? > $tmp/exit; stty -g > $tmp/after; sleep 60'"
    wait_for "Name :"
}
screen() { tmux -L "$sock" capture-pane -p -t d; }
wait_for() {
    for _ in $(seq 50); do screen | grep -qF -- "$1" && return 0; sleep 0.1; done
    fail "\"$1\" never appeared"
}
wait_exit() {
    for _ in $(seq 50); do [ -s "$tmp/after" ] && break; sleep 0.1; done
    [ -s "$tmp/after" ] || fail "program did not end"
    [ "$(tmux -L "$sock" display -p -t d '#{alternate_on}')" = 0 ] || fail "alternate screen still on"
    cmp -s "$tmp/before" "$tmp/after" || fail "terminal modes not restored"
    grep -qx "EXIT=$1" "$tmp/exit" || fail "exit code $(cat "$tmp/exit"), wanted $1"
}

# Normal run.
start
screen | grep -qF "╒╡Keys╞" || fail "top window frame with title"
screen | grep -qF "┌──" || fail "lower window frame in set 0"
tmux -L "$sock" send-keys -t d 'Anx' BSpace 'e' Enter
wait_for "Hello Ane"
tmux -L "$sock" send-keys -t d Up F1 F12 Home
wait_for "ext 71"
for want in "ext 72" "ext 59" "ext 134"; do screen | grep -qF "$want" || fail "$want"; done
tmux -L "$sock" send-keys -t d q
wait_for "Back in main; any key"
screen | grep -qF "╒═══" || fail "main window back in set 1"
tmux -L "$sock" send-keys -t d z
wait_exit 0
screen | grep -qx "bye" || fail "the rows left on the screen are printed after the end"

# Run-time error report after the terminal is given back.
start crash
tmux -L "$sock" send-keys -t d 'Al' Enter
wait_exit 101
screen | grep -qx "Runtime error 101 at demo." || fail "run-time error report"

# std::exit with windows open.
start exit
tmux -L "$sock" send-keys -t d 'Al' Enter
wait_exit 3

# Signals.
for sig in TERM HUP; do
    start
    kill -"$sig" "$(pgrep -P "$(tmux -L "$sock" display -p -t d '#{pane_pid}')")"
    code=$([ "$sig" = TERM ] && echo 143 || echo 129)
    wait_exit "$code"
done
start
tmux -L "$sock" send-keys -t d C-c
wait_exit 130
echo "terminal e2e ok"

#!/usr/bin/env bash
# Runs the console kit's demo program on a real terminal (tmux): the window
# screen is drawn, keys (typed text, Backspace, cursor and function keys)
# arrive as PC keys, and on every way out (normal end, run-time error,
# std::exit, SIGTERM) the alternate screen is left and the terminal modes
# are as before.
set -euo pipefail
demo="$(realpath "$1")"
source "$(dirname "$0")/../../tests/lib/tmux.sh"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; echo "--- screen:"; tmux_pane || true; exit 1; }

start() {  # start <args>: runs the demo in a fresh 100x30 pane
    # Each run gets a server of its own, so no run sees an earlier screen.
    tmux_start 100 30 "$tmp" || fail "no 100x30 pane"
    tmux_run "" "'$demo' $*" || fail "the demo did not start"
    wait_for "Name :"
}
screen() { tmux_pane; }
wait_for() { tmux_wait_text "$1" 5 || fail "\"$1\" never appeared"; }
wait_exit() {
    local code why
    code="$(tmux_wait_exit 5)" || fail "program did not end"
    why="$(tmux_restored)" || fail "$why"
    [ "$code" = "$1" ] || fail "exit code $code, wanted $1"
}

# Normal run.
start
screen | grep -qF "╒╡Keys╞" || fail "top window frame with title"
screen | grep -qF "┌──" || fail "lower window frame in set 0"
tmux_keys 'Anx' BSpace 'e' Enter
wait_for "Hello Ane"
tmux_keys Up F1 F12 Home
wait_for "ext 71"
for want in "ext 72" "ext 59" "ext 134"; do screen | grep -qF "$want" || fail "$want"; done
tmux_keys q
wait_for "Back in main; any key"
screen | grep -qF "╒═══" || fail "main window back in set 1"
tmux_keys z
wait_exit 0
screen | grep -qx "bye" || fail "the rows left on the screen are printed after the end"

# Run-time error report after the terminal is given back.
start crash
tmux_keys 'Al' Enter
wait_exit 101
screen | grep -qx "Runtime error 101 at demo." || fail "run-time error report"

# std::exit with windows open.
start exit
tmux_keys 'Al' Enter
wait_exit 3

# Signals.
for sig in TERM HUP; do
    start
    kill -"$sig" "$(tmux_program_pid)"
    code=$([ "$sig" = TERM ] && echo 143 || echo 129)
    wait_exit "$code"
done
start
tmux_keys C-c
wait_exit 130
echo "terminal e2e ok"

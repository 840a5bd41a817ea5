#!/usr/bin/env bash
# The real viewer meeting data files it cannot open, or a folder where it
# could write nothing:
#  - in an empty folder on a full disk it creates no file at all: it shows
#    the box of a folder without data, and a click on Quit after it ends it
#    with the closing lines;
#  - a Navi.Dat that cannot be opened stops the start with the report of
#    that opening, not the Quit.
#   file_faults_e2e.sh QUINDAR
set -euo pipefail
quindar="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../../tests/lib/xvfb.sh"
source "$here/../../tests/lib/full_disk.sh"

work="$(mktemp -d)"
chain_exit_trap "rm -rf '$work'"
# The last folder shown is kept here, not in the tester's home.
export XDG_STATE_HOME="$work/state"
failures=0
fail() { echo "FAIL [$case]: $*"; failures=$((failures + 1)); }

start_xvfb 800x600x24

# Runs the viewer, which must stop by itself; $1: expected exit code, $2:
# expected last output line.
expect_stop() {
    local rc=0
    "${run[@]}" timeout 20 "$quindar" >"$work/out.txt" 2>"$work/err.txt" </dev/null || rc=$?
    [ "$rc" -eq "$1" ] || fail "exit code $rc, expected $1"
    [ "$(tail -n 1 "$work/out.txt")" = "$2" ] || fail "last line: $(tail -n 1 "$work/out.txt")"
}

# Runs the viewer up to its main menu, closes the box of a folder without
# data with a click, and clicks Quit.
run_and_quit() {
    "${run[@]}" "$quindar" >"$work/out.txt" 2>"$work/err.txt" </dev/null &
    local pid=$! win rc=0
    win="$(wait_for_window Quindar 10 || true)"
    [ -n "$win" ] || fail "no Quindar window"
    sleep 0.3
    xdotool mousemove --window "$win" 300 300
    sleep 0.1
    xdotool click 1
    sleep 0.2
    xdotool mousemove --window "$win" 40 365
    sleep 0.1
    xdotool click 1
    for i in $(seq 1 500); do kill -0 "$pid" 2>/dev/null || break; sleep 0.02; done
    kill -0 "$pid" 2>/dev/null && { kill "$pid"; fail "the viewer did not end"; }
    wait "$pid" || rc=$?
    [ "$rc" -eq 0 ] || fail "exit code $rc"
    [ "$(cat "$work/out.txt")" = "$(printf 'Quindar 1.0\nEnded.....')" ] || fail "closing lines: $(cat "$work/out.txt")"
}

case="empty folder on a full disk"
make_small_disk "$work/disk"
cd "$work/disk"
fill_disk "$work/disk"
run=(on_full_disk)
run_and_quit
ls -A | grep -v -x -e .filler | grep -q . && fail "files created: $(ls -A)"
free_disk "$work/disk"
echo "full disk by: $FULL_DISK_KIND"

case="Navi.Dat that cannot be opened"
mkdir "$work/navi" && cd "$work/navi"
mkdir Navi.Dat
run=(env)
expect_stop 5 "Runtime error 5 at open Navi.Dat."

[ "$failures" -eq 0 ] || exit 1
echo "ok"

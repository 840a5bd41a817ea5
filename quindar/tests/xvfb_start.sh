#!/usr/bin/env bash
# The real viewer under Xvfb on converted sample data: it opens its window,
# loads the data files without changing or adding any, and, when the player
# clicks Quit, ends with exit code 0 and the two closing lines.
#   xvfb_start.sh QUINDAR SOURCE_DIR BIN_DIR
set -euo pipefail
quindar="$1"
source_dir="$2"
bin_dir="$3"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../../tests/lib/xvfb.sh"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"

# The sample data: converted by the converters when they are built,
# otherwise a small database written here.
if [ -x "$bin_dir/lattor" ] && [ -x "$bin_dir/harvex" ]; then
    "$bin_dir/lattor" "$source_dir/samples/galaxy45.cap" </dev/null >/dev/null 2>&1
    "$bin_dir/harvex" "$source_dir/samples/session1.cap" </dev/null >/dev/null 2>&1
    rm -rf History  # the converters' history of their runs: not the viewer's data
else
    # A grid with cell (1,1) set, one planet record at (1,1) and one fleet.
    { printf '\001'; head -c 2024 /dev/zero; } >Planets.Pos
    { printf '\001\001\001\000'; head -c 101 /dev/zero; } >Planets.dat
    { printf '\000\001\000\002\002'; head -c 51 /dev/zero; } >Navi.Dat
    : >StarBase.Dat
    : >Imperi.Dat
fi
before="$(ls -l --time-style=+ | sort; md5sum * | sort)"
[ -n "$(ls)" ] || { echo "FAIL: no sample data"; exit 1; }

start_xvfb 800x600x24
"$quindar" >out.txt 2>err.txt </dev/null &
pid=$!
on_exit_kill "$pid"

fail() { echo "FAIL: $*"; echo "--- stdout"; cat out.txt; echo "--- stderr"; cat err.txt; exit 1; }

# Until the command loops exist the viewer ends by itself after loading;
# with them it waits in the main menu for Quit. At 800 x 600 the window is
# not scaled, so window pixels are screen pixels.
win="$(wait_for_window Quindar 10 || true)"
if kill -0 "$pid" 2>/dev/null; then
    [ -n "$win" ] || fail "no Quindar window"
    sleep 0.3
    xdotool mousemove --window "$win" 40 365
    sleep 0.1
    # The click goes to wherever the pointer is (the XTEST device), not to
    # the window by id: Quit ends the program on the press, and a release
    # sent by window id would then name a window that no longer exists.
    xdotool click 1
fi
for i in $(seq 1 500); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.02
done
kill -0 "$pid" 2>/dev/null && fail "the viewer did not end"
set +e
wait "$pid"
rc=$?
set -e
[ "$rc" -eq 0 ] || fail "exit code $rc"
[ "$(cat out.txt)" = "$(printf 'Quindar 1.0\nEnded.....')" ] || fail "closing lines"
after="$(ls -l --time-style=+ | grep -v -e ' out.txt$' -e ' err.txt$' | sort; md5sum $(ls | grep -v -e '^out.txt$' -e '^err.txt$') | sort)"
before_files="$(echo "$before" | grep -v '^total')"
after_files="$(echo "$after" | grep -v '^total')"
[ "$before_files" = "$after_files" ] || fail "data files changed: before
$before_files
after
$after_files"
echo "ok"

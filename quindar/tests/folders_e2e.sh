#!/usr/bin/env bash
# The viewer's data folder, through the real program:
#  - `quindar DIR --snapshot FILE` draws DIR's data; FILE is taken from the
#    folder the program was started in;
#  - --snapshot and --tour in a folder without data end with the message
#    and exit code 1, and create no file;
#  - an unknown option ends with the usage on stderr and exit code 2;
#  - `quindar DIR` in a window works on DIR (F12 writes its picture there)
#    and remembers it: started later in an empty folder, it opens DIR again;
#    a folder without data and no remembered one shows the box, and the
#    viewer creates no file there.
#   folders_e2e.sh QUINDAR SCRIPT_TOOL
set -euo pipefail
quindar="$(realpath "$1")"
tool="$(realpath "$2")"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../../tests/lib/xvfb.sh"

work="$(mktemp -d)"
chain_exit_trap "rm -rf '$work'"
export XDG_STATE_HOME="$work/state"
failures=0
fail() { echo "FAIL [$case]: $*"; failures=$((failures + 1)); }
headless() { env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$quindar" "$@" </dev/null; }

mkdir -p "$work/game" "$work/empty" "$work/start"
(cd "$work/game" && "$tool" fixture)
(cd "$work/game" && headless --snapshot "$work/here.png") || { echo "FAIL: snapshot in the folder"; exit 1; }

case="folder argument"
cd "$work/start"
rc=0
headless "$work/game" --snapshot map.png || rc=$?
[ "$rc" -eq 0 ] || fail "exit code $rc"
[ -f map.png ] || fail "the picture is not in the start folder"
cmp -s map.png "$work/here.png" || fail "not the map of the folder"
[ -z "$(ls -A "$work/empty")" ] || fail "files in the empty folder"

mkdir -p "$work/tour"
expected="No game data here. Convert a map with lattor and a session with harvex in this folder first; see \`man quindar\`."
for mode in snapshot tour; do
    case="--$mode without data"
    cd "$work/empty"
    rc=0
    if [ "$mode" = snapshot ]; then
        headless --snapshot "$work/none.png" >out.txt 2>err.txt || rc=$?
    else
        headless --tour "$work/tour" >out.txt 2>err.txt || rc=$?
    fi
    [ "$rc" -eq 1 ] || fail "exit code $rc"
    [ "$(cat err.txt)" = "$expected" ] || fail "message: $(cat err.txt)"
    rm -f out.txt err.txt
    [ -z "$(ls -A)" ] || fail "files created: $(ls -A)"
    [ ! -e "$work/none.png" ] && [ -z "$(ls -A "$work/tour")" ] || fail "a picture was written"
done

case="unknown option"
rc=0
headless --colour >out.txt 2>err.txt || rc=$?
[ "$rc" -eq 2 ] || fail "exit code $rc"
[ -s out.txt ] && fail "stdout: $(cat out.txt)"
grep -qx "quindar: unknown option --colour" err.txt || fail "stderr: $(cat err.txt)"
grep -q "^Usage: quindar \[DIR\]" err.txt || fail "no usage on stderr"
rm -f out.txt err.txt

start_xvfb 800x600x24

# Runs the viewer in $1 with the arguments after it; clicks in the middle of
# the window, presses F12, then Ctrl+Q.
run_window() {
    local dir="$1" pid win rc=0
    shift
    (cd "$dir" && exec "$quindar" "$@" >"$work/out.txt" 2>"$work/err.txt" </dev/null) &
    pid=$!
    # The window is made anew once the renderer is there: take the one of
    # this process that is shown.
    win=""
    for i in $(seq 1 500); do
        for w in $(xdotool search --onlyvisible --name '^Quindar$' 2>/dev/null); do
            [ "$(xdotool getwindowpid "$w" 2>/dev/null)" = "$pid" ] && win="$w"
        done
        [ -n "$win" ] && break
        sleep 0.02
    done
    [ -n "$win" ] || { fail "no Quindar window"; kill "$pid"; return; }
    sleep 0.5
    xdotool mousemove --window "$win" 300 300 2>/dev/null || true
    sleep 0.2
    # A click closes the box where there is one; on the main screen it does
    # nothing there. Either way the window has the keyboard after it.
    xdotool click 1 2>/dev/null || true
    sleep 0.3
    xdotool key F12 2>/dev/null || true
    sleep 0.5
    # The window goes at the Q: the release of Ctrl finds none (not an error).
    xdotool key ctrl+q 2>/dev/null || true
    for i in $(seq 1 500); do kill -0 "$pid" 2>/dev/null || break; sleep 0.02; done
    kill -0 "$pid" 2>/dev/null && { kill "$pid"; fail "the viewer did not end"; }
    wait "$pid" || rc=$?
    [ "$rc" -eq 0 ] || fail "exit code $rc: $(cat "$work/out.txt" "$work/err.txt")"
    # The next run must not find this window while it goes.
    for i in $(seq 1 200); do
        xdotool search --onlyvisible --name '^Quindar' >/dev/null 2>&1 || break
        sleep 0.02
    done
}

case="no data and nothing remembered"
run_window "$work/empty"
[ "$(ls -A "$work/empty")" = "quindar-001.png" ] || fail "files: $(ls -A "$work/empty")"
rm -f "$work/empty/quindar-001.png"
[ ! -e "$XDG_STATE_HOME/quindar/last-folder" ] || fail "an empty folder was remembered"

case="window on a folder argument"
run_window "$work/start" "$work/game"
[ -f "$work/game/quindar-001.png" ] || fail "no picture in the data folder: $(find "$work" -name "quindar-*")"
[ "$(cat "$XDG_STATE_HOME/quindar/last-folder" 2>/dev/null)" = "$work/game" ] || fail "not remembered"

case="the last folder opened again"
run_window "$work/empty"
[ -f "$work/game/quindar-002.png" ] || fail "the remembered folder was not opened"
[ -z "$(ls -A "$work/empty")" ] || fail "files in the empty folder: $(ls -A "$work/empty")"

[ "$failures" -eq 0 ] || exit 1
echo "ok"

#!/usr/bin/env bash
# Planet editing in the real quindar window under Xvfb, driven with xdotool:
# right click on a planet, Edit, a name and numbers typed, an owner chosen,
# Save, Quit. Every screenshot must equal the headless render of the same
# script, and Planets.dat must end up byte for byte as in the headless run.
# The viewer started again shows the planet in the new owner's colour and
# the typed values in its panel.
set -euo pipefail
quindar="$(realpath "$1")"
tool="$(realpath "$2")"
root="$3"
here="$(cd "$(dirname "$0")" && pwd)"

source "$root/tests/lib/xvfb.sh"
source "$here/window_lib.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
start_xvfb 1024x768x24

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Runs quindar in the window on folder $1, following script $2, with the
# headless render of the same script on folder $3 as the expected shots.
run_in_window() {
    local data="$1" script="$2" headless="$3" name
    name="$(basename "$script" .txt)"
    mkdir -p "$work/$name.expected" "$work/$name.shots"
    (cd "$headless" && "$tool" render "$script" "$work/$name.expected") >"$work/$name.headless" \
        || fail "$name: headless render failed"
    grep -q "exit code 0" "$work/$name.headless" || fail "$name: headless run: $(cat "$work/$name.headless")"
    xdotool mousemove 1000 700
    (cd "$data" && exec "$quindar") >"$work/$name.out" 2>"$work/$name.err" &
    local pid=$!
    on_exit_kill "$pid"
    local wid
    wid="$(wait_for_window Quindar 20)" || fail "$name: no window"
    drive_window "$wid" "$script" "$work/$name.shots" "$work/$name.expected"
    local rc
    rc="$(wait_for_exit "$pid")"
    [ "$rc" -eq 0 ] || fail "$name: exit code $rc: $(cat "$work/$name.err")"
    # The window must be gone before the next run takes screenshots.
    local i
    for i in $(seq 1 100); do
        xdotool search --name '^Quindar$' >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    fail "$name: the window stayed after Quit"
}

mkdir -p "$work/data" "$work/headless"
(cd "$work/data" && "$tool" fixture)
cp "$work/data"/* "$work/headless/"
cp "$work/data/Planets.dat" "$work/Planets.before"

run_in_window "$work/data" "$here/planet_edit_script.txt" "$work/headless"
cmp -s "$work/data/Planets.dat" "$work/headless/Planets.dat" \
    || fail "Planets.dat after the window run differs from the headless run's"
cmp -s "$work/data/Planets.dat" "$work/Planets.before" && fail "Planets.dat unchanged after Save"
# One record appended: 8 records of 105 bytes.
[ "$(stat -c %s "$work/data/Planets.dat")" -eq 840 ] || fail "Planets.dat is not 8 records long"

run_in_window "$work/data" "$here/planet_check_script.txt" "$work/headless"

# The saved planet's mark is light red (empire 1 is an ENEMY), no longer
# the grey of a planet without a record.
colour_pixels() {  # image, geometry, colour
    convert "$1" -crop "$2" +repage -fill black +opaque "$3" -fill white -opaque "$3" \
        -format "%[fx:round(mean*w*h)]" info:
}
map="$work/planet_check_script.shots/map.png"
[ "$(colour_pixels "$map" 13x11+164+333 '#FF5555')" -gt 0 ] || fail "the planet is not light red"
[ "$(colour_pixels "$map" 13x11+164+333 '#AAAAAA')" -eq 0 ] || fail "the planet is still grey"
# Its panel shows the typed name.
[ "$(colour_pixels "$work/planet_check_script.shots/readout.png" 70x10+428+57 '#FFFFFF')" -gt 20 ] \
    || fail "no name in the panel"
echo "PASS"

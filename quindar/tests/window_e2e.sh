#!/usr/bin/env bash
# The real quindar binary in a real window under Xvfb, driven with xdotool
# through window_script.txt on the test database: every screenshot must equal
# the headless render of the same script, every screen opened by a click
# must leave the window as it was once closed, and the program must end with
# exit code 0 and its closing lines.
set -euo pipefail
quindar="$(realpath "$1")"
tool="$(realpath "$2")"
root="$3"
here="$(cd "$(dirname "$0")" && pwd)"
script="$here/window_script.txt"

source "$root/tests/lib/xvfb.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# 1024 x 768 keeps the window at scale 1, so window pixels are screen pixels.
start_xvfb 1024x768x24

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

mkdir -p "$work/data" "$work/headless" "$work/expected" "$work/shots"
(cd "$work/data" && "$tool" fixture)
cp "$work/data"/* "$work/headless/"
(cd "$work/headless" && "$tool" render "$script" "$work/expected") >"$work/headless.out" \
    || fail "headless render failed"
grep -q "exit code 0" "$work/headless.out" || fail "headless run: $(cat "$work/headless.out")"

# Keep the X pointer off the window until the script moves it.
xdotool mousemove 1000 700
(cd "$work/data" && exec "$quindar") >"$work/quindar.out" 2>"$work/quindar.err" &
pid=$!
on_exit_kill "$pid"
wid="$(wait_for_window Quindar 20)" || fail "no window"

# Waits until the window shows the expected image (at most 10 s).
expect_shot() {
    local name="$1" i diff=""
    for i in $(seq 1 100); do
        if import -window "$wid" "png:$work/shots/$name.png" 2>/dev/null; then
            diff="$(compare -metric AE "$work/shots/$name.png" "$work/expected/$name.png" null: 2>&1 || true)"
            [ "$diff" = "0" ] && { echo "ok: $name"; return 0; }
        fi
        sleep 0.1
    done
    fail "screenshot $name differs from the headless render in $diff pixels"
}

while read -r verb a b; do
    case "$verb" in
        ''|'#'*) ;;
        move) xdotool mousemove --window "$wid" "$a" "$b" ;;
        click) xdotool mousemove --window "$wid" "$a" "$b" click 1 ;;
        rclick) xdotool mousemove --window "$wid" "$a" "$b" click 3 ;;
        shot) expect_shot "$a" ;;
        *) fail "bad script line: $verb" ;;
    esac
done <"$script"

# Over the planet the readout boxes and the cell info box changed: the
# planet's summary is in the box, which was empty before.
region_pixels() {  # image, geometry: the number of non-black pixels
    convert "$1" -crop "$2" +repage -fill white +opaque black -format "%[fx:round(mean*w*h)]" info:
}
[ "$(region_pixels "$work/shots/map_off.png" 80x66+1+300)" = "0" ] || fail "info box not empty before"
[ "$(region_pixels "$work/shots/map_planet_info.png" 80x66+1+300)" -gt 100 ] || fail "no planet summary"
convert "$work/shots/map_off.png" -crop 21x31+30+10 +repage "$work/readout_before.png"
convert "$work/shots/map_planet_info.png" -crop 21x31+30+10 +repage "$work/readout_over.png"
[ "$(compare -metric AE "$work/readout_before.png" "$work/readout_over.png" null: 2>&1 || true)" != "0" ] \
    || fail "readout boxes unchanged over the planet"

# Each screen closed again left the window as it was before it opened.
for screen in status stands fleets readout; do
    [ "$(compare -metric AE "$work/shots/${screen}_before.png" "$work/shots/${screen}_closed.png" null: 2>&1 || true)" = "0" ] \
        || fail "$screen: the window after closing differs from before opening"
done
# And each screen showed something: the window differed while it was open.
for pair in status_before:status stands_before:empire_list fleets_before:fleet_panel readout_before:planet_readout; do
    [ "$(compare -metric AE "$work/shots/${pair%%:*}.png" "$work/shots/${pair##*:}.png" null: 2>&1 || true)" != "0" ] \
        || fail "${pair##*:} showed nothing"
done

# Quit was the last click: the program ends on its own.
for i in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "quindar still running after Quit"
rc=0
wait "$pid" || rc=$?
[ "$rc" -eq 0 ] || fail "exit code $rc: $(cat "$work/quindar.err")"
grep -qx "Quindar 1.0" "$work/quindar.out" || fail "no closing line 'Quindar 1.0': $(cat "$work/quindar.out")"
grep -qx "Ended....." "$work/quindar.out" || fail "no closing line 'Ended.....'"
echo "PASS"

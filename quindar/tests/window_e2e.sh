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
source "$here/window_lib.sh"
start_window_test

mkdir -p "$work/data" "$work/headless"
(cd "$work/data" && "$tool" fixture)
cp "$work/data"/* "$work/headless/"
# Quit is the last click: the program ends on its own.
run_in_window "$work/data" "$script" "$work/headless"
shots="$work/window_script.shots"
out="$work/window_script.out"
grep -qx "Quindar 1.0" "$out" || fail "no closing line 'Quindar 1.0': $(cat "$out")"
grep -qx "Ended....." "$out" || fail "no closing line 'Ended.....'"

# Over the planet the readout boxes and the cell info box changed: the
# planet's summary is in the box, which was empty before.
[ "$(region_pixels "$shots/map_off.png" 80x66+1+300)" = "0" ] || fail "info box not empty before"
[ "$(region_pixels "$shots/map_planet_info.png" 80x66+1+300)" -gt 100 ] || fail "no planet summary"
convert "$shots/map_off.png" -crop 21x31+30+10 +repage "$work/readout_before.png"
convert "$shots/map_planet_info.png" -crop 21x31+30+10 +repage "$work/readout_over.png"
[ "$(compare -metric AE "$work/readout_before.png" "$work/readout_over.png" null: 2>&1 || true)" != "0" ] \
    || fail "readout boxes unchanged over the planet"

# Each screen closed again left the window as it was before it opened.
for screen in status stands fleets readout zoom zoom_planet zoom_fleets about; do
    [ "$(compare -metric AE "$shots/${screen}_before.png" "$shots/${screen}_closed.png" null: 2>&1 || true)" = "0" ] \
        || fail "$screen: the window after closing differs from before opening"
done
# And each screen showed something: the window differed while it was open.
for pair in status_before:status stands_before:empire_list fleets_before:fleet_panel \
    readout_before:planet_readout zoom_before:zoom_picking zoom_before:zoom_window \
    zoom_planet_before:zoom_planet zoom_fleets_before:zoom_fleet_panel zoom_window:zoom_fleets_before \
    whois_before:whois_menu whois_before:whois_highlighted about_before:about; do
    [ "$(compare -metric AE "$shots/${pair%%:*}.png" "$shots/${pair##*:}.png" null: 2>&1 || true)" != "0" ] \
        || fail "${pair##*:} showed nothing"
done

# A pan past the edge draws the same window again.
[ "$(compare -metric AE "$shots/zoom_south.png" "$shots/zoom_south_edge.png" null: 2>&1 || true)" = "0" ] \
    || fail "a pan past the edge changed the zoom window"

echo "PASS"

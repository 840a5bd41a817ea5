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
start_window_test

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
map="$work/planet_check_script.shots/map.png"
[ "$(colour_pixels "$map" 13x11+164+333 '#FF5555')" -gt 0 ] || fail "the planet is not light red"
[ "$(colour_pixels "$map" 13x11+164+333 '#AAAAAA')" -eq 0 ] || fail "the planet is still grey"
# Its panel shows the typed name.
[ "$(colour_pixels "$work/planet_check_script.shots/readout.png" 70x10+428+57 '#FFFFFF')" -gt 20 ] \
    || fail "no name in the panel"
echo "PASS"

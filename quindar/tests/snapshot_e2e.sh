#!/usr/bin/env bash
# quindar --snapshot through the real binary, without any display: the PNG
# equals the headless render of the viewer entering View on the same data
# (with ships off, and with the ships switch left on from an earlier visit);
# a data file that cannot be read gives the viewer's own run-time error
# report and exit code and writes no picture; a PNG that cannot be written
# is reported with exit code 1.
set -uo pipefail
source "$(dirname "$0")/../../tests/lib/work_dir.sh"
quindar="$(realpath "$1")"
tool="$(realpath "$2")"

# Runs the snapshot with no display in reach.
snapshot() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$quindar" --snapshot "$@" </dev/null
}

mkdir -p "$work/data" "$work/expected"
(cd "$work/data" && "$tool" fixture) || fail "cannot write the test database"

# name | snapshot arguments | script that shows the same screen in the viewer
cases=(
    "map_off||click 40 165;shot map_off;click 40 115;click 40 365"
    "map_ships|--ships|click 40 165;click 40 165;click 40 115;click 40 165;shot map_ships;click 40 115;click 40 365"
)
for case in "${cases[@]}"; do
    IFS='|' read -r name extra script <<<"$case"
    run="$work/$name"
    cp -r "$work/data" "$run"
    tr ';' '\n' <<<"$script" >"$work/$name.script"
    (cd "$run" && "$tool" render "$work/$name.script" "$work/expected") >"$work/$name.render" \
        || fail "$name: headless render failed"
    grep -q "exit code 0" "$work/$name.render" || fail "$name: render: $(cat "$work/$name.render")"

    # shellcheck disable=SC2086
    (cd "$run" && snapshot "$work/$name.png" $extra) >"$work/$name.out" 2>"$work/$name.err"
    rc=$?
    [ "$rc" -eq 0 ] || fail "$name: exit code $rc: $(cat "$work/$name.out" "$work/$name.err")"
    [ ! -s "$work/$name.out" ] && [ ! -s "$work/$name.err" ] \
        || fail "$name: a snapshot writes nothing on the console: $(cat "$work/$name.out" "$work/$name.err")"
    size="$(identify -format '%wx%h' "$work/$name.png")" || fail "$name: not a picture"
    [ "$size" = "640x480" ] || fail "$name: size $size"
    diff="$(compare -metric AE "$work/$name.png" "$work/expected/$name.png" null: 2>&1)"
    [ "$diff" = "0" ] || fail "$name: differs from the viewer's screen in $diff pixels"
    echo "ok: $name"
done
diff="$(compare -metric AE "$work/map_off.png" "$work/map_ships.png" null: 2>&1)"
[ "$diff" != "0" ] || fail "--ships changed nothing on the picture"

# A grid file shorter than its record: the same report and exit code as the
# viewer, and no picture.
mkdir "$work/broken"
head -c 100 "$work/data/Planets.Pos" >"$work/broken/Planets.Pos"
printf 'shot none\n' >"$work/broken.script"
(cd "$work/broken" && "$tool" render "$work/broken.script" "$work/expected") >"$work/viewer.out" 2>&1
viewer_rc=$?
(cd "$work/broken" && snapshot "$work/broken.png") >"$work/snap.out" 2>&1
snap_rc=$?
grep -q '^Runtime error [0-9]* at ' "$work/viewer.out" || fail "the viewer gave no run-time error report: $(cat "$work/viewer.out")"
[ "$snap_rc" -eq "$viewer_rc" ] || fail "exit code $snap_rc, the viewer's is $viewer_rc"
cmp -s "$work/viewer.out" "$work/snap.out" \
    || fail "report differs: '$(cat "$work/snap.out")', the viewer's: '$(cat "$work/viewer.out")'"
[ ! -e "$work/broken.png" ] || fail "a picture was written for unreadable data"
echo "ok: unreadable data: $(cat "$work/snap.out")"

# A picture that cannot be written.
(cd "$work/data" && snapshot "$work/no/such/folder/map.png") >"$work/nofolder.out" 2>"$work/nofolder.err"
rc=$?
[ "$rc" -eq 1 ] || fail "unwritable picture: exit code $rc"
grep -qx "quindar: cannot create $work/no/such/folder/map.png" "$work/nofolder.err" \
    || fail "unwritable picture: '$(cat "$work/nofolder.err")'"
echo "ok: unwritable picture"

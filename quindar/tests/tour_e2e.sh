#!/usr/bin/env bash
# `quindar --tour FOLDER` without a display on the test database: 22
# pictures, exit code 0; a folder that does not exist or a missing folder
# name end with a message and exit codes 1 and 2.
set -euo pipefail
quindar="$(realpath "$1")"
tool="$(realpath "$2")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
cd "$work"
"$tool" fixture
mkdir tour
env -u DISPLAY -u WAYLAND_DISPLAY "$quindar" --tour tour >out.txt 2>err.txt || fail "exit code $?: $(cat err.txt)"
[ "$(ls tour | wc -l)" -eq 22 ] || fail "pictures: $(ls tour)"
[ -s tour/14-zoom.png ] && [ -s tour/22-who-is-highlighted.png ] || fail "no zoom or who-is picture"
[ "$(identify -format "%m %wx%h" tour/01-start.png)" = "PNG 640x480" ] || fail "not a 640 x 480 PNG"
rc=0
env -u DISPLAY "$quindar" --tour missing 2>err.txt || rc=$?
[ "$rc" -eq 1 ] || fail "missing folder: exit code $rc"
grep -q "cannot create missing/01-start.png" err.txt || fail "missing folder: $(cat err.txt)"
rc=0
"$quindar" --tour 2>err.txt || rc=$?
[ "$rc" -eq 2 ] || fail "no folder: exit code $rc"
grep -qx "quindar: --tour needs the folder to write the pictures into" err.txt || fail "no folder: $(cat err.txt)"
echo PASS

#!/usr/bin/env bash
# The window backend under Xvfb: the probe draws the test card in an SDL
# window at 2x, xdotool clicks and types, and the probe must report logical
# 640 x 480 positions and the right key codes; a screenshot of the window,
# scaled back to 640 x 480, must equal the card drawn headless; SIGTERM ends
# the probe cleanly.
set -euo pipefail
probe="$1"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../../../tests/lib/xvfb.sh"

work="$(mktemp -d)"
cleanup_work() { rm -rf "$work"; }
trap 'cleanup_work' EXIT

start_xvfb 1280x1024x24

"$probe" --png "$work/expected.png"

"$probe" --title "Kit Probe" >"$work/out.txt" 2>"$work/err.txt" &
probe_pid=$!
on_exit_kill "$probe_pid"

for i in $(seq 1 500); do
    grep -q '^ready' "$work/out.txt" 2>/dev/null && break
    kill -0 "$probe_pid" 2>/dev/null || { echo "probe ended early:"; cat "$work/out.txt" "$work/err.txt"; exit 1; }
    sleep 0.01
done
grep -q '^ready scale=2$' "$work/out.txt" || { echo "probe not ready at scale 2:"; cat "$work/out.txt"; exit 1; }
win=$(wait_for_window "Kit Probe")

scale=2
# Clicks at known logical positions, in window pixels; both pixels of a
# logical pixel give the same position.
xdotool mousemove --window "$win" $((10 * scale)) $((20 * scale)) click --delay 0 1
xdotool mousemove --window "$win" $((639 * scale + 1)) $((479 * scale + 1)) click --delay 0 3
xdotool mousemove --window "$win" $((320 * scale)) $((240 * scale + 1)) click --delay 0 1
xdotool key --window "$win" a Return Escape BackSpace Left F1
xdotool type --window "$win" 'Z9'

expected_lines=(
    "down left 10 20"
    "down right 639 479"
    "down left 320 240"
    "key 97 0"
    "key 13 0"
    "key 27 0"
    "key 8 0"
    "key 0 75"
    "key 0 59"
    "key 90 0"
    "key 57 0"
)
for i in $(seq 1 300); do
    [ "$(grep -c -E '^(down|key)' "$work/out.txt")" -ge ${#expected_lines[@]} ] && break
    sleep 0.01
done
actual="$(grep -E '^(down|key)' "$work/out.txt" || true)"
expected="$(printf '%s\n' "${expected_lines[@]}")"
if [ "$actual" != "$expected" ]; then
    echo "reported input differs"
    echo "expected:"; echo "$expected"
    echo "actual:"; echo "$actual"
    exit 1
fi
grep -q '^up left 10 20$' "$work/out.txt" || { echo "no release reported"; cat "$work/out.txt"; exit 1; }

# The window shows exactly the headless frame.
import -window "$win" "$work/shot.png"
size=$(identify -format '%wx%h' "$work/shot.png")
[ "$size" = "1280x960" ] || { echo "window is $size, not 1280x960"; exit 1; }
convert "$work/shot.png" -sample 50% "$work/small.png"
diff_pixels=$(compare -metric AE "$work/small.png" "$work/expected.png" null: 2>&1 || true)
if [ "$diff_pixels" != "0" ]; then
    echo "screenshot differs from the headless frame in $diff_pixels pixels"
    exit 1
fi

# SIGTERM arrives as a quit request: the probe closes and exits 0.
kill -TERM "$probe_pid"
status=0
wait "$probe_pid" || status=$?
[ "$status" -eq 0 ] || { echo "probe exit status $status after SIGTERM"; exit 1; }
tail -n 1 "$work/out.txt" | grep -q '^quit$' || { echo "no quit reported"; cat "$work/out.txt"; exit 1; }
echo "window e2e: ok"

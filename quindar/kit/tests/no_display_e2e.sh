#!/usr/bin/env bash
# Without a display the probe must not run invisibly: InitGraph fails and the
# program writes the graphics error with the reason and ends with exit code 1.
set -euo pipefail
probe="$1"
status=0
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 "$probe" 2>&1) || status=$?
expected="Graphics error: Graphics hardware not detected (no display found: DISPLAY is not set)"
if [ "$status" -ne 1 ] || [ "$out" != "$expected" ]; then
    echo "expected exit 1 and: $expected"
    echo "got exit $status and: $out"
    exit 1
fi
echo "no display e2e: ok"

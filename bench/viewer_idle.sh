#!/usr/bin/env bash
# Benchmark (not a test): starts the real viewer in a window under Xvfb and
# reports
#   - the time from start to the first shown frame (the start screen with its
#     red Quit button), measured by polling the window's pixels, and
#   - the processor time the viewer uses while it sits idle for 10 seconds.
#
#   bench/viewer_idle.sh [BUILD_DIR] [DATA_DIR]
# BUILD_DIR defaults to build; DATA_DIR to the viewer tests' small database.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bin="$(realpath "${1:-$root/build}")/bin"
data="${2:-}"

source "$root/tests/lib/xvfb.sh"
work="$(mktemp -d)"
start_xvfb 1024x768x24
trap '_xvfb_cleanup; rm -rf "$work"' EXIT

if [ -z "$data" ]; then
    data="$work/data"
    mkdir -p "$data"
    (cd "$data" && "$bin/quindar_script_tool" fixture)
fi

now_ms() { date +%s%3N; }
# The colour of one window pixel as rrggbb.
pixel() {
    xwd -silent -id "$1" 2>/dev/null | convert xwd:- -crop "1x1+$2+$3" -depth 8 txt:- 2>/dev/null \
        | sed -n '2s/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p'
}

xdotool mousemove 1000 700
t0=$(now_ms)
(cd "$data" && exec "$bin/quindar") >"$work/quindar.out" 2>&1 &
pid=$!
on_exit_kill "$pid"
wid="$(wait_for_window Quindar 20)"
probe_start=$(now_ms)
pixel "$wid" 12 352 >/dev/null
probe_ms=$(( $(now_ms) - probe_start ))
until [ "$(pixel "$wid" 12 352)" = "AA0000" ]; do
    kill -0 "$pid" || { echo "quindar ended early"; exit 1; }
done
t1=$(now_ms)
echo "start to first shown frame: $((t1 - t0)) ms (one pixel probe takes about ${probe_ms} ms)"

ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
hz=$(getconf CLK_TCK)
c0=$(ticks)
sleep 10
c1=$(ticks)
used_ms=$(( (c1 - c0) * 1000 / hz ))
echo "processor time while idle for 10 s: ${used_ms} ms ($(awk "BEGIN{printf \"%.2f\", $used_ms / 100}")% of one core)"

xdotool mousemove --window "$wid" 40 365 click 1
wait "$pid" || true

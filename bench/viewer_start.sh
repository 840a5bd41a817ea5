#!/usr/bin/env bash
# Benchmark (not a test): the viewer's time from start to its first shown
# frame against a minimal SDL2 program of ours (bench_minimal_window) that
# opens a window of the same size and shows one frame, side by side under
# Xvfb, alternately RUNS times; prints the medians and their ratio.
# The frame counts as shown when the screen pixel under the viewer's red
# Quit button (AA0000) turns red; the baseline fills its window with it.
#
#   bench/viewer_start.sh [BUILD_DIR] [RUNS]
#
# BUILD_DIR defaults to build-rel; RUNS to 10. The viewer reads the data the
# converters make of the sample captures.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bin="$(realpath "${1:-$root/build-rel}")/bin"
runs="${2:-10}"

source "$root/tests/lib/xvfb.sh"
work="$(mktemp -d)"
# A screen on which the viewer opens at scale 2: 1280 x 960, centred.
start_xvfb 1920x1080x24
chain_exit_trap "rm -rf '$work'"

(cd "$work" && "$bin/lattor" "$root/samples/galaxy45.cap" && "$bin/harvex" "$root/samples/session1.cap") >/dev/null
# Logical pixel (12, 352) of the Quit button, at scale 2 in the centred window.
x=$(( (1920 - 1280) / 2 + 12 * 2 ))
y=$(( (1080 - 960) / 2 + 352 * 2 ))

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
base=()
viewer=()
for ((i = 0; i < runs; i++)); do
    base+=("$("$bin/bench_first_frame" "$x" "$y" AA0000 -- "$bin/bench_minimal_window")")
    viewer+=("$(cd "$work" && "$bin/bench_first_frame" "$x" "$y" AA0000 -- "$bin/quindar")")
done
b="$(printf '%s\n' "${base[@]}" | median)"
v="$(printf '%s\n' "${viewer[@]}" | median)"
awk -v b="$b" -v v="$v" -v n="$runs" 'BEGIN {
    printf "Start to first frame, median of %d runs: viewer %.1f ms, minimal SDL2 program %.1f ms, ratio %.2f×\n", n, v, b, v / b }'

#!/usr/bin/env bash
# Benchmark (not a test): the map beside the game. `harvex --follow` reads a
# capture while the viewer shows the map window, both in one folder under
# Xvfb; bench_follow_latency appends APPENDS planet lists to the capture, one
# new planet each, and times each from the end of the append to the frame
# that shows the planet's mark. Prints the median and the 95th percentile,
# and the processor time the viewer and Harvex use while idle for 10 s
# before and after the appends.
#
#   bench/follow_latency.sh [HARVEX] [BUILD_DIR] [APPENDS]
#
# HARVEX: a harvex that has --follow (default BUILD_DIR/bin/harvex);
# BUILD_DIR defaults to build (lattor, quindar and bench_follow_latency are
# taken from it); APPENDS to 50.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bin="$(realpath "${2:-$root/build}")/bin"
harvex="$(realpath "${1:-$bin/harvex}")"
appends="${3:-50}"
if ! "$harvex" --help 2>&1 | grep -q -- --follow; then
    echo "follow_latency.sh: $harvex has no --follow" >&2
    exit 2
fi

source "$root/tests/lib/xvfb.sh"
work="$(mktemp -d)"
# The viewer opens at scale 2, centred: 1280 x 960 on 1920 x 1080.
start_xvfb 1920x1080x24
chain_exit_trap "rm -rf '$work'"
left=$(( (1920 - 1280) / 2 ))
top=$(( (1080 - 960) / 2 ))
cd "$work"

# The galaxy map, and the session so far: the first sample session up to its
# fleet report.
"$bin/lattor" "$root/samples/galaxy45.cap" >/dev/null
tr -d '\r' <"$root/samples/session1.cap" | awk '/General Command \(\?=help\): F/ { exit } { print }' |
    sed 's/$/\r/' >LIVE.CAP

"$harvex" --follow LIVE.CAP >follow.log 2>&1 &
harvex_pid=$!
on_exit_kill "$harvex_pid"
for _ in $(seq 1 500); do
    [ -s Planets.dat ] && break
    sleep 0.01
done
sleep 0.5
"$bin/quindar" >quindar.out 2>&1 &
quindar_pid=$!
on_exit_kill "$quindar_pid"
wid="$(wait_for_window Quindar 20)"
sleep 0.5
xdotool mousemove $((left + 40 * 2)) $((top + 165 * 2)) click 1  # View
sleep 1
xdotool mousemove 5 5  # the pointer off the window
sleep 0.5

hz=$(getconf CLK_TCK)
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# The share of one core each program used while idle for 10 s.
idle_shares() {
    local q0 h0 q1 h1
    q0=$(ticks "$quindar_pid")
    h0=$(ticks "$harvex_pid")
    sleep 10
    q1=$(ticks "$quindar_pid")
    h1=$(ticks "$harvex_pid")
    awk -v q=$((q1 - q0)) -v h=$((h1 - h0)) -v hz="$hz" -v when="$1" 'BEGIN {
        printf "idle 10 s %s: viewer %.2f %% of a core, harvex %.2f %%\n", when, q * 100 / hz / 10, h * 100 / hz / 10 }'
}

idle_shares "before the appends"
"$bin/bench_follow_latency" LIVE.CAP "$appends" "$left" "$top" 2 55FF55 >latency.txt
idle_shares "after the appends"
sort -g -k3 latency.txt | awk '{ v[NR] = $3 } END {
    p95 = int(NR * 0.95); if (p95 < NR * 0.95) p95++
    med = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "append to shown frame over %d appends: median %.1f ms, 95th percentile %.1f ms, max %.1f ms\n", NR, med, v[p95], v[NR] }'
echo "window title: $(xdotool getwindowname "$wid")"

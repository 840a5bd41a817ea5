#!/usr/bin/env bash
# A read of the capture that fails part-way (EIO injected with strace) ends
# the converters with the run-time error report of the read, as any failing
# file operation does: "Runtime error 100 at read CAPTURE." and exit code
# 100. For Harvex both ways of reading are covered: the blocks read in turn
# at the start, and the blocks read ahead on a thread in a large capture.
# Arguments: LATTOR HARVEX SAMPLES_DIR
set -uo pipefail
source "$(dirname "$0")/lib/work_dir.sh"
lattor="$(realpath "$1")"
harvex="$(realpath "$2")"
samples="$(realpath "$3")"

# run_faulty NAME PROGRAM CAPTURE WHEN: runs PROGRAM on CAPTURE in folder
# NAME with the WHEN-th read of the capture (counted per thread) failing.
run_faulty() {
    local name="$1" program="$2" capture="$3" when="$4" rc=0
    mkdir -p "$work/$name"
    cp "$capture" "$work/$name/game.cap"
    (cd "$work/$name" &&
        strace -f -qq -o /dev/null -P game.cap -e trace=read -e inject=read:error=EIO:when="$when" \
            "$program" game.cap </dev/null >out.txt 2>&1) || rc=$?
    [ "$rc" -eq 100 ] || fail "$name: exit code $rc: $(tail -3 "$work/$name/out.txt")"
    [ "$(grep -v '^strace:' "$work/$name/out.txt" | tr -d '\r' | tail -n 1)" = \
        "Runtime error 100 at read game.cap." ] ||
        fail "$name: last line: $(tail -n 1 "$work/$name/out.txt")"
}

# Captures larger than the reader's first two blocks of 64 KiB.
for i in $(seq 1 40); do cat "$samples/session1.cap"; done >"$work/chatter.cap"
cat "$work/chatter.cap" "$samples/galaxy45.cap" >"$work/map.cap"
for i in 1 2 3 4; do cat "$work/chatter.cap"; done >"$work/large.cap"

run_faulty lattor "$lattor" "$work/map.cap" 2
[ ! -e "$work/lattor/Planets.pos" ] || fail "lattor wrote a grid from a capture it could not read"
# The second read is the main thread's second block; in a capture of about
# a megabyte the third is the read-ahead thread's (the main thread makes two).
run_faulty harvex-block "$harvex" "$work/map.cap" 2
run_faulty harvex-read-ahead "$harvex" "$work/large.cap" 3
echo "PASS"

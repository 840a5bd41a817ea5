#!/usr/bin/env bash
# Differential check (not a test) of two builds of the converters: runs the
# harvex and lattor of OLD_BIN and NEW_BIN on the same captures, each in a
# fresh folder prepared the same way, and compares their output lines, exit
# codes and every file they leave, byte for byte. Prints one line per
# difference and a summary; exit code 1 when anything differs.
#
#   bench/compare_converters.sh OLD_BIN NEW_BIN [CAPTURE...]
#
# Without captures it takes samples/*.cap, the fuzz corpora (their first
# byte is the fuzz target's option byte and is dropped) and the benchmark
# inputs in $BENCH_DIR/inputs when they are there. Harvex runs on each
# capture in an empty folder and in a folder left by the sample sessions
# (so the merge and the backups have files to work on). With WINDOWED=1 the
# sample captures are also run on a terminal (under script(1)) and the
# screen output compared.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
old_bin="$(realpath "$1")"
new_bin="$(realpath "$2")"
shift 2
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

captures=("$@")
if [ ${#captures[@]} -eq 0 ]; then
    captures=("$root"/samples/*.cap)
    mkdir -p "$work/corpus"
    for f in "$root"/fuzz/harvex/corpus/* "$root"/fuzz/lattor/corpus/*; do
        out="$work/corpus/$(basename "$(dirname "$(dirname "$f")")")-$(basename "$f").cap"
        tail -c +2 "$f" > "$out"
        captures+=("$out")
    done
    bench="${BENCH_DIR:-/tmp/ec-bench}/inputs"
    for f in sessions.cap planets.cap map.cap merge20k.cap; do
        [ -f "$bench/$f" ] && captures+=("$bench/$f")
    done
fi

# A folder with the data files of the sample sessions, made by OLD_BIN.
seeded="$work/seeded"
mkdir -p "$seeded"
(cd "$seeded" && "$old_bin/lattor" "$root/samples/galaxy45.cap" && "$old_bin/harvex" "$root/samples/session1.cap" &&
    "$old_bin/harvex" "$root/samples/session3_v150.cap") > /dev/null 2>&1

differences=0
runs=0

# compare_sides LABEL: counts a run and compares the output and the folder
# the old build left with those of the new one.
compare_sides() {
    runs=$((runs + 1))
    # A history entry starts with the date and time of its run.
    local f
    for f in "$work"/old/History/*/run.txt "$work"/new/History/*/run.txt; do
        [ -f "$f" ] && sed -i 's/^[0-9-]* [0-9:]* |/DATE TIME |/' "$f"
    done
    if ! cmp -s "$work/old.out" "$work/new.out"; then
        echo "DIFFERENT output: $1"
        differences=$((differences + 1))
    fi
    if ! diff -rq "$work/old" "$work/new" > /dev/null; then
        echo "DIFFERENT files: $1"
        diff -rq "$work/old" "$work/new" | head -5
        differences=$((differences + 1))
    fi
}

# run_pair LABEL START_FOLDER PROGRAM ARGS...: runs both builds and compares.
run_pair() {
    local label="$1" start="$2" program="$3"
    shift 3
    local side
    for side in old new; do
        rm -rf "$work/$side"
        mkdir -p "$work/$side"
        [ -n "$start" ] && cp -p "$start"/* "$work/$side"/ 2>/dev/null
        local bin="$old_bin"
        [ "$side" = new ] && bin="$new_bin"
        (cd "$work/$side" && "$bin/$program" "$@" > "$work/$side.out" 2>&1 < /dev/null
         echo "exit $?" >> "$work/$side.out")
    done
    compare_sides "$label"
}

for cap in "${captures[@]}"; do
    name="$(basename "$cap")"
    run_pair "harvex $name (empty folder)" "" harvex "$cap"
    run_pair "harvex $name (sample files)" "$seeded" harvex "$cap"
    run_pair "lattor $name" "" lattor "$cap"
done

# The terminal (windowed) runs: the whole screen output of each run.
if [ "${WINDOWED:-0}" = 1 ]; then
    for cap in "$root"/samples/*.cap; do
        name="$(basename "$cap")"
        for program in harvex lattor; do
            for side in old new; do
                rm -rf "$work/$side"
                mkdir -p "$work/$side"
                cp -p "$seeded"/* "$work/$side"/
                bin="$old_bin"
                [ "$side" = new ] && bin="$new_bin"
                # Keys arrive every 0.2 s from the second second on: the
                # terminal set-up discards any typed before it, and a key
                # typed before echo is off would show in the output.
                (cd "$work/$side" && (sleep 1; for _ in $(seq 100); do printf ' '; sleep 0.2; done) 2>/dev/null |
                    TERM=xterm timeout 30 script -qec "stty cols 80 rows 25 -echo; $bin/$program $cap" /dev/null \
                    > "$work/$side.out" 2>&1)
            done
            compare_sides "$program $name (terminal)"
        done
    done
fi

echo "$runs runs compared, $differences differences"
[ "$differences" -eq 0 ]

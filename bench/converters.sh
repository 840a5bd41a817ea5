#!/usr/bin/env bash
# Benchmark (not a test) of the converters on large captures. It makes its
# inputs with bench_make_inputs (seeded, the same bytes on every machine),
# then runs each program and its baseline on the same files, alternately,
# RUNS times with a warm cache and the output to /dev/null, and prints a
# Markdown table: the median times, their ratio and the program's peak
# memory (largest of the runs).
#
#   bench/converters.sh [BUILD_DIR] [RUNS]
#
# BUILD_DIR defaults to build-rel (configure it with
# -DCMAKE_BUILD_TYPE=Release); RUNS to 5. The inputs (about 420 MB) are kept
# in $BENCH_DIR (default /tmp/ec-bench) for the next run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bin="$(realpath "${1:-$root/build-rel}")/bin"
runs="${2:-5}"
work="${BENCH_DIR:-/tmp/ec-bench}"
inputs="$work/inputs"
mkdir -p "$inputs"

for tool in harvex lattor bench_make_inputs bench_measure; do
    [ -x "$bin/$tool" ] || { echo "missing $bin/$tool (build it first)" >&2; exit 1; }
done

make_input() {  # kind file size seed
    [ -s "$inputs/$2" ] || "$bin/bench_make_inputs" "$1" "$inputs/$2" "$3" "$4"
}
make_input sessions sessions.cap 100000000 1
make_input planets planets.cap 100000000 2
make_input map map.cap 100000000 3
make_input planet-count merge20k.cap 20000 4
make_input database merge100k.dat 100000 5
make_input planet-count merge40k.cap 40000 6
make_input database merge200k.dat 200000 7

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# A fresh folder for one program run; $1 is a database to start from.
fresh_dir() {
    rm -rf "$work/run"
    mkdir -p "$work/run"
    if [ -n "${1:-}" ]; then cp "$1" "$work/run/Planets.dat"; fi
}

# run_case NAME DATABASE BASELINE... -- PROGRAM...
# Prints one table row and leaves the median program time in $last_time.
run_case() {
    local name="$1" database="$2"
    shift 2
    local baseline=()
    while [ "$1" != "--" ]; do baseline+=("$1"); shift; done
    shift
    local program=("$@") base_times=() prog_times=() peak=0 i out
    for f in "${baseline[@]:1}"; do [ -f "$f" ] && cat "$f" >/dev/null; done
    for ((i = 0; i < runs; i++)); do
        out="$("$bin/bench_measure" -- "${baseline[@]}")"
        base_times+=("${out% *}")
        fresh_dir "$database"
        out="$("$bin/bench_measure" -C "$work/run" -- "${program[@]}")" || {
            echo "$name: ${program[*]} failed" >&2
            exit 1
        }
        prog_times+=("${out% *}")
        [ "${out#* }" -gt "$peak" ] && peak="${out#* }"
    done
    local base prog
    base="$(printf '%s\n' "${base_times[@]}" | median)"
    prog="$(printf '%s\n' "${prog_times[@]}" | median)"
    last_time="$prog"
    awk -v n="$name" -v b="$base" -v p="$prog" -v k="$peak" -v w="${baseline[0]}" \
        'BEGIN { printf "| %s | %.3f s | %s %.3f s | %.2f× | %.1f MB |\n", n, p, w, b, p / b, k / 1024 }'
}

echo "Converters, median of $runs runs on $(nproc) cores ($(date -u +%Y-%m-%d))"
echo
echo "| Run | Program | Baseline | Ratio | Peak memory |"
echo "|---|---|---|---|---|"
run_case "harvex, sessions appended ($(grep -c '(detailed)' "$inputs/sessions.cap") fleet lists)" "" \
    wc -l "$inputs/sessions.cap" -- "$bin/harvex" "$inputs/sessions.cap"
run_case "harvex, planet reports only ($(grep -c 'Planet Name   ' "$inputs/planets.cap") reports)" "" \
    wc -l "$inputs/planets.cap" -- "$bin/harvex" "$inputs/planets.cap"
run_case "lattor, map at the end" "" \
    wc -l "$inputs/map.cap" -- "$bin/lattor" "$inputs/map.cap"
run_case "harvex, merge of 20,000 planets into 100,000" "$inputs/merge100k.dat" \
    cat "$inputs/merge20k.cap" "$inputs/merge100k.dat" -- "$bin/harvex" "$inputs/merge20k.cap"
single="$last_time"
run_case "harvex, merge of 40,000 planets into 200,000" "$inputs/merge200k.dat" \
    cat "$inputs/merge40k.cap" "$inputs/merge200k.dat" -- "$bin/harvex" "$inputs/merge40k.cap"
awk -v a="$single" -v b="$last_time" \
    'BEGIN { printf "\nMerge with both sizes doubled: %.2f× the time\n", b / a }'
rm -rf "$work/run"

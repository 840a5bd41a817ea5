#!/usr/bin/env bash
# The quiet steps of scripts/setup, scripts/demo and scripts/package: one
# line per step on the terminal, everything the steps print in the log, and
# a failing step's output shown (and the script ended with its exit code)
# only when it fails. A step that reads standard input gets none.
# Arguments: SOURCE_DIR
set -uo pipefail
source "$(dirname "$0")/lib/work_dir.sh"
source_dir="$(realpath "$1")"

cat >"$work/script.sh" <<SCRIPT
set -euo pipefail
source "$source_dir/scripts/lib/steps.sh"
STEPS_LOG="$work/steps.log"
noisy() { for i in \$(seq 1 500); do echo "progress line \$i"; done; }
breaks() { echo "compiling part one"; echo "error: part two is broken" >&2; return 3; }
step "Quiet step" noisy
step "Reading step" cat
step "Failing step" breaks
step "Never run" touch "$work/ran"
SCRIPT
timeout 20 bash "$work/script.sh" >"$work/out" 2>"$work/err"
rc=$?
[ "$rc" -eq 3 ] || fail "exit code $rc, expected the failing step's 3"
[ ! -e "$work/ran" ] || fail "a step after the failure ran"

expected=(
    "Quiet step ... ok \([0-9]+ s\)"
    "Reading step ... ok \([0-9]+ s\)"
    "Failing step ... FAILED \(exit code 3\)"
)
[ "$(wc -l <"$work/out")" -eq ${#expected[@]} ] || fail "not one line per step: $(cat "$work/out")"
for i in "${!expected[@]}"; do
    line="$(sed -n "$((i + 1))p" "$work/out")"
    [[ "$line" =~ ^${expected[$i]}$ ]] || fail "line $((i + 1)): '$line'"
done
grep -q "error: part two is broken" "$work/err" && grep -q "compiling part one" "$work/err" \
    || fail "the failing step's output was not shown: $(cat "$work/err")"
grep -q "progress line" "$work/err" && fail "a step that went well was shown"
grep -q "progress line 500" "$work/steps.log" && grep -q "error: part two" "$work/steps.log" \
    || fail "the log does not hold every step's output"
grep -qF "$work/steps.log" "$work/err" || fail "the failure does not name the log"
echo "ok: one line per step, the log shown on failure only"

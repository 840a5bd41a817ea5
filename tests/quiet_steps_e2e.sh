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

# A build step shows the build tool's progress: a plain line for each tenth
# reached when the output is a log or a pipe, the step's one line updated in
# place on a terminal; the build's own lines go to the log only.
cat >"$work/build.sh" <<SCRIPT
set -euo pipefail
source "$source_dir/scripts/lib/steps.sh"
STEPS_LOG="$work/build.log"
make_like() {
    echo "-- Configuring done"
    for p in 3 9 10 35 36 71 100; do printf '[%3d%%] Building CXX object part%d.o\n' \$p \$p; echo "noise \$p"; done
}
ninja_like() { for i in 1 2 3 4; do echo "[\$i/4] Building CXX object step\$i.o"; done; }
breaks() { echo "[ 50%] Building CXX object broken.o"; echo "error: broken.cpp" >&2; return 4; }
progress_step "Make build (a note)" make_like
progress_step "Ninja build" ninja_like
[ -z "\${WITH_FAILURE:-}" ] || progress_step "Broken build" breaks
SCRIPT
WITH_FAILURE=1 timeout 20 bash "$work/build.sh" >"$work/build_out" 2>"$work/build_err"
rc=$?
[ "$rc" -eq 4 ] || fail "build steps: exit code $rc, expected the failing build's 4"
expected=(
    "Make build \(a note\) ..."
    "Make build: 10%"
    "Make build: 35%"
    "Make build: 71%"
    "Make build: 100%"
    "Make build \(a note\) ... ok \([0-9]+ s\)"
    "Ninja build ..."
    "Ninja build: 1/4 steps"
    "Ninja build: 2/4 steps"
    "Ninja build: 3/4 steps"
    "Ninja build: 4/4 steps"
    "Ninja build ... ok \([0-9]+ s\)"
    "Broken build ..."
    "Broken build: 50%"
    "Broken build ... FAILED \(exit code 4\)"
)
[ "$(wc -l <"$work/build_out")" -eq ${#expected[@]} ] ||
    fail "build progress in a log: $(cat "$work/build_out")"
for i in "${!expected[@]}"; do
    line="$(sed -n "$((i + 1))p" "$work/build_out")"
    [[ "$line" =~ ^${expected[$i]}$ ]] || fail "build progress, line $((i + 1)): '$line'"
done
grep -q "error: broken.cpp" "$work/build_err" || fail "the failed build's output was not shown"
grep -q "noise" "$work/build_err" && fail "the good builds' output was shown"
grep -q "noise 100" "$work/build.log" && grep -q "Building CXX object step4.o" "$work/build.log" ||
    fail "the log does not hold the builds' output"
echo "ok: build progress as plain lines in a log"

# On a terminal (script gives the steps one): the line is rewritten in place.
timeout 20 script -qec "bash '$work/build.sh'" /dev/null >"$work/build_tty" 2>&1 ||
    fail "build steps on a terminal failed: $(cat -v "$work/build_tty")"
tty_out="$(tr -d '\n' <"$work/build_tty")"
for shown in "Make build (a note) ... 35%" "Make build (a note) ... 100%" "Make build (a note) ... ok" \
    "Ninja build ... 2/4 steps" "Ninja build ... ok"; do
    [[ "$tty_out" == *$'\r\e[K'"$shown"* ]] || fail "not updated in place: '$shown' in $(cat -v "$work/build_tty")"
done
grep -q "Make build: " "$work/build_tty" && fail "plain progress lines on a terminal"
[ "$(grep -c $'\n' "$work/build_tty")" -eq 2 ] || fail "not one line per build: $(cat -v "$work/build_tty")"
echo "ok: build progress updated in place on a terminal"

#!/usr/bin/env bash
# The real binary on a full disk, over a read-only grid file and on a
# capture it may not read: a full disk stops with the run-time error report,
# keeps the previous grid and leaves no temporary file; a read-only
# Planets.pos is replaced with its permission bits kept; an unreadable
# capture is the run-time error report of its opening (code 5).
#   file_faults_e2e.sh LATTOR SAMPLES_DIR
set -euo pipefail
lattor="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
samples="$(cd "$2" && pwd)"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../../tests/lib/full_disk.sh"
work="$(mktemp -d)"
chain_exit_trap "rm -rf '$work'"
failures=0
fail() { echo "FAIL [$case]: $*"; failures=$((failures + 1)); }

case="full disk"
make_small_disk "$work/disk"
cd "$work/disk"
head -c 2025 /dev/zero >Planets.pos  # a grid without planets: any map may replace it
cp Planets.pos "$work/previous"
fill_disk "$work/disk"
rc=0; on_full_disk "$lattor" "$samples/galaxy45.cap" </dev/null >"$work/out" 2>&1 || rc=$?
[ "$rc" -eq 101 ] || fail "exit code $rc"
[ "$(tr -d '\r' <"$work/out" | tail -n 1)" = "Runtime error 101 at write Planets.pos." ] ||
    fail "last line: $(tail -n 1 "$work/out")"
cmp -s Planets.pos "$work/previous" || fail "the previous grid changed"
[ "$(ls -A | grep -v -x -e .filler -e Planets.pos)" = "" ] || fail "left behind: $(ls -A)"
free_disk "$work/disk"
echo "full disk by: $FULL_DISK_KIND"

case="read-only grid file"
mkdir "$work/ro" && cd "$work/ro"
head -c 2025 /dev/zero >Planets.pos
chmod 444 Planets.pos
rc=0; "$lattor" "$samples/galaxy45.cap" </dev/null >"$work/out" 2>&1 || rc=$?
[ "$rc" -eq 0 ] || fail "exit code $rc"
[ "$(stat -c %a Planets.pos)" = 444 ] || fail "mode $(stat -c %a Planets.pos)"
[ -n "$(tr -d '\0' <Planets.pos)" ] || fail "grid not written"

case="capture without read permission"
mkdir "$work/perm" && cd "$work/perm"
chmod 777 .
cp "$samples/galaxy45.cap" map.cap
chmod 000 map.cap
# As root every file can be read: the run is made as another user then.
as_user=()
[ "$(id -u)" -ne 0 ] || as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
rc=0; "${as_user[@]}" "$lattor" map.cap </dev/null >"$work/out" 2>&1 || rc=$?
[ "$rc" -eq 5 ] || fail "exit code $rc"
[ "$(tr -d '\r' <"$work/out" | tail -n 1)" = "Runtime error 5 at open map.cap." ] ||
    fail "last line: $(tail -n 1 "$work/out")"
[ "$(ls -A)" = "map.cap" ] || fail "files written: $(ls -A)"

[ "$failures" -eq 0 ] || exit 1
echo "ok"

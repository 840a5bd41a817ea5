#!/usr/bin/env bash
# No planet record is lost when a run stops part-way: after a capture error
# (which changes nothing), after a run of an earlier version killed between
# the renaming of the database to Planets.tmp and the end of its merge, and
# after a write failure at any write of a run (injected with strace), a
# following normal run ends with every planet known before and every planet
# of its capture.
source "$(dirname "$0")/e2e_lib.sh"

RULE="$(printf '%060d' 0 | tr 0 -)"

# The database before: two planets of the player, one enemy planet.
make_database() {
    planet_record 10 10 1 0 "Home" "Prod" 50 60
    planet_record 11 12 1 0 "Colony" "Prod" 20 30
    planet_record 30 30 0 4 "Enemy world" "seen" 0 0
}
BEFORE="10,10 11,12 30,30"

# Empire list, profile and planet reports; $1 extra lines after the planets.
session_lines() {
    printf '%s\n' "Empire Name              ID     Planets     Production     Status" "$RULE" \
        "$(pad "Zed League" 24)ZL" "$RULE" "      Empire Name: Zed League" "" "$RULE" \
        "Listing planets by current production:"
    planet_report_lines "Home" 10 10 55 60
    planet_report_lines "New World" 40 41 5 9
    planet_report_lines "Far Rock" 2 44 1 2
}
CAPTURED="10,10 40,41 2,44"

write_capture() {  # file, then extra lines
    local file="$1"
    shift
    mapfile -t lines < <(session_lines; printf '%s\n' "$@")
    capture "$file" "${lines[@]}"
}

# Every coordinate pair given is in Planets.dat.
expect_planets() {
    local coords
    coords="$(planet_coords Planets.dat)"
    local c
    for c in "$@"; do
        grep -qxF "$c" <<<"$coords" || fail "planet $c missing (have: $(echo $coords))"
    done
}

expect_no_leftovers() {
    local f
    for f in Planets.tmp Planets.Tmp Planets.Dat *.new; do
        [ ! -e "$f" ] || fail "$f left behind"
    done
}

# --- a capture error after some planets were captured ---
new_case "capture error in the planet list"
make_database >Planets.dat
cp Planets.dat before.dat
write_capture bad.cap "Planet Name       : Broken$(pad "" 37)  1" "Location          : (xx"
rc=0; "$HARVEX" bad.cap </dev/null >out 2>&1 || rc=$?
[ "$rc" -eq 1 ] || fail "exit code $rc"
[ ! -e Planets.bak ] || fail "a backup made by a run that changed nothing"
[ "$(out_lines out | tail -n 1)" = "Error encountered in capture file." ] || fail "last line: $(out_lines out | tail -n 1)"
same_bytes Planets.dat before.dat
expect_no_leftovers
write_capture good.cap
rc=0; "$HARVEX" good.cap </dev/null >out 2>&1 || rc=$?
[ "$rc" -eq 0 ] || fail "second run exit code $rc"
same_bytes Planets.bak before.dat
expect_planets $BEFORE $CAPTURED
expect_no_leftovers

# --- runs killed part-way, as they leave the files ---
new_case "killed between the rename and the merge"
make_database >Planets.Tmp
planet_record 10 10 1 0 "Home" "Partial" >Planets.Dat
cp Planets.Tmp before.dat
write_capture good.cap
rc=0; "$HARVEX" good.cap </dev/null >out 2>&1 || rc=$?
[ "$rc" -eq 0 ] || fail "exit code $rc"
[ "$(out_lines out | sed -n 4p)" = "Restoring Planets.dat from Planets.tmp" ] ||
    fail "no restore line before the scan: $(out_lines out | sed -n 4p)"
out_lines out | grep -qxF "Backing up Planets.dat" || fail "no backup of the restored database"
same_bytes Planets.bak before.dat
expect_planets $BEFORE $CAPTURED
expect_no_leftovers

new_case "killed while writing the merged database"
make_database >Planets.Tmp
planet_record 40 41 1 0 "New World" "Partial" >Planets.Dat
head -c 50 Planets.Tmp >Planets.Tmp.new
write_capture good.cap
rc=0; "$HARVEX" good.cap </dev/null >out 2>&1 || rc=$?
[ "$rc" -eq 0 ] || fail "exit code $rc"
expect_planets $BEFORE $CAPTURED
expect_no_leftovers

new_case "killed after the merged database took the place of Planets.tmp"
{ make_database; planet_record 40 41 1 0 "New World" "Prod"; } >Planets.Tmp
printf '' >Planets.Dat
write_capture good.cap
rc=0; "$HARVEX" good.cap </dev/null >out 2>&1 || rc=$?
[ "$rc" -eq 0 ] || fail "exit code $rc"
expect_planets $BEFORE $CAPTURED
expect_no_leftovers

# --- a write failure at each write in turn ---
new_case "write failures"
make_database >Planets.dat
printf 'fleets' >Navi.Dat
write_capture good.cap
mkdir ../fault_template
cp -a . ../fault_template/
# Count the writes of an undisturbed run.
strace -f -qq -o ../writes.log -e trace=write "$HARVEX" good.cap </dev/null >/dev/null 2>&1 || fail "plain run failed"
total="$(grep -c 'write(' ../writes.log || true)"
[ "$total" -gt 5 ] || fail "only $total writes seen"
for n in $(seq 1 "$total"); do
    CASE="write failure at write $n of $total"
    rm -rf ./* && cp -a ../fault_template/. .
    fault_rc=0
    strace -f -qq -o /dev/null -e trace=write -e inject=write:error=ENOSPC:when="$n" \
        "$HARVEX" good.cap </dev/null >out.fault 2>&1 || fault_rc=$?
    # A run stopped by the failure changed nothing: no file, no backup, no
    # history entry.
    if [ "$fault_rc" -ne 0 ]; then
        for f in Planets.dat Navi.Dat good.cap; do
            cmp -s "$f" "../fault_template/$f" || fail "$f changed by the failed run"
        done
        for f in Imperi.Dat Profilo.Dat Planets.bak Navi.Bak History/0001; do
            [ ! -e "$f" ] || fail "$f made by the failed run"
        done
    fi
    rc=0; "$HARVEX" good.cap </dev/null >out 2>&1 || rc=$?
    [ "$rc" -eq 0 ] || fail "following run exit code $rc"
    expect_planets $BEFORE $CAPTURED
    expect_no_leftovers
done
rm -rf ../fault_template ../writes.log

finish

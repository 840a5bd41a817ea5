#!/usr/bin/env bash
# The main paths of a Harvex run, with the real binary in a temporary
# directory: usage, missing capture, first run, empire list and profile,
# backups, a capture error and a capture with nothing of the game (both
# refused with exit status 1, every file as it was).
source "$(dirname "$0")/e2e_lib.sh"

MAKER="Harvex v.1.00 - the Esterian Conquest companion"
PROGRAM="Capure File converter for EC(tm)."
RULE="$(printf '%060d' 0 | tr 0 -)"

empire_line() {  # name id planets production status
    printf '%s' "$(pad "$1" 24)$2$(pad "" 10)$3$(pad "" 14)$4$(pad "" 13)$5"
}

# --- usage ---
new_case "usage after an empty prompt answer"
rc=0; printf '\n' | "$HARVEX" >out 2>&1 || rc=$?
[ "$rc" -eq 0 ] || fail "exit code $rc"
out_lines out | grep -qF "Edit capture file name : " || fail "no prompt"
out_lines out | grep -qxF "$MAKER" || out_lines out | grep -qF "$MAKER" || fail "no maker line"
[ "$(out_lines out | tail -n 2)" = "$PROGRAM
usage: Harvex [capture_file]{.CAP}" ] || fail "banner and usage lines: $(out_lines out)"
[ "$(ls -A | grep -v '^out$' || true)" = "" ] || fail "files touched"

new_case "usage with an empty argument"
rc=0; "$HARVEX" "" </dev/null >out 2>&1 || rc=$?
[ "$rc" -eq 0 ] || fail "exit code $rc"
expect_output out "$MAKER" "$PROGRAM" "usage: Harvex [capture_file]{.CAP}"

# --- missing capture ---
new_case "missing capture"
printf 'keep' >Planets.dat
rc=0; "$HARVEX" GAME1 </dev/null >out 2>&1 || rc=$?
[ "$rc" -eq 1 ] || fail "exit code $rc"
expect_output out "Searching GAME1.CAP" "$MAKER" "$PROGRAM" "File not found: GAME1.CAP"
[ "$(ls -A | sort | tr '\n' ' ')" = "Planets.dat out " ] || fail "files touched: $(ls -A)"

new_case "a name typed at the prompt gets the default extension"
rc=0; printf 'GAME1\n' | "$HARVEX" >out 2>&1 || rc=$?
[ "$rc" -eq 1 ] || fail "exit code $rc"
out_lines out | grep -qF "Searching GAME1.CAP" || fail "no search line: $(out_lines out)"
[ "$(out_lines out | tail -n 1)" = "File not found: GAME1.CAP" ] ||
    fail "last line: $(out_lines out | tail -n 1)"

new_case "a name with a dot is used unchanged"
rc=0; "$HARVEX" game1.txt </dev/null >out 2>&1 || rc=$?
[ "$rc" -eq 1 ] || fail "exit code $rc"
out_lines out | head -n 1 | grep -qxF "Searching game1.txt" || fail "name changed"

# --- first run in an empty directory, capture with no sections ---
new_case "first run, capture without sections"
capture GAME1.CAP "Welcome to the game" "nothing to see here"
rc=0; "$HARVEX" GAME1 </dev/null >out 2>&1 || rc=$?
[ "$rc" -eq 1 ] || fail "exit code $rc"
expect_output out "Searching GAME1.CAP" "$MAKER" "$PROGRAM" \
    "Searching enemy Empires data ....." \
    "Nothing to read in GAME1.CAP: no report of the game was found."
[ "$(ls -A | sort | tr '\n' ' ')" = "GAME1.CAP out " ] || fail "files: $(ls -A)"

new_case "capture without the planet listing keeps every planet as it was"
capture none.cap "      Empire Name: Zed League" "" "$RULE"
{ planet_record 3 4 1 0 "Home" "Prod"; planet_record 9 9 0 5 "Enemy" "seen"; } >Planets.dat
cp Planets.dat expected.dat
printf 'old fleets' >Navi.Dat
rc=0; "$HARVEX" none.cap </dev/null >out 2>&1 || rc=$?
[ "$rc" -eq 0 ] || fail "exit code $rc"
expect_output out "Searching none.cap" "$MAKER" "$PROGRAM" \
    "Searching enemy Empires data ....." "Searching planets data ....." "Updating file........" \
    "Serching Captured Planets..." "Backing up Planets.dat" "Backing up Navi.Dat" \
    "Harvex. Complete." "Warning : Possible error on file Navi.Dat" "End. (no errors detected)" ""
same_bytes Planets.dat expected.dat
[ "$(cat Navi.Dat)" = "old fleets" ] || fail "Navi.Dat changed"
[ ! -e Planets.tmp ] && [ ! -e Planets.Tmp ] || fail "Planets.tmp left"

# --- empire list and profile, backups ---
new_case "empire list and profile"
capture GAME2.CAP "Some chatter" \
    "Empire Name              ID     Planets     Production     Status" \
    "$RULE" \
    "$(empire_line "Zed League" "ZL" " 12" "  1500" "  *")" \
    "$(empire_line "The Old Guard" "OG" "  7" "   900" "ENEMY")" \
    "<-More?->" \
    "" \
    "$(empire_line "Neutrals Inc" "NI" "  2" "    40" "Neutral")" \
    "$RULE" \
    "" \
    "      Empire Name: Zed League" \
    "" \
    "$(pad "Number of Planets" 25) 12$(pad "" 42) 3" \
    "$(pad "Destroyers" 19)    10$(pad "" 34)     1" \
    "$(pad "StarBases" 19)    12$(pad "" 34)     2" \
    "                              Autopilot is OFF" \
    "$RULE" \
    "after the profile"
{
    pstr 24 "$(pad "Zed League" 24)"; pstr 2 "ZL"; pstr 3 " 12"; pstr 6 "  1500"; pstr 7 "  *"
    pstr 24 "$(pad "The Old Guard" 24)"; pstr 2 "OG"; pstr 3 "  7"; pstr 6 "   900"; pstr 7 "ENEMY"
    pstr 24 ""; pstr 2 ""; pstr 3 ""; pstr 6 ""; pstr 7 ""
    pstr 24 "$(pad "Neutrals Inc" 24)"; pstr 2 "NI"; pstr 3 "  2"; pstr 6 "    40"; pstr 7 "Neutral"
} >imperi.expected
{
    pstr 20 "Zed League"; pstr 3 " 12"; pstr 2 " 3"
    pstr 6 ""; pstr 2 ""; pstr 6 ""; pstr 3 ""; pstr 6 ""; pstr 6 ""; pstr 6 ""; pstr 6 ""
    pstr 6 "    10"; pstr 6 "     1"
    for i in 1 2 3 4 5 6 7 8 9 10; do pstr 6 ""; done
    pstr 3 "   "; pstr 3 "   "
    pstr 6 ""; pstr 6 ""; pstr 3 "OFF"
} >profilo.expected
# Every data file exists before the run; the backups must be exact copies.
for f in Planets.dat Navi.Dat Imperi.Dat Profilo.Dat StarBase.Dat; do
    head -c $((RANDOM % 5000 + 1)) /dev/urandom >"$f"
    cp "$f" "before.$f"
done
# The profile of the same empire: a capture of another one is refused.
{ pstr 20 "Zed League"; head -c $((RANDOM % 500 + 170)) /dev/urandom; } >Profilo.Dat
cp Profilo.Dat before.Profilo.Dat
# A planet database whose planets are not the player's (nothing is lost).
for i in $(seq 1 45); do planet_record "$i" 7 0 100 "Planet $i" "seen"; done >Planets.dat
cp Planets.dat before.Planets.dat
head -c 4200 /dev/urandom >Navi.Dat  # more than two copy blocks
cp Navi.Dat before.Navi.Dat
printf 'stale' >Planets.bak
rc=0; "$HARVEX" GAME2.CAP </dev/null >out 2>&1 || rc=$?
[ "$rc" -eq 0 ] || fail "exit code $rc"
expect_output out "Searching GAME2.CAP" "$MAKER" "$PROGRAM" \
    "Searching enemy Empires data ....." "Searching profile data ....." \
    "Searching planets data ....." "Updating file........" "Serching Captured Planets..." \
    "Backing up Planets.dat" "Backing up Navi.Dat" "Backing up Imperi.Dat" \
    "Backing up Profilo.Dat" "Backing up StarBase.Dat" "Harvex. Complete." \
    "Warning : Possible error on file Navi.Dat" "End. (no errors detected)" ""
same_bytes Imperi.Dat imperi.expected
same_bytes Profilo.Dat profilo.expected
same_bytes Planets.bak before.Planets.dat
same_bytes Navi.Bak before.Navi.Dat
same_bytes Imperi.Bak before.Imperi.Dat
same_bytes Profilo.Bak before.Profilo.Dat
same_bytes StarBase.Bak before.StarBase.Dat
same_bytes Navi.Dat before.Navi.Dat
same_bytes StarBase.Dat before.StarBase.Dat

# --- the profile without the empire list before it is read ---
new_case "profile without the empire list"
capture short.cap "      Empire Name: Zed League" "" "$(pad "Number of Planets" 25) 12" "$RULE"
planet_record 1 2 1 0 "Home" "Prod" >Planets.dat
cp Planets.dat before.dat
rc=0; "$HARVEX" short.cap </dev/null >out 2>&1 || rc=$?
[ "$rc" -eq 0 ] || fail "exit code $rc"
expect_output out "Searching short.cap" "$MAKER" "$PROGRAM" \
    "Searching enemy Empires data ....." "Searching planets data ....." "Updating file........" \
    "Serching Captured Planets..." "Backing up Planets.dat" "Harvex. Complete." \
    "Warning : Possible error on file Navi.Dat" "End. (no errors detected)" ""
same_bytes Planets.dat before.dat
[ "$(head -c 11 Profilo.Dat | tail -c 10)" = "Zed League" ] || fail "profile name"
[ "$(head -c 25 Profilo.Dat | tail -c 3)" = " 12" ] || fail "planet count"
[ ! -e Imperi.Dat ] || fail "Imperi.Dat written"

# --- an empire list header without its rule line: capture error ---
new_case "empire list header without its rule line"
capture bad.cap "Empire Name              ID     Planets" "no rule here" "$RULE"
planet_record 1 2 1 0 "Home" "Prod" >Planets.dat
cp Planets.dat before.dat
rc=0; "$HARVEX" bad.cap </dev/null >out 2>&1 || rc=$?
[ "$rc" -eq 1 ] || fail "exit code $rc"
expect_output out "Searching bad.cap" "$MAKER" "$PROGRAM" \
    "Searching enemy Empires data ....." "Error encountered in capture file."
same_bytes Planets.dat before.dat
[ ! -e Imperi.Dat ] || fail "Imperi.Dat written"
[ "$(ls -A | sort | tr '\n' ' ')" = "Planets.dat bad.cap before.dat out " ] || fail "files: $(ls -A)"

# --- empty capture, truncated data files ---
new_case "empty capture and truncated data files"
: >empty.cap
{ planet_record 3 4 0 100 "Seen" "x"; head -c 40 /dev/urandom; } >Planets.dat
cp Planets.dat before.dat
head -c 30 /dev/urandom >Navi.Dat
head -c 10 /dev/urandom >Imperi.Dat
cp Navi.Dat before.navi
cp Imperi.Dat before.imperi
rc=0; "$HARVEX" empty.cap </dev/null >out 2>&1 || rc=$?
[ "$rc" -eq 1 ] || fail "exit code $rc"
[ "$(out_lines out | tail -n 1)" = "Nothing to read in empty.cap: no report of the game was found." ] ||
    fail "last line: $(out_lines out | tail -n 1)"
same_bytes Planets.dat before.dat
same_bytes Navi.Dat before.navi
same_bytes Imperi.Dat before.imperi
[ ! -e Planets.bak ] && [ ! -e History ] || fail "a backup or history of a run that read nothing"

finish

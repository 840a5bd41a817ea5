#!/usr/bin/env bash
# The history of the runs and the safeguards around it, with the real
# binary: an entry per run that changes something (none for one that
# changes nothing), the last 20 kept, --history newest first, --undo twice
# in a row and with nothing left; another empire's capture refused and
# taken with --new-game; the data folder given with -C; and the exit status
# of every failure.
source "$(dirname "$0")/e2e_lib.sh"

RULE="$(printf '%060d' 0 | tr 0 -)"

# A session of empire $2 in file $1 whose profile counts $3 planets.
session() {
    capture "$1" "      Empire Name: $2" "" "$(pad "Number of Planets" 25)$(printf '%3d' "$3")" "$RULE"
}
entries() { ls History 2>/dev/null | grep -c '^[0-9]*$' || true; }

new_case "an entry per run that changes something, the last 20 kept"
for n in $(seq 1 22); do
    session "s$n.cap" "Zed League" "$n"
    rc=0; "$HARVEX" "s$n.cap" </dev/null >out 2>&1 || rc=$?
    [ "$rc" -eq 0 ] || fail "run $n: exit code $rc"
    cp Profilo.Dat "profile.after.$n"
done
[ "$(entries)" -eq 20 ] || fail "$(entries) entries kept"
[ -d History/0022 ] && [ -d History/0003 ] && [ ! -e History/0002 ] || fail "entries $(ls History | tr '\n' ' ')"
same_bytes History/0022/Profilo.Dat profile.after.21
grep -q ' | harvex | s22.cap, [0-9]* bytes | changed: Profilo.Dat$' History/0022/run.txt ||
    fail "run.txt: $(cat History/0022/run.txt)"
# The same capture again changes nothing: no entry, no backup made.
cp Profilo.Bak bak.before
rc=0; "$HARVEX" s22.cap </dev/null >out 2>&1 || rc=$?
[ "$rc" -eq 0 ] || fail "a run that changes nothing: exit code $rc"
[ ! -e History/0023 ] || fail "an entry for a run that changed nothing"
same_bytes Profilo.Bak bak.before

rc=0; "$HARVEX" --history >list 2>&1 || rc=$?
[ "$rc" -eq 0 ] || fail "--history: exit code $rc"
[ "$(sed -n 1p list)" = "Runs kept in History/, newest first (harvex --undo undoes the first):" ] ||
    fail "--history heading: $(sed -n 1p list)"
[ "$(sed -n '2,$p' list | cut -c1-4 | tr '\n' ' ')" = "$(seq -f '%04g' 22 -1 3 | tr '\n' ' ')" ] ||
    fail "--history order: $(cat list)"
sed -n 2p list | grep -q '^0022  ....-..-.. ..:..:.. | harvex | s22.cap, ' || fail "--history line: $(sed -n 2p list)"

CASE="--undo twice in a row"
rc=0; "$HARVEX" --undo >out 2>&1 || rc=$?
[ "$rc" -eq 0 ] || fail "first --undo: exit code $rc"
[ "$(sed -n 2p out)" = "Restored Profilo.Dat" ] || fail "first --undo said: $(cat out)"
grep -q '^Undone: 0022  ' out || fail "first --undo said: $(cat out)"
same_bytes Profilo.Dat profile.after.21
rc=0; "$HARVEX" --undo >out 2>&1 || rc=$?
[ "$rc" -eq 0 ] || fail "second --undo: exit code $rc"
same_bytes Profilo.Dat profile.after.20
[ "$(entries)" -eq 18 ] && [ ! -e History/0021 ] || fail "entries after two undos: $(ls History)"

new_case "--undo with nothing to undo"
rc=0; "$HARVEX" --undo >out 2>&1 || rc=$?
[ "$rc" -eq 1 ] || fail "exit code $rc"
[ "$(cat out)" = "Nothing to undo: the history of this folder is empty." ] || fail "said: $(cat out)"
rc=0; "$HARVEX" --history >out 2>&1 || rc=$?
[ "$rc" -eq 0 ] && [ "$(cat out)" = "No run in the history of this folder." ] || fail "--history: $rc $(cat out)"
[ -z "$(ls -A | grep -v '^out$')" ] || fail "files made: $(ls -A)"

new_case "a capture of another empire, then --new-game"
session mine.cap "Zed League" 5
"$HARVEX" mine.cap </dev/null >/dev/null 2>&1 || fail "first run"
printf 'old fleets' >Navi.Dat
planet_record 3 4 1 0 "Home" "Prod" >Planets.dat
mkdir before && cp -a Planets.dat Navi.Dat Profilo.Dat before/
session other.cap "Far Realm" 9
rc=0; "$HARVEX" other.cap </dev/null >out 2>&1 || rc=$?
[ "$rc" -eq 1 ] || fail "exit code $rc"
[ "$(out_lines out | tail -n 1)" = 'This capture is of the empire "Far Realm"; the data in this folder are of "Zed League". Run it in another folder, or use --new-game to start this folder anew.' ] ||
    fail "last line: $(out_lines out | tail -n 1)"
for f in Planets.dat Navi.Dat Profilo.Dat; do same_bytes "$f" "before/$f"; done
[ ! -e Profilo.Bak ] || fail "a backup made by a refused run"
[ "$(entries)" -eq 1 ] || fail "an entry for a refused capture"
# A greeting names the empire too, here before the list of another session.
capture greeted.cap "Welcome back, Sysop, you are \"Far Realm\", (Empire #9)" \
    "Empire Name              ID     Planets     Production     Status" "$RULE" \
    "$(pad "Far Realm" 24)FR" "$RULE"
rc=0; "$HARVEX" greeted.cap </dev/null >out 2>&1 || rc=$?
[ "$rc" -eq 1 ] && out_lines out | tail -n 1 | grep -q '^This capture is of the empire "Far Realm"' ||
    fail "a greeting of another empire: $rc $(out_lines out | tail -n 1)"
for f in Planets.dat Navi.Dat Profilo.Dat; do same_bytes "$f" "before/$f"; done
[ ! -e Imperi.Dat ] || fail "Imperi.Dat written by a refused run"
rc=0; "$HARVEX" --new-game other.cap </dev/null >out 2>&1 || rc=$?
[ "$rc" -eq 0 ] || fail "--new-game: exit code $rc"
[ "$(head -c 10 Profilo.Dat | tail -c 9)" = "Far Realm" ] || fail "profile of the new game"
[ ! -s Planets.dat ] || fail "the old game's planets kept"
[ ! -e Navi.Dat ] || fail "the old game's fleets kept"
grep -q ' | changed: Planets.dat, Profilo.Dat; removed: Navi.Dat$' History/0002/run.txt ||
    fail "run.txt: $(cat History/0002/run.txt)"
# The old game comes back whole.
rc=0; "$HARVEX" --undo >out 2>&1 || rc=$?
[ "$rc" -eq 0 ] || fail "--undo: exit code $rc"
for f in Planets.dat Navi.Dat Profilo.Dat; do same_bytes "$f" "before/$f"; done

new_case "-C DIR: the data in DIR, the capture from the start folder"
mkdir game
session here.cap "Zed League" 3
rc=0; "$HARVEX" -C game here.cap </dev/null >out 2>&1 || rc=$?
[ "$rc" -eq 0 ] || fail "exit code $rc"
[ -e game/Profilo.Dat ] && [ -e game/History/0001/run.txt ] || fail "files in game: $(ls -A game)"
[ ! -e Profilo.Dat ] && [ ! -e History ] || fail "files written in the start folder"
grep -q ' | harvex | here.cap, [0-9]* bytes | created: Planets.dat, Profilo.Dat$' game/History/0001/run.txt ||
    fail "run.txt: $(cat game/History/0001/run.txt)"
rc=0; "$HARVEX" -C game --history >out 2>&1 || rc=$?
[ "$rc" -eq 0 ] && grep -q '^0001  ' out || fail "-C with --history: $rc $(cat out)"
rc=0; (cd game && "$HARVEX" -C .. here.cap </dev/null >../out2 2>&1) || rc=$?
[ "$rc" -eq 1 ] && out_lines out2 | grep -qx "File not found: here.cap" ||
    fail "a capture is found from the start folder: $rc $(cat out2)"
rc=0; "$HARVEX" -C game --undo >out 2>&1 || rc=$?
[ "$rc" -eq 0 ] && [ ! -e game/Profilo.Dat ] || fail "-C with --undo: $rc $(cat out)"

new_case "exit status of every failure"
session good.cap "Zed League" 4
capture broken.cap "Empire Name              ID     Planets" "no rule here"
capture chatter.cap "CONNECT 2400" "Welcome"
mkdir folder.cap
# what | arguments | status | the last line of its output
cases=(
    "missing capture|absent.cap|1|File not found: absent.cap"
    "capture error|broken.cap|1|Error encountered in capture file."
    "nothing to read|chatter.cap|1|Nothing to read in chatter.cap: no report of the game was found."
    "capture that is a folder|folder.cap|5|Runtime error 5 at open folder.cap."
    "no such data folder|-C absent good.cap|1|Folder not found: absent"
    "unknown option|-x good.cap|2|Usage: harvex [-C DIR] [--new-game] [CAPTURE_FILE]"
    "two captures|good.cap good.cap|2|Usage: harvex [-C DIR] [--new-game] [CAPTURE_FILE]"
    "-C without its folder|good.cap -C|2|Usage: harvex [-C DIR] [--new-game] [CAPTURE_FILE]"
    "two commands|--undo --history|2|Usage: harvex [-C DIR] [--new-game] [CAPTURE_FILE]"
    "undo with an empty history|--undo|1|Nothing to undo: the history of this folder is empty."
    "a run that did its job|good.cap|0|"
)
for c in "${cases[@]}"; do
    IFS='|' read -r what args status last <<<"$c"
    CASE="exit status: $what"
    # shellcheck disable=SC2086
    rc=0; "$HARVEX" $args </dev/null >out 2>err || rc=$?
    [ "$rc" -eq "$status" ] || fail "exit status $rc, expected $status"
    if [ "$status" -eq 2 ]; then
        [ ! -s out ] && grep -qxF "$last" err || fail "standard error: $(cat err)"
    elif [ -n "$last" ]; then
        [ "$(out_lines out | tail -n 1)" = "$last" ] || fail "last line: $(out_lines out | tail -n 1)"
    else
        [ "$(out_lines out | grep -v '^$' | tail -n 1)" = "End. (no errors detected)" ] ||
            fail "last line: $(out_lines out | tail -n 1)"
    fi
done

finish

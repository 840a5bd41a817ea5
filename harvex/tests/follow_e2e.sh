#!/usr/bin/env bash
# harvex --follow with the real binary:
#  - the prefix property: each sample capture is appended to the followed
#    file section by section (after every line that ends a section), and
#    after each piece the data files become those a normal run on that
#    prefix leaves, starting from the same files (waited for, then
#    compared byte for byte);
#  - a capture appended in pieces that cut lines anywhere ends with the
#    files of a normal run on the whole capture;
#  - a capture that shrinks and one that is replaced start anew and say so;
#  - Ctrl-C, SIGTERM and SIGHUP end it with "End. (no errors detected)" and
#    status 0, a signal during an update leaving the files as before it or
#    after it, never a mix.
#   follow_e2e.sh HARVEX SAMPLES_DIR
SAMPLES="$(cd "$2" && pwd)"
source "$(dirname "$0")/e2e_lib.sh"

DATA_FILES="Planets.dat Navi.Dat Imperi.Dat Profilo.Dat StarBase.Dat"

# Whether the data files of folder $1 equal those of folder $2 (a file
# missing in both is equal).
same_data() {
    local f
    for f in $DATA_FILES; do
        if [ -e "$2/$f" ]; then cmp -s "$1/$f" "$2/$f" || return 1; else [ ! -e "$1/$f" ] || return 1; fi
    done
}
# Waits up to 10 s for the data files of folder $1 to equal those of $2.
wait_same() {
    local i
    for i in $(seq 1 200); do
        same_data "$1" "$2" && return 0
        sleep 0.05
    done
    return 1
}
# Starts harvex --follow on live.cap in the current folder; sets FOLLOW_PID.
start_follow() {
    "$HARVEX" --follow live.cap "$@" </dev/null >follow.out 2>&1 &
    FOLLOW_PID=$!
}
# Ends the follow with signal $1 (INT by default) and checks its end.
stop_follow() {
    local rc=0
    kill -"${1:-INT}" "$FOLLOW_PID"
    wait "$FOLLOW_PID" || rc=$?
    [ "$rc" -eq 0 ] || fail "follow ended with status $rc after SIG${1:-INT}"
    [ "$(tail -n 1 follow.out)" = "End. (no errors detected)" ] ||
        fail "follow's last line: $(tail -n 1 follow.out)"
}
# Line numbers of the lines of capture $1 after which a section has ended.
section_ends() {
    tr -d '\r' <"$1" | grep -n -a -e '^Status:' -e '^ *---' -e '(Press Return)' -e '^ *$' |
        cut -d: -f1 | sort -n -u
}

# --- the prefix property on each sample, appended section by section ---
# sample | the sample run before it in the same folder, if any
samples=(
    "session1.cap|"
    "session2.cap|session1.cap"
    "session1_v150.cap|"
    "session2_v150.cap|session1_v150.cap"
    "session3_v150.cap|session2_v150.cap"
)
for entry in "${samples[@]}"; do
    IFS='|' read -r sample before <<<"$entry"
    new_case "prefix property: $sample"
    mkdir start live
    if [ -n "$before" ]; then
        (cd start && "$HARVEX" "$SAMPLES/$before" </dev/null >/dev/null 2>&1) || fail "run of $before"
        rm -rf start/History start/*.bak start/*.Bak
    fi
    cp -a start/. live/
    cd live
    start_follow
    # The capture is written only once the follow waits for it (a slow
    # start, as under the sanitizers, would otherwise find it there).
    for _ in $(seq 1 200); do
        grep -qx "Waiting for live.cap" follow.out 2>/dev/null && break
        sleep 0.05
    done
    total="$(grep -c '' "$SAMPLES/$sample")"
    checked=0
    prev=0
    for n in $(section_ends "$SAMPLES/$sample") "$total"; do
        [ "$n" -gt "$prev" ] || continue
        # The piece, appended in one write.
        sed -n "$((prev + 1)),${n}p" "$SAMPLES/$sample" >>live.cap
        prev="$n"
        # The normal run on the same prefix, from the same files.
        rm -rf ../ref && cp -a ../start ../ref
        head -n "$n" "$SAMPLES/$sample" >../ref/prefix.cap
        rc=0; (cd ../ref && "$HARVEX" prefix.cap </dev/null >/dev/null 2>&1) || rc=$?
        [ "$rc" -le 1 ] || fail "normal run on $n lines: status $rc"
        wait_same . ../ref || fail "after $n lines the files are not those of a normal run"
        checked=$((checked + 1))
    done
    [ "$checked" -ge 5 ] || fail "only $checked prefixes checked"
    stop_follow
    # One history entry for the whole session, holding the files before it.
    [ "$(ls History | tr '\n' ' ')" = "0001 " ] || fail "history: $(ls History)"
    for f in History/0001/*; do
        [ "$f" = History/0001/run.txt ] || cmp -s "$f" "../start/${f##*/}" || fail "history copy $f"
    done
    grep -qx "Waiting for live.cap" follow.out || fail "no wait for the missing capture"
    echo "$sample: $checked prefixes"
    cd "$WORK"
done

# --- pieces that cut lines anywhere ---
new_case "a capture appended in pieces of every size"
mkdir live ref
cp "$SAMPLES/session1.cap" ref/whole.cap
(cd ref && "$HARVEX" whole.cap </dev/null >/dev/null 2>&1) || fail "normal run"
cd live
start_follow
size="$(stat -c %s "$SAMPLES/session1.cap")"
at=0
piece=1
while [ "$at" -lt "$size" ]; do
    { tail -c +"$((at + 1))" "$SAMPLES/session1.cap" | head -c "$piece" >>live.cap; } || true
    at=$((at + piece))
    piece=$(((piece * 7 + 3) % 300 + 1))
    [ $((at % 5)) -ne 0 ] || sleep 0.01
done
wait_same . ../ref || fail "the files are not those of a normal run on the whole capture"
stop_follow TERM
grep -q "Error encountered" follow.out && fail "a line cut by a piece taken for an error"
cd "$WORK"

# --- a capture that shrinks, and one that is replaced ---
new_case "a capture that shrinks or is replaced starts anew"
mkdir live ref1 ref2
cd live
start_follow
cp "$SAMPLES/session1.cap" live.cap
(cd ../ref1 && cp "$SAMPLES/session1.cap" a.cap && "$HARVEX" a.cap </dev/null >/dev/null 2>&1)
wait_same . ../ref1 || fail "first capture not followed"
# Shrinks: truncated, then the later session written into it.
cp -a ../ref1/. ../ref2/
(cd ../ref2 && cp "$SAMPLES/session2.cap" b.cap && "$HARVEX" b.cap </dev/null >/dev/null 2>&1)
: >live.cap
sleep 0.5
cat "$SAMPLES/session2.cap" >live.cap
wait_same . ../ref2 || fail "the shrunk capture was not read anew"
grep -qx "live.cap shrank: reading it anew." follow.out || fail "no word of the shrink"
# Replaced: another file renamed over it, with the first session again.
cp "$SAMPLES/session1.cap" other.cap
cp -a ../ref2/. ../ref3/
(cd ../ref3 && cp "$SAMPLES/session1.cap" c.cap && "$HARVEX" c.cap </dev/null >/dev/null 2>&1)
mv other.cap live.cap
wait_same . ../ref3 || fail "the replaced capture was not read anew"
grep -qx "live.cap was replaced: reading it anew." follow.out || fail "no word of the replacement"
# Each new start keeps its own history entry.
[ "$(ls History | grep -c '^[0-9]*$')" -eq 3 ] || fail "history: $(ls History)"
stop_follow HUP
cd "$WORK"

# --- a signal during an update ---
new_case "a signal during an update"
mkdir template
cd template
# A database with a record in every cell, so an update takes a while.
awk 'BEGIN { for (x = 1; x <= 45; x++) for (y = 1; y <= 45; y++) {
    printf "%-63s%3d\r\n", "Planet Name       : P" x "." y, (x * y) % 200
    printf "%-63s%3d\r\n", "Location          : (" x "," y ")", 9
    print "Status: Developing\r" } }' >all.cap
{ head -n 58 "$SAMPLES/session1.cap"; cat all.cap; } >db.cap
"$HARVEX" db.cap </dev/null >/dev/null 2>&1 || fail "database run"
rm -rf db.cap all.cap History ./*.bak ./*.Bak
cd "$WORK/case"
mkdir after
cp -a template/. after/
(cd after && cp "$SAMPLES/session2.cap" s.cap && "$HARVEX" s.cap </dev/null >/dev/null 2>&1)
for delay in 0 0.02 0.05 0.08 0.12 0.2; do
    CASE="a signal $delay s after the capture came"
    rm -rf run && cp -a template run && cd run
    start_follow
    sleep 0.3
    cat "$SAMPLES/session2.cap" >live.cap
    sleep "$delay"
    stop_follow INT
    same_data . ../template || same_data . ../after || fail "files neither before nor after the update"
    for f in *.new; do [ ! -e "$f" ] || fail "$f left behind"; done
    cd "$WORK/case"
done

finish

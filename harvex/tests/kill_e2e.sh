#!/usr/bin/env bash
# Harvex killed part-way, then run again: a large capture (the first sample
# session with 600 more planet reports) over a large database (a record in
# every cell). Kills come before chosen system calls (each rename, fsync and
# unlink, and writes spread over the run; injected with strace) and at
# random moments. After each kill every data file is either as it was or as
# the undisturbed run leaves it (the planet database is never moved aside
# as Planets.tmp, as earlier versions did), and Planets.bak, once there, is
# the database as it stood before the run; after the run that follows, the
# planet database is the old one or the new one with that run applied, byte
# for byte, and nothing is left behind.
#   kill_e2e.sh HARVEX SAMPLES_DIR
SAMPLES="$(cd "$2" && pwd)"
source "$(dirname "$0")/e2e_lib.sh"
RANDOM=17  # the same random kill moments every run

new_case "prepare"
SECONDS=0
mkdir ../template
cd ../template
# Planet reports for the cells of columns $1 to $2, rows $3 to $4.
reports() {
    awk -v x1="$1" -v x2="$2" -v y1="$3" -v y2="$4" 'BEGIN {
        for (x = x1; x <= x2; x++) for (y = y1; y <= y2; y++) {
            printf "%-63s%3d\n", "Planet Name       : P" x "." y, (x * y) % 200
            printf "%-63s%3d\n", "Location          : (" x "," y ")", 9
            print "Status: Developing"
        }
    }'
}
session() { tr -d '\r' <"$SAMPLES/session1.cap" | sed -n "$1"; }
# The database: a first run over a capture with a planet in every cell.
{ session '1,58p'; reports 1 45 1 45; } | sed 's/$/\r/' >all.cap
"$HARVEX" all.cap </dev/null >/dev/null 2>&1 || fail "database run failed"
rm -rf all.cap ./*.bak ./*.Bak History
[ "$(stat -c %s Planets.dat)" -eq $((2025 * 105)) ] || fail "database of $(stat -c %s Planets.dat) bytes"
printf 'old fleets' >Navi.Dat
printf 'old empires' >Imperi.Dat
printf 'old profile' >Profilo.Dat
printf 'old bases' >StarBase.Dat
# The capture: the sample session with 600 more planet reports.
{ session '1,104p'; reports 1 40 31 45; session '105,$p'; } | sed 's/$/\r/' >big.cap
echo "prepared in $SECONDS s"

# The undisturbed runs: one (the new files), and a second over it.
mkdir ../once ../twice
cp -a . ../once/ && (cd ../once && "$HARVEX" big.cap </dev/null >/dev/null 2>&1)
cp -a ../once/. ../twice/ && (cd ../twice && "$HARVEX" big.cap </dev/null >/dev/null 2>&1)
cmp -s ../once/Planets.dat Planets.dat && fail "the large run changed no planet"

# Checks the folder after a kill, then runs Harvex again and checks it.
check_after_kill() {
    local f
    for f in Navi.Dat Imperi.Dat Profilo.Dat StarBase.Dat; do
        cmp -s "$f" "../template/$f" || cmp -s "$f" "../once/$f" || fail "$f neither old nor new"
    done
    [ ! -e Planets.Tmp ] && [ ! -e Planets.tmp ] || fail "the planet database moved aside as Planets.tmp"
    cmp -s Planets.dat ../template/Planets.dat || cmp -s Planets.dat ../once/Planets.dat ||
        fail "planet database neither old nor new"
    # The backup, once there, is the database as it stood before the run,
    # and so is the history entry's copy, which comes whole or not at all.
    if [ -e Planets.bak ]; then
        cmp -s Planets.bak ../template/Planets.dat || fail "Planets.bak is not the old database"
    fi
    if [ -e History/0001 ]; then
        [ -s History/0001/run.txt ] || fail "history entry without its run.txt"
        for f in History/0001/*; do
            [ "$f" = History/0001/run.txt ] || cmp -s "$f" "../template/${f##*/}" ||
                fail "history copy $f"
        done
    fi
    # (An entry being written when the run was killed stays as NNNN.new until
    # the next run removes it.)
    ls History 2>/dev/null | grep -v -e '^0001$' -e '\.new$' -q && fail "history holds $(ls History)"
    local entries_before
    entries_before="$(ls History 2>/dev/null | grep -c '^[0-9]*$' || true)"
    cp Planets.dat ../before-next.dat
    local old_bak=""
    [ ! -e Planets.bak ] || old_bak="$(md5sum <Planets.bak)"
    local rc=0
    "$HARVEX" big.cap </dev/null >out 2>&1 || rc=$?
    [ "$rc" -eq 0 ] || fail "run after the kill: exit code $rc"
    cmp -s Planets.dat ../once/Planets.dat || cmp -s Planets.dat ../twice/Planets.dat ||
        fail "database after the following run is neither the old nor the new one with the run"
    # A following run that changed something backed up the database it
    # started from; one that changed nothing left the backup alone.
    if [ "$(ls History 2>/dev/null | grep -c '^[0-9]*$' || true)" -gt "$entries_before" ]; then
        cmp -s Planets.bak ../before-next.dat ||
            fail "Planets.bak after the following run is not the database it started from"
    else
        [ "$(md5sum <Planets.bak)" = "$old_bak" ] || fail "Planets.bak changed by a run that changed nothing"
    fi
    for f in Navi.Dat Imperi.Dat Profilo.Dat StarBase.Dat; do
        cmp -s "$f" "../once/$f" || fail "$f after the following run"
    done
    for f in Planets.Tmp Planets.tmp *.new History/*.new; do
        [ ! -e "$f" ] || fail "$f left behind"
    done
}

fresh() {
    cd "$WORK"
    rm -rf run
    cp -a template run
    cd run
}

# Kills before chosen system calls: every rename, fsync and unlink, and 20
# writes spread evenly over the run.
kills=0
for calls in rename,renameat,renameat2 fsync unlink,unlinkat write; do
    fresh
    strace -f -qq -o ../calls.log -e trace="$calls" "$HARVEX" big.cap </dev/null >/dev/null 2>&1 ||
        fail "counting run failed"
    total="$(grep -c '(' ../calls.log || true)"
    [ "$total" -gt 0 ] || { fail "no $calls calls seen"; continue; }
    step=1
    [ "$calls" != write ] || step=$(((total + 19) / 20))
    for n in $(seq 1 "$step" "$total"); do
        CASE="killed before $calls call $n of $total"
        fresh
        # In the background, so that the shell does not report the kill.
        strace -f -qq -o /dev/null -e trace="$calls" -e inject="$calls":signal=KILL:when="$n" \
            "$HARVEX" big.cap </dev/null >/dev/null 2>&1 &
        wait $! 2>/dev/null || true
        check_after_kill
        kills=$((kills + 1))
    done
done

# Kills at random moments of the run.
start_ns=$(date +%s%N)
fresh
"$HARVEX" big.cap </dev/null >/dev/null 2>&1
run_us=$((($(date +%s%N) - start_ns) / 1000))
for i in $(seq 1 20); do
    CASE="killed after $i random moments"
    fresh
    "$HARVEX" big.cap </dev/null >/dev/null 2>&1 &
    pid=$!
    sleep "0.$(printf '%06d' $((RANDOM * 32768 % (run_us + 1))))"
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    check_after_kill
    kills=$((kills + 1))
done
echo "$kills kills checked in $SECONDS s"
finish

#!/usr/bin/env bash
# The real binary meeting files it cannot read or write:
#  - a full disk during a run: the run-time error report of the first write
#    that fails (the captured planets, which are written first), and no
#    data file, backup or history entry changed;
#  - a capture that exists but cannot be read (a folder, no read
#    permission): the run-time error report of its opening, code 5;
#  - read-only data files keep their permission bits when replaced.
HERE="$(cd "$(dirname "$0")" && pwd)"
source "$HERE/e2e_lib.sh"
source "$HERE/../../tests/lib/full_disk.sh"

RULE="$(printf '%060d' 0 | tr 0 -)"
session() {
    capture "$1" "Empire Name              ID     Planets     Production     Status" "$RULE" \
        "$(pad "Zed League" 24)ZL" "$RULE" "      Empire Name: Zed League" "" "$RULE" \
        "Listing planets by current production:" \
        "$(pad "Planet Name       : Home" 63)  5" "$(pad "Location          : (10,10)" 63)  9" \
        "Status: Developing"
}
# A listing of the folder: names and checksums of the files.
folder_state() {
    local f
    ls -A | grep -v -x -e .filler -e out | sort | while read -r f; do
        if [ -d "$f" ]; then echo "$f/"; else echo "$f $(md5sum <"$f" | cut -c1-32)"; fi
    done
}

new_case "full disk"
make_small_disk "$WORK/disk"
cd "$WORK/disk"
for i in $(seq 1 400); do planet_record "$((i % 45 + 1))" "$((i / 45 + 1))" 1 0 "P$i" "Seen"; done >Planets.dat
printf 'old backup' >Planets.bak
printf 'fleets' >Navi.Dat
session game.cap
before="$(folder_state)"
fill_disk "$WORK/disk"
rc=0; on_full_disk "$HARVEX" game.cap </dev/null >"$WORK/out" 2>&1 || rc=$?
[ "$rc" -eq 101 ] || fail "exit code $rc"
[ "$(out_lines "$WORK/out" | tail -n 1)" = "Runtime error 101 at write Planets.Dat." ] ||
    fail "last line: $(out_lines "$WORK/out" | tail -n 1)"
[ "$(folder_state)" = "$before" ] || fail "files changed: $(folder_state)"
free_disk "$WORK/disk"
echo "full disk by: $FULL_DISK_KIND"
cd "$WORK"

new_case "capture that is a folder"
planet_record 10 10 1 0 "Home" "Seen" >Planets.dat
mkdir game.cap
before="$(folder_state)"
rc=0; "$HARVEX" game.cap </dev/null >out 2>&1 || rc=$?
[ "$rc" -eq 5 ] || fail "exit code $rc"
[ "$(out_lines out | tail -n 1)" = "Runtime error 5 at open game.cap." ] || fail "last line: $(out_lines out | tail -n 1)"
[ "$(folder_state)" = "$before" ] || fail "files changed"

new_case "capture without read permission"
session game.cap
chmod 000 game.cap
chmod 777 .
planet_record 10 10 1 0 "Home" "Seen" >Planets.dat
chmod 666 Planets.dat
before="$(folder_state)"
# As root every file can be read: the run is made as another user then.
as_user=()
[ "$(id -u)" -ne 0 ] || as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
rc=0; "${as_user[@]}" "$HARVEX" game.cap </dev/null >out 2>&1 || rc=$?
[ "$rc" -eq 5 ] || fail "exit code $rc"
[ "$(out_lines out | tail -n 1)" = "Runtime error 5 at open game.cap." ] || fail "last line: $(out_lines out | tail -n 1)"
[ "$(folder_state)" = "$before" ] || fail "files changed"
rm -f out
rc=0; "${as_user[@]}" "$HARVEX" absent.cap </dev/null >out 2>&1 || rc=$?
[ "$rc" -eq 1 ] && [ "$(out_lines out | tail -n 1)" = "File not found: absent.cap" ] ||
    fail "a missing capture: $rc"

new_case "read-only data files keep their permission bits"
planet_record 10 10 1 0 "Home" "Seen" >Planets.dat
printf 'old' >Imperi.Dat
chmod 444 Planets.dat
chmod 640 Imperi.Dat
session game.cap
rc=0; "$HARVEX" game.cap </dev/null >out 2>&1 || rc=$?
[ "$rc" -eq 0 ] || fail "exit code $rc"
[ "$(stat -c %a Planets.dat)" = 444 ] || fail "Planets.dat mode $(stat -c %a Planets.dat)"
[ "$(stat -c %a Imperi.Dat)" = 640 ] || fail "Imperi.Dat mode $(stat -c %a Imperi.Dat)"
cmp -s Imperi.Dat <(printf 'old') && fail "Imperi.Dat not written"

finish

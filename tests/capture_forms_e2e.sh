#!/usr/bin/env bash
# The same game text captured in other forms gives the same data files as
# the plain capture, through the real converters: in colour (the committed
# colour samples), appended from a CR LF part and an LF part, and saved in
# UTF-8 (with an accented planet name and box-drawing characters). The
# programs' output differs only in the capture's name.
# Arguments: LATTOR HARVEX SAMPLES_DIR
set -uo pipefail
source "$(dirname "$0")/lib/work_dir.sh"
lattor="$(realpath "$1")"
harvex="$(realpath "$2")"
samples="$(realpath "$3")"

# Runs each PROGRAM CAPTURE... pair in the folder $work/NAME.
convert() {
    local name="$1"
    shift
    mkdir -p "$work/$name"
    while [ $# -gt 0 ]; do
        (cd "$work/$name" && "$1" "$2" </dev/null >>out.txt 2>&1) ||
            fail "$name: $1 $2 exited with $?"
        shift 2
    done
    # The capture's name stands in the output; the rest must match.
    sed -i -e 's|[^ ]*\.cap\b|CAPTURE|g' "$work/$name/out.txt"
}

# Every file of folder NAME is the same as in folder plain-KIND.
same_files() {
    local name="$1" kind="$2" f
    for f in "$work/plain-$kind"/*; do
        [ -f "$f" ] || continue  # History/ names the capture and the time
        cmp -s "$f" "$work/$name/$(basename "$f")" ||
            fail "$name: $(basename "$f") differs from the plain capture's"
    done
    [ "$(ls "$work/$name" | wc -l)" -eq "$(ls "$work/plain-$kind" | wc -l)" ] ||
        fail "$name: other files than the plain capture's"
}

# The CR LF capture $1 with its lines from number $3 on ended by LF alone.
appended() { awk -v from="$3" 'NR >= from { sub(/\r$/, "") } { printf "%s\n", $0 }' "$1" >"$2"; }

# The map.
convert plain-map "$lattor" "$samples/galaxy45.cap"
grep -q '^Ok\.' "$work/plain-map/out.txt" || fail "the plain map was not read"
convert colour-map "$lattor" "$samples/galaxy45_colour.cap"
same_files colour-map map
appended "$samples/galaxy45.cap" "$work/galaxy45_appended.cap" 40
convert appended-map "$lattor" "$work/galaxy45_appended.cap"
same_files appended-map map

# A session, then the next one in plain text.
convert plain-session "$harvex" "$samples/session1.cap" "$harvex" "$samples/session2.cap"
grep -q 'End. (no errors detected)' "$work/plain-session/out.txt" ||
    fail "the plain session was not read"
convert colour-session "$harvex" "$samples/session1_colour.cap" "$harvex" "$samples/session2.cap"
same_files colour-session session
grep -c $'\x1b' "$samples/session1_colour.cap" >/dev/null || fail "the colour sample holds no ESC"
# The line end style changes in the middle of the planet reports.
line="$(grep -n 'Planet Name       :' "$samples/session1.cap" | sed -n 3p | cut -d: -f1)"
appended "$samples/session1.cap" "$work/session1_appended.cap" "$((line + 2))"
convert appended-session "$harvex" "$work/session1_appended.cap" "$harvex" "$samples/session2.cap"
same_files appended-session session

# UTF-8: the planet named with an e acute (code page 437 byte 0x82) and a
# line of box drawing, read the same from code page 437 and from UTF-8.
LC_ALL=C sed -e $'s/K\x91thra/K\x82thra/' -e $'1s/^/\xda\xc4\xc4\xbf\xb3/' \
    "$samples/session1.cap" >"$work/accent.cap"
iconv -f CP437 -t UTF-8 "$work/accent.cap" >"$work/accent_utf8.cap" || fail "iconv failed"
LC_ALL=C grep -q $'K\xc3\xa9thra' "$work/accent_utf8.cap" || fail "no UTF-8 e acute"
LC_ALL=C grep -q $'\xe2\x94\x8c\xe2\x94\x80' "$work/accent_utf8.cap" || fail "no UTF-8 box"
convert plain-accent "$harvex" "$work/accent.cap"
convert utf8-accent "$harvex" "$work/accent_utf8.cap"
for f in "$work/plain-accent"/*; do
    [ -f "$f" ] || continue
    cmp -s "$f" "$work/utf8-accent/$(basename "$f")" ||
        fail "UTF-8: $(basename "$f") differs from the code page 437 capture's"
done
LC_ALL=C grep -q $'K\x82thra' "$work/utf8-accent/Planets.dat" ||
    fail "UTF-8: the accented name is not stored as code page 437"
echo "PASS"

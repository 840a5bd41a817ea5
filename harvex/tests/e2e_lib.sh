# Shared helpers of the Harvex end-to-end scripts. Each script sources this
# file with the harvex binary as $1; it then works in a fresh temporary
# directory that is removed at exit.
set -euo pipefail

HARVEX="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
WORK="$(mktemp -d "${TMPDIR:-/tmp}/harvex_e2e.XXXXXX")"
trap '[ -n "${KEEP:-}" ] || rm -rf "$WORK"' EXIT
cd "$WORK"

FAILURES=0
CASE="?"

fail() {
    echo "FAIL [$CASE]: $*" >&2
    FAILURES=$((FAILURES + 1))
}

# A fresh, empty directory for one case, made the current directory.
new_case() {
    CASE="$1"
    rm -rf "$WORK/case"
    mkdir "$WORK/case"
    cd "$WORK/case"
}

# Writes its arguments as capture lines ended by CR LF into file $1.
capture() {
    local file="$1"
    shift
    : >"$file"
    local l
    for l in "$@"; do printf '%s\r\n' "$l" >>"$file"; done
}

# Pads $1 with blanks to $2 characters.
pad() { printf "%-${2}s" "$1"; }

# A length-prefixed text slot of $1 characters holding $2 (cut to $1),
# zero-filled, as raw bytes on standard output.
pstr() {
    local n="$1" text="${2:0:$1}"
    printf "\\$(printf '%03o' "${#text}")"
    printf '%s' "$text"
    head -c $((n - ${#text})) /dev/zero
}

# A byte value $1 as a raw byte.
byte() { printf "\\$(printf '%03o' "$1")"; }
# A 16-bit value $1 little-endian.
word() { byte $(($1 & 255)); byte $((($1 >> 8) & 255)); }

# A planet record: x y own_flag owner name status [present potential]
planet_record() {
    byte "$1"; byte "$2"; byte "$3"; byte "$4"
    pstr 30 "$5"; pstr 4 ""
    byte "${7:-0}"; byte "${8:-0}"
    word 0; word 0; word 0; word 0
    byte 0; byte 0; byte 0; byte 0
    pstr 50 "$6"
}

# The three lines of a planet report: name x y present potential
planet_report_lines() {
    printf '%s\n' "$(pad "Planet Name       : $1" 63)$(printf '%3d' "$4")"
    printf '%s\n' "$(pad "Location          : ($2,$3)" 63)$(printf '%3d' "$5")"
    printf '%s\n' "Status: Developing"
}

# "x,y" of every whole record of a planet file, one per line.
planet_coords() {
    [ -f "$1" ] || return 0
    od -An -v -tu1 -w105 "$1" | awk 'NF == 105 { print $1 "," $2 }'
}

# Compares file $1 with file $2 byte for byte.
same_bytes() {
    if ! cmp -s "$1" "$2"; then fail "$1 differs from $2"; fi
}

# Output lines of the last run, carriage returns removed.
out_lines() { tr -d '\r' <"$1"; }

# Expects the output file $1 to equal the lines given after it.
expect_output() {
    local file="$1"
    shift
    local expected
    expected="$(printf '%s\n' "$@")"
    if [ "$(out_lines "$file")" != "$expected" ]; then
        fail "output differs"
        diff <(printf '%s\n' "$expected") <(out_lines "$file") >&2 || true
    fi
}

finish() {
    if [ "$FAILURES" -ne 0 ]; then
        echo "$FAILURES failure(s)" >&2
        exit 1
    fi
    echo "all cases passed"
}
